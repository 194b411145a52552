/*
 * Turns a paint or an image into planes of colour and opacity for one area of pixels. `layerOf`
 * makes a `Painter` with clear planes, has them filled by the overload for the paint's kind or by
 * `sample`, and then moves them out, after which the painter is spent. Gradients and sampled
 * sources map each pixel back through the inverse matrix, while a mesh goes triangle by triangle
 * over the pixels that each may touch. Pixels that nothing reaches keep opacity 0.
 */
#include "standins/suite/sollux/compositing/layer.h"

namespace sollux {
namespace {

using torl::Matrix;
using torl::Pixels;
using torl::Point;

// What a position outside 0 to 1 reads. With four samples, 1.25 gives sample 3 under `Extend` and
// sample 1 under `Repeat`.
enum class Beyond { Extend, Repeat };

Point centreOf(int x, int y) { return {x + 0.5, y + 0.5}; }

// The sample at `position`, which runs from 0 to 1 across `count` samples.
int indexAt(double position, int count, Beyond beyond) {
    const double scaled = (beyond == Beyond::Repeat ? position - std::floor(position) : position) * count;
    // The limit is applied before the conversion, so a huge position cannot overflow the int. NaN
    // fails the comparison and gives sample 0.
    return scaled > 0 ? int(std::min(scaled, count - 1.0)) : 0;
}

// Fills a layer that begins clear. Its own corner is the origin of the pixels.
class Painter {
public:
    // Moves the area's corner to the origin, so that later steps can index the planes directly. A
    // matrix without an inverse is replaced by the identity for the way back.
    Painter(int channels, const Matrix& toPixels, const PixelArea& area)
        : fLayer{Pixels(area.width(), area.height(), channels), Pixels(area.width(), area.height(), 1)},
          fArea{0, 0, area.width(), area.height()},
          fToPixels(toPixels.then(Matrix::translation(-area.left, -area.top))),
          fFromPixels(fToPixels.inverse().value_or(Matrix{})) {}

    Layer take() { return std::move(fLayer); }

    void operator()(const torl::Solid& solid) {
        put(0, 0, solid.color);
        torl::Bytes& samples = fLayer.colors.samples;
        const std::size_t channels = fLayer.colors.channels;
        // Each sample is copied from one pixel earlier, which carries the first pixel through the
        // whole plane. The area must therefore have at least one pixel.
        for (std::size_t i = channels; i < samples.size(); ++i) samples[i] = samples[i - channels];
        std::ranges::fill(fLayer.opacity.samples, 255);
    }

    void operator()(const torl::ImagePattern& pattern) {
        sample(pattern.image->colors(), pattern.image->alpha(), Beyond::Repeat);
    }

    void operator()(const torl::ShapePattern& pattern) {
        constexpr int kSide = 64;
        // Turns the cell upside down, because `sample` takes row 0 from the top of the unit
        // square: y = 0.25 lands on row 48 of 64 both here and there.
        const Matrix toCell{kSide, 0, 0, -kSide, 0, kSide};
        (*this)(torl::Solid{pattern.color});
        // With no colours to sample, only the opacity is replaced, and the solid colour just laid
        // down stays.
        sample({}, coverageOf(pattern.shape.transformed(toCell), torl::FillRule::NonZero, {0, 0, kSide, kSide}),
               Beyond::Repeat);
    }

    void operator()(const torl::AxialGradient& gradient) {
        const Point axis = gradient.to - gradient.from;
        const double squaredLength = axis.x * axis.x + axis.y * axis.y;
        // Without a direction the layer stays clear. Written this way round, the test catches NaN
        // as well.
        if (!(squaredLength > 0)) return;
        forEachPixel(fArea, [&](int x, int y) {
            const Point offset = fFromPixels.apply(centreOf(x, y)) - gradient.from;
            // The offset is projected onto the axis: for an axis 10 long, 5 along it gives 50 /
            // 100 = 0.5. Clamping extends the end colours beyond both ends.
            const auto t = float(std::clamp((offset.x * axis.x + offset.y * axis.y) / squaredLength, 0.0, 1.0));
            torl::Color color;
            for (std::size_t i = 0; i < color.size(); ++i)
                color[i] = std::lerp(gradient.fromColor[i], gradient.toColor[i], t);
            put(x, y, color);
        });
    }

    void operator()(const torl::TriangleMesh& mesh) {
        for (const auto& [a, b, c] : mesh.triangles) shade(a, b, c);
    }

