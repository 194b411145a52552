// The values that describe page content.
#pragma once

#include <vorn/host/types.h>

// Anything that content is made of. Elements are counted: see `retainElement` and `releaseElement`.
using HostElement = struct HostElementRec*;
using HostContent = HostElement;
using HostContainer = HostElement;
using HostClip = HostElement;
// A colour space or a font stays valid until its document is closed, whatever its count.
using HostColorSpace = HostElement;
using HostFont = HostElement;

enum class HostElementKind : std::int32_t {
    Content = 0,
    Text = 1,
    Path = 2,
    Anchored = 3,  // depends on its place in the content, and must not be moved
    Form = 4,
    XObject = 5,
    Shading = 6,
    Clip = 7,
    Font = 8,
    ColorSpace = 9,
    TextRun = 10,
    Container = 12,
};

// The entries that address a piece of a text element take this, and then the run's index.
inline constexpr std::uint32_t kHostTextRun = 1;

// Content is written with the precision of these two, and read back as 16.16.
struct HostMatrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    bool operator==(const HostMatrix&) const = default;
};

struct HostRect {
    float left, top, right, bottom;
};

// The numbers that follow each verb are 2, 2, 6, 4 (x, y, width, height) and none.
enum class HostPathVerb : std::uint8_t { MoveTo = 0, LineTo = 1, CurveTo = 2, Rectangle = 5, Close = 6 };

struct HostPathData {
    const HostPathVerb* verbs;
    std::size_t verbCount;
    const float* numbers;
    std::size_t numberCount;
};

enum class HostPaintOp : std::uint32_t {
    Stroke = 1,
    Fill = 2,
    FillAndStroke = 3,
    EvenOddFill = 4,
    EvenOddFillAndStroke = 5
};

struct HostColorValue {
    HostColorSpace space = nullptr;  // null is DeviceGray
    HostFixed components[7] = {};
    std::uint32_t reserved1 = 0;
    HostObject pattern;  // when not null, paints in place of the components
    std::uint64_t reserved2 = 0;
};
static_assert(sizeof(HostColorValue) == 56 && offsetof(HostColorValue, components) == 8);

// Set in `HostGraphicsState::flags` by the host when the element is stroked, so that its line width counts.
inline constexpr std::uint32_t kHostStateHasLineWidth = 0x20;

// Everything that one element is painted with. Nothing carries over from the element before it.
struct HostGraphicsState {
    std::uint32_t flags = 0;
    std::uint32_t reserved1 = 0;
    HostColorValue fill;
    HostColorValue stroke;
    HostClip clip = nullptr;
    HostObject softMask;  // a soft-mask dictionary, placed in the space of the content
    const HostFixed* dashes = nullptr;
    std::uint32_t dashCount = 0;
    HostFixed dashPhase = 0;
    std::int32_t lineCap = 0;
    std::int32_t lineJoin = 0;
    HostFixed miterLimit = 10 * kHostFixedOne;
    HostFixed fillAlpha = kHostFixedOne;
    HostFixed strokeAlpha = kHostFixedOne;
    // With the dashes, in the space of a path's matrix; for text, in the space of the content.
    HostFixed lineWidth = kHostFixedOne;
    HostAtom blendMode = HostAtom::None;
    HostAtom renderingIntent = HostAtom::None;
    HostBool overprint = false;
    std::uint16_t overprintMode = 0;
    std::uint32_t reserved2[11] = {};
};
static_assert(sizeof(HostGraphicsState) == 232 && offsetof(HostGraphicsState, fill) == 8 &&
              offsetof(HostGraphicsState, stroke) == 64 && offsetof(HostGraphicsState, lineWidth) == 172);

enum class HostRenderMode : std::int32_t { Fill, Stroke, FillAndStroke, Invisible };

struct HostTextState {
    std::uint32_t reserved1[3];
    HostRenderMode renderMode;
    std::uint32_t reserved2[3];
};
static_assert(sizeof(HostTextState) == 28 && offsetof(HostTextState, renderMode) == 12);

struct HostFontDescription {
    const char* faceName;  // as the document asked for it, also when a substitute draws it
    std::uint32_t weight;  // 400 regular, 700 bold
    HostBool italic;
    std::uint16_t bytesPerCode;  // 1 for a simple font, 2 for a composite one
};

struct HostFontAttributes {
    std::uint32_t reserved1[14];
    HostBool italic;
    std::uint16_t reserved2[25];
};
static_assert(sizeof(HostFontAttributes) == 108 && offsetof(HostFontAttributes, italic) == 56);

struct HostFontWeightInfo {
    std::uint64_t structSize = 48;
    std::uint32_t weight = 0;
    std::uint32_t reserved1[6] = {};
    HostAtom faceName = HostAtom::None;
    std::uint32_t reserved2[2] = {};
};
static_assert(sizeof(HostFontWeightInfo) == 48 && offsetof(HostFontWeightInfo, weight) == 8 &&
              offsetof(HostFontWeightInfo, faceName) == 36);

// All measures are in ems, in the space of the run's matrix.
struct HostGlyph {
    std::uint16_t code;
    float x, y;
    float width;  // exactly what the font's dictionary will say, over 1000
};

struct HostTextRun {
    HostFont font;
    HostMatrix matrix;  // from ems to the space of the content, so it holds the size: {11, 0, 0, 11, x, y}
    const HostGlyph* glyphs;
    std::size_t glyphCount;
    HostRenderMode renderMode;
    HostRect bounds;  // in the space of the content
    // Only for a run whose text the font's ToUnicode map cannot give: written as its ActualText.
    const char16_t* actualText;
    std::size_t actualTextLength;
};
