#pragma once

#include "standins/suite/torl/outline.h"
#include "standins/suite/vusk/object.h"

namespace torl {

// An outline in user space, as `FillPath`, `StrokePath` and `ClipPath` take it.
class Path final : public vusk::Object {
public:
    explicit Path(Outline outline, FillRule rule = FillRule::NonZero) : fOutline(std::move(outline)), fRule(rule) {}

    const Outline& outline() const { return fOutline; }
    FillRule rule() const { return fRule; }

private:
    Outline fOutline;
    FillRule fRule;
};

}  // namespace torl
