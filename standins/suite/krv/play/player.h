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

// A page's metafile, read and checked, with what playing it must know before its first record.
class Page {
public:
    // Throws `Refusal` as `Metafile` does.
    Page(std::uint64_t size, ReadBytes read, Reading reading = {});

    const Metafile& metafile() const { return fMetafile; }
    // Whether a record can lighten what lies beneath it, so that bare paper must be painted white first.
    bool needsPaper() const { return fNeedsPaper; }

private:
    bool fNeedsPaper = false;  // Set as the metafile is read.
    Metafile fMetafile;
};

enum class Outcome {
    Played,
    MetEmbeddedObject,  // The page is unfinished. Played again with `rasterizeEmbeddedObjects`, it comes out whole.
};

// Draws the page into a port, and hands it the comments in their order. Throws when the port fails.
Outcome play(const Page& page, const PlayOptions& options, vusk::Object& port, qw::FontSet& fonts, Warnings& warnings);

}  // namespace krv
