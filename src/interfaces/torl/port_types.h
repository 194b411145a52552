// The values that cross the methods of a port.
#pragma once

#include <cstdint>

namespace vorn {

// Maps (x, y) to (a·x + c·y + e, b·x + d·y + f).
struct TORLMatrix {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    bool operator==(const TORLMatrix&) const = default;
};
static_assert(sizeof(TORLMatrix) == 24);

// Two opposite corners.
struct TORLRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool operator==(const TORLRect&) const = default;
};
static_assert(sizeof(TORLRect) == 16);

enum class TORLLineCap : std::uint32_t { Butt, Round, Square };
enum class TORLLineJoin : std::uint32_t { Miter, Round, Bevel };
enum class TORLFillRule : std::uint32_t { NonZero, EvenOdd };

// In ICC numbering.
enum class TORLRenderIntent : std::uint32_t { Perceptual, RelativeColorimetric, Saturation, AbsoluteColorimetric };

enum class TORLBlendMode : std::uint32_t { Normal, Multiply, Screen, Darken, Lighten, Difference, Exclusion };

// Lengths are in user space. The dashes belong to the port and last until its state changes.
struct TORLStrokeParams {
    float width = 1;
    TORLLineCap cap = TORLLineCap::Butt;
    TORLLineJoin join = TORLLineJoin::Miter;
    float miterLimit = 10;
    const float* dashes = nullptr;
    std::uint32_t dashCount = 0;
    float dashPhase = 0;
};

// What the PDF port calls for each `AddComment`, when its settings hold one under "AddCommentCallBack".
using TORLCommentCallback = void (*)(void* context, const void* record, std::uint32_t size);

}  // namespace vorn
