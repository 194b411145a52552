/*
 * Turns the records that copy bitmaps into one common `Blit`: a bitmap, the area to take from it
 * in pixels counted from the top, and a matrix that carries the unit square to the destination.
 * `parseBlit` picks a parser by record type, then adjusts mirrored areas once the bitmap's size is
 * known. The fields are read in sequence from one reader, so the order of the reads is the
 * record's layout and must not change.
 */
#include "standins/suite/krv/format/parsers.h"

namespace krv {
namespace {

using enum RecordType;
using record::Blit;

// The operation is the third byte of the code: 0x00CC0020 gives 0xCC.
std::uint8_t operationOf(std::uint32_t code) { return static_cast<std::uint8_t>(code >> 16); }

// A negative extent takes in the pixel that it starts at. One that starts just past the edge means the last pixel.
void includeFirstPixel(double& from, double& to, double size) {
    if (from <= to) return;
    // For a size of 10, an area from 9 to -1 moves by 1 to become 10 to 0, one from 10 to 0 stays,
    // and one from 11 to 1 moves back by 1 to become 10 to 0.
    const double shift = from > size + 1 ? 1 : std::min(1.0, size - from);
    from += shift;
    to += shift;
}

// The records that copy from another device context give the source in that context's logical units.
struct SourceContext {
    // Members are initialised in the order of their declaration, which is also the order of the
    // fields in the record. Moving a member would make the others read the wrong bytes.
    SourceContext(Point corner, Reader& in)
        : origin(corner), transform(in.matrix()), usage{in.skip(4).u32()}, place(in) {}

    void apply(Blit& blit, Point size) const {
        blit.source = place.read(usage);
        // A transform that cannot be inverted would flatten the area, so the source is then taken
        // to be in pixels already.
        const Matrix toPixels = transform.inverse() ? transform : Matrix();
        const Point first = toPixels.apply(origin), second = toPixels.apply(origin + size);
        blit.area = {std::round(first.x), std::round(first.y), std::round(second.x), std::round(second.y)};
    }

    Point origin;
    Matrix transform;
    Bitmap::Usage usage;
    BitmapPlace place;
};

void parseMask(Blit& blit, Reader& in) {
    blit.maskOrigin = in.point();
    blit.mask = BitmapPlace(in.skip(4)).read(Bitmap::Usage::Monochrome);
}

Blit parseContextBlit(RecordType type, Reader& in) {
    const Rect destination = in.cornerAndSize();
    const std::uint32_t code = in.u32();
    const SourceContext source(in.point(), in);
    const bool stretched = type != kBitBlt && type != kMaskBlt;

    Blit blit{destination.fromUnitSquare()};
    // The records that do not stretch carry no source size, and copy as much as the destination
    // measures. For the others it follows the bitmap's place, which `source` has read by now.
    source.apply(blit, stretched ? in.point() : Point{destination.width(), destination.height()});
    if (type == kAlphaBlend) {
        blit.constantAlpha = channel(code, 2);
        blit.premultipliedAlpha = (channel(code, 3) & 1) != 0 && blit.source && blit.source->depth() == 32;
    } else if (type == kTransparentBlt) {
        blit.transparentColor = code;
    } else {
        blit.operation = operationOf(code);
    }
    if (type == kMaskBlt) {
        blit.operationOutsideMask = channel(code, 3);
        parseMask(blit, in);
    }
    return blit;
}

Blit parseParallelogramBlit(Reader& in) {
    // The points are three corners: (10, 10), (110, 10) and (10, 60) give the edges (100, 0) and
    // (0, 50).
    const Point corner = in.point(), across = in.point() - corner, down = in.point() - corner;
    const Point origin = in.point(), size = in.point();
    const SourceContext source(origin, in);

    Blit blit{{across.x, across.y, down.x, down.y, corner.x, corner.y}};
    source.apply(blit, size);
    parseMask(blit, in);
    return blit;
}

Blit parseDirectBlit(RecordType type, Reader& in) {
    const Point corner = in.point();
    Rect area = in.cornerAndSize();
    const BitmapPlace place(in);
    const Bitmap::Usage usage{in.u32()};

    Blit blit;
    bool asStored = false;
    if (type == kStretchDiBits) {
        blit.operation = operationOf(in.u32());
        const Point size = in.point();
        blit.destination = Rect::at(corner, size).fromUnitSquare();
        const bool fromOrigin = area.left == 0 && area.top == 0 && size == Point{area.right, area.bottom};
        asStored = fromOrigin || blit.operation != Blit::kCopySource;
        // The lowest rows that the area reaches are all the record needs to hold. The clamp comes
        // before the conversion because a negative number does not fit an unsigned one.
        blit.source = place.read(usage, std::uint32_t(std::clamp(std::max(area.top, area.bottom), 0.0, 1e9)));
    } else {
        const double firstRow = in.u32();
        blit.source = place.read(usage, in.u32());
        blit.destination = Rect::at(corner, {area.width(), area.height()}).fromUnitSquare();
        blit.unscaled = true;
        // The record's bits begin at `firstRow`, while the area counts from the start of the full
        // bitmap. With a first row of 20, the rows 20 to 30 become 0 to 10.
        area.top -= firstRow;
        area.bottom -= firstRow;
    }
    // These two records count rows from the bottom, in most cases even those of a bitmap that is stored from the top.
    const double rows = blit.source ? blit.source->height() : 0;
    const bool fromTop = asStored && blit.source && blit.source->topDown();
    // Of 100 rows, 10 to 30 from the bottom are 70 to 90 from the top.
    blit.area = fromTop ? area : Rect{area.left, rows - area.bottom, area.right, rows - area.top};
    return blit;
}

}  // namespace

BitmapPlace::BitmapPlace(Reader& in) : keeper(in.keeper()) {
    for (Bytes* part : {&info, &bits}) {
        // The offset is read in a statement of its own, since the order in which arguments are
        // evaluated is not fixed.
        const std::uint32_t offset = in.u32();
        *part = in.at(offset, in.u32());
    }
}

std::shared_ptr<const Bitmap> BitmapPlace::read(Bitmap::Usage usage, std::optional<std::uint32_t> rows) const {
    // A record without a bitmap header has no source, which callers see as null.
    return info.empty() ? nullptr : std::make_shared<const Bitmap>(info, bits, keeper, usage, rows);
}

Blit parseBlit(RecordType type, Reader& in) {
    // The bounds come first in the record and are passed over.
    in.rect();
    if (type == kPlgBlt) return parseParallelogramBlit(in);
    const bool direct = type == kStretchDiBits || type == kSetDiBitsToDevice;
    Blit blit = direct ? parseDirectBlit(type, in) : parseContextBlit(type, in);
    if (blit.source) {
        includeFirstPixel(blit.area.left, blit.area.right, blit.source->width());
        includeFirstPixel(blit.area.top, blit.area.bottom, blit.source->height());
    }
    return blit;
}

}  // namespace krv
