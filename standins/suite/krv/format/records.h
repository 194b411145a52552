// The records of an enhanced metafile once they are checked: no offsets and no counts are left, and records that
// differ only in their encoding are one type. Coordinates are logical unless a comment says otherwise.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "standins/suite/krv/format/bitmap.h"
#include "standins/suite/krv/geometry.h"

namespace krv {

// A colour, or with 1 in the highest byte an index into the selected palette.
using ColorRef = std::uint32_t;
using Palette = std::vector<Color>;

enum class CombineMode : std::uint32_t { And = 1, Or, Xor, Difference, Copy };

struct Brush {
    enum class Style { Solid, Hollow, Hatched, Pattern, MonochromePattern };

    Style style = Style::Solid;
    ColorRef color = kWhite;
    std::uint32_t hatch = 0;
    std::shared_ptr<const Bitmap> pattern;
};

struct Pen {
    enum class Style : std::uint32_t { Solid, Dash, Dot, DashDot, DashDotDot, Null, InsideFrame, User, Alternate };
    enum class Cap : std::uint32_t { Round, Square, Flat };
    enum class Join : std::uint32_t { Round, Bevel, Miter };

    // A cosmetic pen is one pixel wide. A simple one is dashed only while it is that thin.
    enum class Kind { Cosmetic, Simple, Geometric };

    Kind kind = Kind::Cosmetic;
    Style style = Style::Solid;
    Cap cap = Cap::Round;
    Join join = Join::Round;
    double width = 0;
    Brush brush{.color = kBlack};
    std::vector<double> dashes;
};

struct LogicalFont {
    double height = 0;      // Of the em when negative, of the cell when positive.
    double width = 0;       // Of the average character; 0 keeps the face's proportions.
    double escapement = 0;  // Degrees.
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    std::uint8_t charset = 0, pitchAndFamily = 0;
    std::u16string face;
};

namespace record {

struct SetMode {
    enum class Which { Mapping, Background, PolygonFill, Mix, TextAlign, TextColor, BackgroundColor, ArcDirection };
    Which which;
    std::uint32_t value;
};

struct SetPoint {
    enum class Which { WindowExtent, WindowOrigin, ViewportExtent, ViewportOrigin, BrushOrigin, Position };
    Which which;
    Point value;
};

struct ScaleExtent {
    bool viewport;
    Point factor;
};

struct ModifyTransform {
    enum class Mode : std::uint32_t { Identity = 1, Before, After, Set };
    Matrix matrix;
    Mode mode;
};

struct SetMiterLimit {
    double limit;
};

struct SaveState {};

struct RestoreState {
    std::int32_t relative;
};

using Object = std::variant<std::shared_ptr<const Pen>, std::shared_ptr<const Brush>,
                            std::shared_ptr<const LogicalFont>, std::shared_ptr<const Palette>>;

struct CreateObject {
    std::uint32_t handle;
    Object object;
};

struct SelectObject {
    std::uint32_t handle;
};

struct DeleteObject {
    std::uint32_t handle;
};

struct SetPaletteEntries {
    std::uint32_t handle, first;
    Palette entries;
};

struct Figures {
    Outline outline;
    bool filled;
};

// Goes on from the current position and moves it.
struct Continuation {
    std::vector<Outline::Verb> verbs;
    std::vector<Point> points;
};

struct AngleArc {
    Point center;
    double radius, start, sweep;  // Degrees, anticlockwise.
};

struct BoxedShape {
    enum class Kind { Rectangle, RoundRectangle, Ellipse, Arc, ArcTo, Chord, Pie };
    Kind kind;
    Rect box;
    Point first, second;  // The size of a round corner, or where an arc's two radials point.
};

enum class PathStep { Begin, End, CloseFigure, Fill, StrokeAndFill, Stroke, Flatten, Widen, Abort };

struct ClipToPath {
    CombineMode mode;
};

struct ClipToRect {
    Rect rect;
    CombineMode mode;
};

// In device pixels. Without a region, the clip is lifted.
struct ClipToRegion {
    std::optional<std::vector<Box>> region;
    CombineMode mode;
};

struct OffsetClip {
    Point by;
};

struct SetMetaRegion {};

struct PaintRegion {
    std::vector<Box> region;
    std::optional<std::uint32_t> brush;
    std::optional<Point> frame;  // The width and height of the border, when only that is painted.
    bool invert = false;
};

struct SetPixel {
    Point at;
    ColorRef color;
};

struct Blit {
    static constexpr std::uint8_t kCopySource = 0xCC;

    Matrix destination;  // Where the unit square goes; (0, 0) takes the first corner of `area`.
    std::shared_ptr<const Bitmap> source;
    Rect area;  // Of the source, from its top-left corner.
    std::uint8_t operation = kCopySource;
    bool unscaled = false;  // The destination's size is in device pixels.

    std::shared_ptr<const Bitmap> mask;
    Point maskOrigin;
    std::uint8_t operationOutsideMask = 0xAA;

    std::optional<ColorRef> transparentColor;
    std::uint8_t constantAlpha = 255;
    bool premultipliedAlpha = false;
};

struct Gradient {
    struct Vertex {
        Point at;
        Color color;
    };
    enum class Mode : std::uint32_t { Horizontal, Vertical, Triangles };

    Mode mode;
    std::vector<Vertex> vertices;  // Two for each rectangle, three for each triangle.
};

struct Text {
    enum class Encoding { Unicode, CodePage, GlyphIndexes };

    Point at;
    Encoding encoding = Encoding::Unicode;
    std::u16string units;
    std::vector<Point> advances;  // One for each unit, or none.
    Rect box;
    bool opaqueBox = false, clipToBox = false;
    bool rightToLeft = false, inVisualOrder = false;
    bool followsTransform = false;  // Otherwise a mapping mode never mirrors or stretches the glyphs.
};

struct Comment {
    Bytes data;
    bool embedsPostScript = false;  // The records that follow are then a picture of the same thing.
    bool beginsEmfPlusOnly = false;
    bool drawsInEmfPlus = false;
};

struct Undrawable {
    const char* what;
};

}  // namespace record

using Record =
    std::variant<record::SetMode, record::SetPoint, record::ScaleExtent, record::ModifyTransform, record::SetMiterLimit,
                 record::SaveState, record::RestoreState, record::CreateObject, record::SelectObject,
                 record::DeleteObject, record::SetPaletteEntries, record::Figures, record::Continuation,
                 record::AngleArc, record::BoxedShape, record::PathStep, record::ClipToPath, record::ClipToRect,
                 record::ClipToRegion, record::OffsetClip, record::SetMetaRegion, record::PaintRegion, record::SetPixel,
                 record::Blit, record::Gradient, record::Text, record::Comment, record::Undrawable>;

template <class... Types>
bool holds(const Record& record) {
    return (std::holds_alternative<Types>(record) || ...);
}

}  // namespace krv