    // Either plane may be empty. Where the source is finer than the pixels, each is the mean of several samples.
    void sample(const Pixels& colors, const Pixels& alpha, Beyond beyond) {
        const Pixels& grid = colors.empty() ? alpha : colors;
        // Source samples per pixel in the denser direction, the source being one unit square. An
        // image 200 samples wide on 50 pixels gives 4, and so 16 samples for each pixel.
        const double density = std::max(grid.width / fToPixels.xScale(), grid.height / fToPixels.yScale());
        const int steps = density > 3 ? 4 : density > 1.1 ? 2 : 1;
        forEachPixel(fArea, [&](int x, int y) {
            std::array<int, 4> sums{};
            int weights = 0;
            forEachPixel({0, 0, steps, steps}, [&](int i, int j) {
                const Point at = fFromPixels.apply(Point{x + (i + 0.5) / steps, y + (j + 0.5) / steps});
                // Rows are stored from the top down, while y in the unit square runs upwards.
                const int column = indexAt(at.x, grid.width, beyond), row = indexAt(1 - at.y, grid.height, beyond);
                // Colours are weighted by their opacity, so that clear samples do not tint the
                // mean: 200 at full opacity beside 0 at none gives 200, not 100.
                const int weight = alpha.empty() ? 255 : *alpha.at(column, row);
                for (int channel = 0; channel < colors.channels; ++channel)
                    sums[channel] += weight * colors.at(column, row)[channel];
                weights += weight;
            });
            *fLayer.opacity.at(x, y) = std::uint8_t(weights / (steps * steps));
            // Where all the weights are 0 there is no mean to divide out, and the colour stays as
            // it was.
            for (int channel = 0; weights > 0 && channel < colors.channels; ++channel)
                fLayer.colors.at(x, y)[channel] = std::uint8_t(sums[channel] / weights);
        });
    }

private:
    template <class Visit>
    static void forEachPixel(const PixelArea& area, const Visit& visit) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) visit(x, y);
        }
    }

    void put(int x, int y, const torl::Color& color) {
        // Only as many components as the layer has channels are read from the colour.
        std::transform(color.begin(), color.begin() + fLayer.colors.channels, fLayer.colors.at(x, y), torl::toSample);
        *fLayer.opacity.at(x, y) = 255;
    }

    void shade(const torl::MeshVertex& a, const torl::MeshVertex& b, const torl::MeshVertex& c) {
        // Slack for rounding, so that a pixel centre on the edge between two triangles is not
        // missed by both. Where both take it, the later one wins.
        constexpr double kSeam = 1e-9;
        const Point toB = b.position - a.position, toC = c.position - a.position;
        // Maps (0, 0) to a, (1, 0) to b and (0, 1) to c, in pixels. Its inverse therefore gives a
        // pixel's weights for b and c, and a gets the rest: 0.25 and 0.25 leave it 0.5.
        const Matrix fromWeights = Matrix{toB.x, toB.y, toC.x, toC.y, a.position.x, a.position.y}.then(fToPixels);
        const std::optional<Matrix> toWeights = fromWeights.inverse();
        // A triangle without area paints nothing.
        if (!toWeights) return;
        torl::Box bounds;
        for (const torl::MeshVertex* vertex : {&a, &b, &c}) bounds.include(fToPixels.apply(vertex->position));
        forEachPixel(fArea.within(bounds), [&](int x, int y) {
            const auto [ofB, ofC] = toWeights->apply(centreOf(x, y));
            if (ofB < -kSeam || ofC < -kSeam || ofB + ofC > 1 + kSeam) return;
            torl::Color color;
            for (std::size_t i = 0; i < color.size(); ++i)
                color[i] = float((1 - ofB - ofC) * a.color[i] + ofB * b.color[i] + ofC * c.color[i]);
            put(x, y, color);
        });
    }

    Layer fLayer;
    PixelArea fArea;
    // Must stay declared before `fFromPixels`, which the constructor computes from it.
    Matrix fToPixels;
    Matrix fFromPixels;
};

}  // namespace

Layer layerOf(const torl::Paint& paint, const Matrix& toPixels, const PixelArea& area) {
    Painter painter(paint.space().components(), toPixels, area);
    // The painter is passed as an lvalue, so the overloads fill this very object and `take` finds
    // the result.
    std::visit(painter, paint.kind());
    return painter.take();
}

Layer layerOf(const torl::Image& image, const Matrix& toPixels, const PixelArea& area) {
    Painter painter(image.colors().channels, toPixels, area);
    painter.sample(image.colors(), image.alpha(), Beyond::Extend);
    return painter.take();
}

}  // namespace sollux
