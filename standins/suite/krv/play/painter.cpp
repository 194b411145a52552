/*
 * Turns brushes, pens and gradients, as the current state has them, into inks and line styles for
 * the canvas. A raster operation is first worked out on an Effect, whose layer supplies the
 * colours and the blend mode of the ink. Paints are cached by what they depend on, while
 * placements are computed anew, since the brush origin and the scale may change between marks.
 * Strokes choose between thin pens, sized by the device, and wide ones, sized by the transform.
 */
#include "standins/suite/krv/play/painter.h"

#include <numeric>

#include "standins/suite/torl/stroker.h"

namespace krv {
namespace {

// Hatches and dotted lines are sized for a screen; on a finer device they keep that size, to stay visible.
constexpr double kScreenPixel = 72.0 / 96;
constexpr double kHatchPixels = 8;

torl::Color toTorl(Color color) { return torl::rgb(channel(color, 0), channel(color, 1), channel(color, 2)); }

// Draws one cell of the hatch in the unit square, with lines an eighth of the cell wide, which is
// one of its 8 pixels.
Outline hatchLines(std::uint32_t hatch) {
    enum : std::uint32_t { kHorizontal, kVertical, kFalling, kRising, kCross, kDiagonalCross };
    constexpr double kHalf = 0.5 / kHatchPixels;
    Outline lines;
    const auto addLine = [&](Point from, Point to, Point half) {
        // All wind the same way, so that crossings are filled.
        const Point along = to - from;
        // An upright line runs along (0, 1) with half width (0.0625, 0), so 0 < 0.0625 turns the
        // half width round; a level line keeps its own.
        if (along.x * half.y < along.y * half.x) half = half * -1;
        lines.addPolygon(std::array{from - half, to - half, to + half, from + half});
    };
    if (hatch == kHorizontal || hatch == kCross) addLine({0, 0.5}, {1, 0.5}, {0, kHalf});
    if (hatch == kVertical || hatch == kCross) addLine({0.5, 0}, {0.5, 1}, {kHalf, 0});
    // The neighbours at -1 and 1 fill in the corners of the cell, where a diagonal of some width
    // spills over from the next cell.
    for (const double x : {-1, 0, 1}) {
        if (hatch == kFalling || hatch == kDiagonalCross) addLine({x, 1}, {x + 1, 0}, {kHalf, 0});
        if (hatch == kRising || hatch == kDiagonalCross) addLine({x, 0}, {x + 1, 1}, {kHalf, 0});
    }
    return lines;
}

// In pixels for a thin pen, in widths for a wide one.
std::vector<double> dashesOf(const Pen& pen, bool thin) {
    using Dashes = std::vector<double>;
    switch (pen.style) {
        case Pen::Style::Dash: return thin ? Dashes{18, 6} : Dashes{3, 1};
        case Pen::Style::Dot: return thin ? Dashes{3, 3} : Dashes{1, 1};
        case Pen::Style::DashDot: return thin ? Dashes{9, 6, 3, 6} : Dashes{3, 1, 1, 1};
        case Pen::Style::DashDotDot: return thin ? Dashes{9, 3, 3, 3, 3, 3} : Dashes{3, 1, 1, 1, 1, 1};
        case Pen::Style::Alternate: return {1, 1};
        default: return {};
    }
}

}  // namespace

Layer Painter::layerOf(Effect effect) {
    Layer layer = std::move(effect).toLayer();
    if (!layer.exact) fWarnings.give("a raster operation has no equal in PDF; it is drawn as on blank paper");
    return layer;
}

// A result below `kOpaque` leaves the ink without a paint, and that is cached too, so such marks
// vanish without being worked out again.
Ink Painter::solid(Color color, RasterOperation operation) {
    const auto [entry, isNew] = fSolids.try_emplace({color, operation});
    if (isNew) {
        Effect effect(1, 1);
        effect.apply(0, 0, operation, color, kBlack);
        const Layer layer = layerOf(std::move(effect));
        const Color result = layer.pixels.colors[0];
        if (result >= kOpaque)
            entry->second = {torl::Paint::fromRgb(torl::Solid{toTorl(result)}), {}, layer.blend, layer.blackShare()};
    }
    return entry->second;
}

// Anchoring cells at the brush origin rather than at the shape makes the patterns of adjacent
// shapes line up.
Matrix Painter::tilePlacement(double width, double height) const {
    const Point origin = fState.deviceToPage.apply(fState.brushOrigin);
    return {width, 0, 0, height, origin.x, origin.y};
}

Ink Painter::hatched(const Brush& brush, RasterOperation operation) {
    Ink ink = solid(fState.resolve(brush.color), operation);
    if (!ink.paint) return ink;
    // The solid ink supplies only the blend mode; the colour is computed afresh against white or
    // black. The comparison depends on the order of the `BlendMode` values.
    const Color color =
        operation(fState.resolve(brush.color), kBlack, ink.blend <= BlendMode::Darken ? kWhite : kBlack);
    vusk::Ref<torl::Paint>& paint = fHatches[{color, brush.hatch}];
    if (!paint) paint = torl::Paint::fromRgb(torl::ShapePattern{hatchLines(brush.hatch), toTorl(color)});
    // On a device with pixels of 0.12 points the cell is 8 * 0.75 = 6 points wide; with pixels of
    // 1 point it is 8.
    const double size = kHatchPixels * std::max(fState.pixelSize(), kScreenPixel);
    return {paint, tilePlacement(size, size), ink.blend};
}

Raster Painter::tileOf(const Brush& brush) {
    if (!brush.pattern) return {1, 1, fState.resolve(brush.color)};
    // The cast comes first so that the product cannot overflow an int; a tile of 8 by 8 costs 16.
    fBudget.spend(std::uint64_t(brush.pattern->width()) * brush.pattern->height() / 4);
    std::optional<Raster> tile = brush.pattern->decode(*fState.palette);
    if (!tile) {
        fWarnings.cannotDraw("a corrupt pattern");
        return {1, 1, kWhite};
    }
    if (brush.style == Brush::Style::MonochromePattern) fState.tint(*tile);
    return std::move(*tile);
}

Ink Painter::patterned(const Brush& brush, RasterOperation operation) {
    const bool colored = brush.style == Brush::Style::Pattern;
    // Text and background colours matter only to a pattern that is not coloured; zeros keep a
    // change of them from duplicating coloured ones.
    const PatternKey key{brush.pattern, operation, colored ? 0 : fState.resolve(fState.textColor),
                         colored ? 0 : fState.resolve(fState.backgroundColor)};
    Ink& ink = fPatterns[key];
    if (!ink.paint) {
        const Raster tile = tileOf(brush);
        Effect effect(tile.width, tile.height);
        for (int y = 0; y < tile.height; ++y) {
            for (int x = 0; x < tile.width; ++x) effect.apply(x, y, operation, tile.at(x, y), kBlack);
        }
        const Layer layer = layerOf(std::move(effect));
        ink = {torl::Paint::fromRgb(torl::ImagePattern{imageOf(layer.pixels)}), {}, layer.blend, layer.blackShare()};
    }
    // A tile as small as a hatch was drawn for a screen too; a larger one already suits its device.
    const Point tile{double(brush.pattern->width()), double(brush.pattern->height())};
    const double wanted = kScreenPixel * std::min(1.0, kHatchPixels / std::max(tile.x, tile.y));
    // Whole steps keep the tile's pixels on those of the device. With pixels of 0.12 points, a
    // tile of 8 by 8 gets 0.75 / 0.12 = 6.25, so zoom 6; one of 32 by 32 wants 0.1875 and stays at
    // 1.
    const double zoom = std::max(1.0, std::floor(wanted / fState.pixelSize()));
    // The cached ink is placed anew at each use, and the caller gets a copy.
    ink.placement = tilePlacement(tile.x * zoom * fState.pixelSize(), tile.y * zoom * fState.deviceToPage.yScale());
    return ink;
}

// An operation that ignores the pattern gives the same result all over, so a solid ink will do for
// it.
Ink Painter::inkOf(const Brush& brush, RasterOperation operation) {
    if (brush.style == Brush::Style::Hollow) return {};
    if (brush.style == Brush::Style::Solid || !operation.usesPattern()) {
        return solid(fState.resolve(brush.color), operation);
    }
    return brush.pattern ? patterned(brush, operation) : hatched(brush, operation);
}

void Painter::fill(const Outline& outline, FillRule rule, const Brush& brush, RasterOperation operation) {
    // The gaps between hatch lines show the background colour, which has to lie beneath the lines
    // and is therefore filled first.
    if (brush.style == Brush::Style::Hatched && fState.opaqueBackground && operation.usesPattern()) {
        fCanvas.fill(outline, rule, solid(fState.resolve(fState.backgroundColor), operation));
    }
    fCanvas.fill(outline, rule, inkOf(brush, operation));
}

void Painter::draw(const Outline& outline, std::optional<FillRule> filled, bool stroked) {
    const RasterOperation mix = RasterOperation::fromMix(fState.mix);
    if (!stroked || fState.pen->style == Pen::Style::Null || fState.pen->brush.style == Brush::Style::Hollow) {
        if (filled) fill(outline, *filled, *fState.brush, mix);
        return;
    }
    // A line runs through the middle of the pixels that its coordinates name.
    const Outline centred = outline.transformed(translation(Point{0.5, -0.5} * (penIsFinest() ? 0 : hairline())));
    if (filled) fill(centred, *filled, *fState.brush, mix);
    stroke(centred);
}

// One pixel, but no more than suits a picture that is only a few pixels large and meant to be scaled up.
double Painter::hairline() const {
    constexpr double kFewestLines = 400;
    // At 0.75 points to the pixel, a page 612 points across keeps 0.75, but one of 40 points gets
    // 40 / 400 = 0.1.
    return std::min(fState.pixelSize(), std::max(fCanvas.page().width(), fCanvas.page().height()) / kFewestLines);
}

// A geometric pen with a width is never thin, however narrow; a simple one is below 1.5 device
// pixels.
bool Painter::penIsThin() const {
    const Pen& pen = *fState.pen;
    const double pixels = pen.width * fState.mapping.toDevice().xScale();
    return pen.kind == Pen::Kind::Cosmetic || pen.width == 0 || (pen.kind == Pen::Kind::Simple && pixels < 1.5);
}

// One pixel of a printer is the line that PDF calls 0 wide, which is how the engine knows Excel's grid lines.
bool Painter::penIsFinest() const {
    constexpr double kCoarsestPrinterPixel = 72.0 / 300;
    const Pen& pen = *fState.pen;
    return (pen.kind == Pen::Kind::Cosmetic || pen.width == 0) && fState.pixelSize() <= kCoarsestPrinterPixel;
}

// Tells whether a line stroked in pieces looks like one stroked at once: painting an overlap twice
// must not change it, and the ends must meet without notches.
bool Painter::penJoinsSeamlessly() const {
    return fState.mix == State::kCopyPen &&
           (penIsThin() || (fState.pen->cap == Pen::Cap::Round && fState.pen->join == Pen::Join::Round));
}

// `unit` is the length of a logical unit in the space that the line is stroked in.
torl::LineStyle Painter::lineStyle(double unit) const {
    using Cap = vorn::TORLLineCap;
    using Join = vorn::TORLLineJoin;
    const Pen& pen = *fState.pen;
    const bool thin = penIsThin();
    // A cosmetic pen gets the hairline whatever its width says; a simple one may be wider than
    // that.
    const double width =
        thin ? std::max(hairline(), pen.kind == Pen::Kind::Simple ? pen.width * unit : 0) : pen.width * unit;
    torl::LineStyle style{toCoordinate(width)};
    style.miterLimit = std::max(1.0f, toCoordinate(fState.miterLimit));
    if (!thin) {
        style.cap = pen.cap == Pen::Cap::Flat ? Cap::Butt : pen.cap == Pen::Cap::Square ? Cap::Square : Cap::Round;
        style.join = pen.join == Pen::Join::Miter   ? Join::Miter
                     : pen.join == Pen::Join::Bevel ? Join::Bevel
                                                    : Join::Round;
    } else {
        style.miterLimit = 2;
    }

    const bool own = pen.style == Pen::Style::User;
    // User dashes count logical units for a wide pen, but steps of three dash pixels for a thin
    // one.
    const double dashUnit = thin ? std::max(width, kScreenPixel) * (own ? 3 : 1) : own ? unit : width;
    const std::vector<double> dashes = own ? pen.dashes : dashesOf(pen, thin);
    // The standard dashes include their caps.
    const double caps = own || style.cap == Cap::Butt ? 0 : width;
    double period = 0;
    // A wide pen that is not geometric is drawn solid, whatever its style.
    for (std::size_t i = 0; i < dashes.size() && (thin || pen.kind == Pen::Kind::Geometric); ++i) {
        period += style.dashes.emplace_back(toCoordinate(dashes[i] * dashUnit + (i % 2 == 0 ? -caps : caps)));
    }
    constexpr double kShortestPeriod = 0.05;
    // Dashes too short to be seen would only multiply the pieces, so the line becomes solid.
    if (period < kShortestPeriod) style.dashes.clear();
    return style;
}

void Painter::stroke(const Outline& outline) {
    const Matrix toPage = linearPart(fState.toPage());
    const double unit = toPage.xScale();
    const bool round = penIsThin() || toPage.isSimilarity() || !toPage.inverse();
    // An uneven transform makes the pen an ellipse. With scales 2 and 1 and a width of 3, `unit`
    // is 2 and the style's width 6; the pen space scales by 1 and 0.5, giving 6 across and 3 down.
    // Without an inverse, the plain page space is used.
    const Matrix penSpace = round ? Matrix() : toPage.then(Matrix::scaling(1 / unit, 1 / unit));
    const RasterOperation mix = RasterOperation::fromMix(fState.mix);
    torl::LineStyle style = lineStyle(unit);
    if (penIsFinest()) style.width = 0;

    if (!style.dashes.empty() && fState.pen->kind == Pen::Kind::Simple && fState.opaqueBackground) {
        // Under an opaque background, a solid line in its colour goes beneath the dashes to show
        // in their gaps.
        fCanvas.stroke(outline, {style.width}, penSpace, solid(fState.resolve(fState.backgroundColor), mix));
    }
    fCanvas.stroke(outline, style, penSpace, inkOf(fState.pen->brush, mix));
}

Outline Painter::widened(const Outline& outline) const {
    constexpr double kFinestDetail = 0.1;
    constexpr double kPointsInPiece = 30;
    const torl::LineStyle style = lineStyle(fState.toPage().xScale());
    const double period = std::accumulate(style.dashes.begin(), style.dashes.end(), 0.0);
    // Paid for first, as a short path can widen into a vast one.
    for (const torl::Polyline& line : outline.flattened(kFinestDetail)) {
        for (Point from = line.points.back(); const Point to : line.points) {
            // `from` moves on only when there is a period, which is harmless, as nothing else
            // reads it.
            const double dashes =
                period > 0 ? (to - std::exchange(from, to)).length() / period * style.dashes.size() : 0;
            // A line of 100 with a period of 4 made of 2 entries counts 50 dashes and costs 30 *
            // 51 = 1530. `toCoordinate` tames huge counts before the conversion to an integer.
            fBudget.spend(static_cast<std::uint64_t>(kPointsInPiece * (1 + toCoordinate(dashes))));
        }
    }
    return torl::strokedArea(outline, style, kFinestDetail);
}

void Painter::gradient(const record::Gradient& gradient) {
    using Mode = record::Gradient::Mode;
    const Matrix toPage = fState.toPage();
    const auto& vertices = gradient.vertices;
    if (gradient.mode == Mode::Triangles) {
        const auto corner = [&](std::size_t i) { return torl::MeshVertex{vertices[i].at, toTorl(vertices[i].color)}; };
        torl::TriangleMesh mesh;
        // Corners are taken in threes, so the number of vertices must be a multiple of three; the
        // rectangles below need an even number.
        for (std::size_t i = 0; i < vertices.size(); i += 3)
            mesh.triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
        if (!mesh.triangles.empty()) fCanvas.shade(*torl::Paint::fromRgb(std::move(mesh)), toPage);
        return;
    }
    for (std::size_t i = 0; i < vertices.size(); i += 2) {
        const auto& [from, fromColor] = vertices[i];
        const auto& [to, toColor] = vertices[i + 1];
        // The gradient is defined on the unit square and then stretched over the rectangle, so its
        // axis is simply (1, 0) or (0, 1).
        const Matrix placement = Rect::at(from, to - from).fromUnitSquare().then(toPage);
        const Point end = gradient.mode == Mode::Horizontal ? Point{1, 0} : Point{0, 1};
        const auto paint = torl::Paint::fromRgb(torl::AxialGradient{{}, end, toTorl(fromColor), toTorl(toColor)});
        // The shading is confined to the rectangle, since an axial gradient by itself sets no
        // bounds across its axis.
        fCanvas.within(Outline::of(torl::kUnitSquare).transformed(placement),
                       [&] { fCanvas.shade(*paint, placement); });
    }
}

}  // namespace krv
