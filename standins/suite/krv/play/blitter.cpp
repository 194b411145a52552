#include "standins/suite/krv/play/blitter.h"

namespace krv {
namespace {

using record::Blit;

bool isPlainCopy(const Blit& blit) { return blit.operation == Blit::kCopySource && !blit.mask; }

Box boundsOf(const Bitmap& bitmap) { return {0, 0, double(bitmap.width()), double(bitmap.height())}; }

Matrix placementOf(const Box& pixels, const Matrix& sourceToPage) {
    return Rect{pixels.x0, pixels.y0, pixels.x1, pixels.y1}.fromUnitSquare().then(sourceToPage);
}

Raster cropped(Raster whole, const Box& area) {
    if (area.width() == whole.width && area.height() == whole.height) return whole;
    Raster part(int(area.width()), int(area.height()));
    for (int y = 0; y < part.height; ++y)
        std::copy_n(&whole.at(int(area.x0), int(area.y0) + y), part.width, &part.at(0, y));
    return part;
}

Color unmultiplied(Color color) {
    const unsigned alpha = channel(color, 3);
    if (alpha == 0) return kWhite;
    const auto level = [&](int i) { return std::min(255u, (channel(color, i) * 255 + alpha / 2) / alpha); };
    return rgb(level(0), level(1), level(2)) | alpha << 24;
}

Color tiled(const Raster& tile, Point at) {
    const auto wrapped = [](double value, int size) {
        return int((std::int64_t(toCoordinate(value)) % size + size) % size);
    };
    return tile.at(wrapped(at.x, tile.width), wrapped(at.y, tile.height));
}

}  // namespace

Matrix Blitter::destinationOf(const Blit& blit) const {
    if (!blit.unscaled) return blit.destination.then(fState.toPage());
    const Point corner = fState.mapping.toDevice().apply(blit.destination.apply(Point()));
    return linearPart(blit.destination).then(translation(corner)).then(fState.deviceToPage);
}

void Blitter::draw(const Blit& blit) {
    const Matrix destination = destinationOf(blit);
    const RasterOperation operation(blit.operation);
    const bool usesSource =
        operation.usesSource() || (blit.mask && RasterOperation(blit.operationOutsideMask).usesSource());
    if (!usesSource && !blit.mask) {
        flush();
        const Brush& brush = operation.usesPattern() ? *fState.brush : Brush();
        return fPainter.fill(Outline::of(torl::kUnitSquare).transformed(destination), FillRule::NonZero, brush,
                             operation);
    }
    if (usesSource && !blit.source) return fWarnings.cannotDraw("a bitmap that the metafile does not hold");

    const Rect area = usesSource ? blit.area : Rect::at(blit.maskOrigin, {blit.destination.a, blit.destination.d});
    const Bitmap& source = usesSource ? *blit.source : *blit.mask;
    const Box visible = area.box().intersected(boundsOf(source));
    const auto toUnitSquare = area.fromUnitSquare().inverse();
    if (!toUnitSquare || !visible.hasArea()) return;

    const Matrix sourceToPage = toUnitSquare->then(destination);
    if (drawJpeg(blit, sourceToPage)) return;
    std::optional<Raster> whole = decode(source);
    if (!whole) return;
    Raster pixels = cropped(std::move(*whole), visible);
    if (usesSource && source.monochrome()) fState.tint(pixels);
    const Matrix placement = placementOf(visible, sourceToPage);
    if (isPlainCopy(blit)) return copy(blit, std::move(pixels), placement);
    combine(blit, pixels, blit.maskOrigin + Point{visible.x0 - area.box().x0, visible.y0 - area.box().y0}, placement);
}

std::optional<Raster> Blitter::decode(const Bitmap& bitmap) {
    std::optional<Raster> pixels = bitmap.decode(*fState.palette);
    if (!pixels) fWarnings.cannotDraw("a corrupt JPEG or PNG picture");
    return pixels;
}

// The file goes to the port whole, so that it can be passed through.
bool Blitter::drawJpeg(const Blit& blit, const Matrix& sourceToPage) {
    if (!isPlainCopy(blit) || blit.transparentColor || blit.source->compression() != Bitmap::Compression::Jpeg)
        return false;
    const auto image = torl::Image::fromJpeg(blit.source->bits(), fPassThroughJpeg);
    if (!image) return false;

    flush();
    const Box whole = boundsOf(*blit.source), area = blit.area.box();
    const auto drawWhole = [&] {
        fCanvas.image(*image, placementOf(whole, sourceToPage), BlendMode::Normal, blit.constantAlpha / 255.0f);
    };
    area.contains(whole) ? drawWhole() : fCanvas.within(Outline::of(area).transformed(sourceToPage), drawWhole);
    return true;
}

void Blitter::copy(const Blit& blit, Raster pixels, const Matrix& placement) {
    if (blit.premultipliedAlpha) {
        for (Color& color : pixels.colors) color = unmultiplied(color);
    } else if (blit.source->compression() != Bitmap::Compression::Png) {
        for (Color& color : pixels.colors) color |= kOpaque;
    }
    if (blit.transparentColor)
        std::ranges::replace(pixels.colors, fState.resolve(*blit.transparentColor) | kOpaque, kWhite);
    flush();
    fCanvas.image(*imageOf(pixels), placement, BlendMode::Normal, blit.constantAlpha / 255.0f);
}

void Blitter::combine(const Blit& blit, const Raster& pixels, Point maskOrigin, const Matrix& placement) {
    const std::optional<Raster> mask = blit.mask ? decode(*blit.mask) : std::nullopt;
    const RasterOperation inside(blit.operation), outside(mask ? blit.operationOutsideMask : blit.operation);
    const Raster pattern =
        inside.usesPattern() || outside.usesPattern() ? fPainter.tileOf(*fState.brush) : Raster(1, 1);

    const bool joins = fHeld && fHeld->placement == placement && fHeld->effect.width() == pixels.width &&
                       fHeld->effect.height() == pixels.height;
    if (!joins) {
        flush();
        fHeld = {Effect(pixels.width, pixels.height), placement};
    }
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const Point at{double(x), double(y)};
            const bool masked = mask && (tiled(*mask, maskOrigin + at) & kWhite) == kBlack;
            const Color patternColor = pattern.at(x % pattern.width, y % pattern.height);
            fHeld->effect.apply(x, y, masked ? outside : inside, patternColor, pixels.at(x, y));
        }
    }
}

void Blitter::flush() {
    if (!fHeld) return;
    Held held = *std::exchange(fHeld, std::nullopt);
    const Layer layer = fPainter.layerOf(std::move(held.effect));
    fCanvas.image(*imageOf(layer.pixels), held.placement, layer.blend);
}

}  // namespace krv
