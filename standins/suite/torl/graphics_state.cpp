/*
 * Builds nested clips, and takes chains of them apart in a loop.
 */
#include "standins/suite/torl/graphics_state.h"

namespace torl {

Clip::Clip(std::shared_ptr<const Clip> outer, Outline edge, FillRule fillRule)
    : parent(std::move(outer)),
      outline(std::move(edge)),
      rule(fillRule),
      isBox(outline.asBox().has_value()),
      bounds(parent ? outline.bounds().intersected(parent->bounds) : outline.bounds()) {}

// Goes on while nobody else holds the parent, and detaches each grandparent before its child dies.
Clip::~Clip() {
    while (parent.use_count() == 1) parent = std::shared_ptr(std::move(parent->parent));
}

}  // namespace torl
