#pragma once

#include "standins/suite/qw/text.h"
#include "standins/suite/sollux/resources.h"

namespace sollux {

// Where and how a text is drawn.
struct TextTarget {
    HostContent content;
    HostGraphicsState state;  // The paint is both its fill and its stroke.
    torl::Matrix userToPage;
};

// Writes the text of one document, and at the end the fonts that it used. Both are called inside a host frame.
class TextWriter {
public:
    explicit TextWriter(Resources&) {}

    void show(const qw::Text&, const TextTarget&) {}
    void commit() {}
};

}  // namespace sollux
