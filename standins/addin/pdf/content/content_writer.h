// Turns a content into a content stream.
#pragma once

#include "standins/addin/pdf/content/elements.h"

namespace addin::pdf {

struct WrittenContent {
    Value stream;
    Value resources;
};

// A clip that takes nothing away from `extent` is left out. `attributes` may be null.
WrittenContent writeContent(Store& store, const Content& content, const Box& extent, Value attributes);

// The stream of a form or a tiling pattern, which holds its own Resources.
Value writeSelfContained(const Content& content, Value attributes);

}  // namespace addin::pdf
