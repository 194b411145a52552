#pragma once

#include "standins/suite/krv/format/metafile.h"
#include "standins/suite/krv/play/warnings.h"
#include "standins/suite/qw/font_set.h"

namespace krv {

struct PlayOptions {
    Box page;             // In the port's space; the metafile's frame starts at its top-left corner.
    Point pixelsPerInch;  // How large the metafile's pixels come out.
    bool passThroughJpeg = false;
    bool rasterizeEmbeddedObjects = false;
};

enum class Outcome {
    Played,
    MetEmbeddedObject,  // The page is unfinished. Played again with `rasterizeEmbeddedObjects`, it comes out whole.
};

// Draws the page into a port, and hands it the comments in their order. Throws when the port fails.
Outcome play(const Metafile& metafile, const PlayOptions& options, vusk::Object& port, qw::FontSet& fonts,
             Warnings& warnings);

}  // namespace krv
