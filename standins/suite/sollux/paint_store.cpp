/*
 * Makes the PDF objects behind paints. A solid paint yields a colour value and other paints yield
 * a pattern: images and shapes become a tiling cell, gradients and meshes a shading. Shadings can
 * also be asked for without a pattern around them. Tilings are looked up by a key of bytes before
 * one is written, while shadings are built anew on each call.
 */
#include "standins/suite/sollux/paint_store.h"

#include "standins/suite/sollux/host_geometry.h"

namespace sollux {
namespace {

using torl::Matrix;
using torl::Paint;

template <class Value>
void appendBytes(std::string& key, std::span<const Value> values) {
    // Keys are compared byte by byte, so 0.0 and -0.0 count as different and lead to two patterns
    // that look the same.
    key.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
}

template <class Value>
void appendBytes(std::string& key, const Value& value) {
    appendBytes(key, std::span(&value, 1));
}

// Puts `value`, which runs from `low` to `high`, into two bytes.
void appendScaled(torl::Bytes& data, double value, double low, double high) {
    // With a range of 100 to 300, a value of 150 has a share of 0.25. That scales to 16384 and is
    // stored as 0x40 and 0x00, high byte first.
    const double share = (value - low) / (high - low);
    // Shares outside 0 to 1 are clamped. A share that is not a number fails the comparison and
    // becomes 0.
    const unsigned scaled = share > 0 ? unsigned(std::min(share, 1.0) * 0xFFFF + 0.5) : 0;
    data.insert(data.end(), {std::uint8_t(scaled >> 8), std::uint8_t(scaled)});
}

}  // namespace

HostColorValue PaintStore::colorOf(const Paint& paint, const Matrix& toPage) {
    // A solid colour does not use the matrix, so it works even where toPage has no inverse.
    if (const auto* solid = paint.as<torl::Solid>()) return fSpaces.valueOf(paint.space(), solid->color);
    HostColorValue value;
    value.pattern = patternOf(paint, toPage);
    return value;
}

HostObject PaintStore::patternOf(const Paint& paint, const Matrix& toPage) {
    if (!toPage.inverse()) throw std::invalid_argument("a pattern has no area");
    if (paint.as<torl::ImagePattern>() || paint.as<torl::ShapePattern>()) return tilingOf(paint, toPage);
    return fObjects.dictionary({{"Type", fObjects.name("Pattern")},
                                {"PatternType", fObjects.integer(2)},
                                {"Shading", shadingOf(paint)},
                                {"Matrix", numbersOf(toPage)}},
                               true);
}

// The cell is the unit square, repeated in steps of 1, and toPage alone gives it size, slant and
// place. A matrix that scales by 20 thus yields tiles of 20 by 20.
HostObject PaintStore::tilingOf(const Paint& paint, const Matrix& toPage) {
    const auto* picture = paint.as<torl::ImagePattern>();
    const auto* shape = paint.as<torl::ShapePattern>();
    HostObject image;
    HostGraphicsState state;
    std::string key;
    // The matrix is written into the pattern, so it belongs to the key: one picture at two sizes
    // takes two patterns.
    appendBytes(key, toPage);
    if (picture) {
        image = fImages.streamOf(*picture->image, ImageStore::Fidelity::Exact);
        // The stream can stand for the picture, as ImageStore returns the same one for the same
        // content.
        appendBytes(key, image);
    } else {
        state.fill = fSpaces.valueOf(paint.space(), shape->color);
        appendBytes(key, state.fill);
        appendBytes(key, shape->shape.verbs());
        appendBytes(key, shape->shape.points());
    }
    // The search comes before the cell is made, so a hit creates no host content.
    if (const auto found = fTilings.find(key); found != fTilings.end()) return found->second;

    // Has to live until writeContentStream has taken in the cell.
    const OwnedElement cell(host().contentWrite->newContent());
    const HostMatrix identity;
    if (picture) {
        host().contentWrite->addXObject(cell.get(), image, &identity, &state);
    } else {
        host().contentWrite->addPath(cell.get(), HostOutline(shape->shape).data(), HostPaintOp::Fill, &identity,
                                     &state);
    }
    const HostObject one = fObjects.integer(1);
    // PaintType 1 means that the cell brings its own colours, which is why the fill is set in the
    // state that draws the shape.
    const HostObject attributes = fObjects.dictionary({{"Type", fObjects.name("Pattern")},
                                                       {"PatternType", one},
                                                       {"PaintType", one},
                                                       {"TilingType", one},
                                                       {"BBox", fObjects.numbers({0, 0, 1, 1})},
                                                       {"XStep", one},
                                                       {"YStep", one},
                                                       {"Matrix", numbersOf(toPage)}});
    const HostObject pattern = host().contentWrite->writeContentStream(cell.get(), attributes);
    return fTilings[key] = pattern;
}

HostObject PaintStore::shadingOf(const Paint& paint) {
    if (const auto* gradient = paint.as<torl::AxialGradient>()) return axialShading(paint.space(), *gradient);
    if (const auto* mesh = paint.as<torl::TriangleMesh>()) return meshShading(paint.space(), *mesh);
    throw std::invalid_argument("the paint is no shading");
}

HostObject PaintStore::axialShading(const torl::ColorSpace& space, const torl::AxialGradient& gradient) {
    // Only as many values as the space has components are taken; the rest of a colour has no
    // meaning in that space.
    const auto components = [&](const torl::Color& color) {
        return fObjects.numbers(std::vector<double>(color.begin(), color.begin() + space.components()));
    };
    // An exponent of 1 makes the ramp linear: between 0 and 0.8, the middle is 0.4.
    const HostObject ramp = fObjects.dictionary({{"FunctionType", fObjects.integer(2)},
                                                 {"Domain", fObjects.numbers({0, 1})},
                                                 {"C0", components(gradient.fromColor)},
                                                 {"C1", components(gradient.toColor)},
                                                 {"N", fObjects.integer(1)}});
    // Extending both ends lets the end colours go on beyond the two points.
    return fObjects.dictionary(
        {{"ShadingType", fObjects.integer(2)},
         {"ColorSpace", fSpaces.objectOf(space)},
         {"Coords", fObjects.numbers({gradient.from.x, gradient.from.y, gradient.to.x, gradient.to.y})},
         {"Function", ramp},
         {"Extend", fObjects.array({fObjects.boolean(true), fObjects.boolean(true)})}},
        true);
}

HostObject PaintStore::meshShading(const torl::ColorSpace& space, const torl::TriangleMesh& mesh) {
    // Positions are stored as fractions of the box around all the vertices, and Decode tells the
    // reader that box.
    torl::Box range;
    for (const auto& triangle : mesh.triangles) {
        for (const torl::MeshVertex& vertex : triangle) range.include(vertex.position);
    }
    // With no triangles, or with all vertices at one x or one y, the box lacks width or height.
    // The unit square then keeps appendScaled from dividing by zero.
    if (!range.hasArea()) range = torl::kUnitSquare;

    torl::Bytes data;
    for (const auto& triangle : mesh.triangles) {
        // A vertex takes 5 bytes and one more for each component: 8 in RGB, so 24 for a triangle.
        for (const torl::MeshVertex& vertex : triangle) {
            data.push_back(0);  // The flag of a triangle that shares no edge.
            appendScaled(data, vertex.position.x, range.x0, range.x1);
            appendScaled(data, vertex.position.y, range.y0, range.y1);
            for (int i = 0; i < space.components(); ++i) data.push_back(torl::toSample(vertex.color[i]));
        }
    }
    // The ranges follow the order of the vertex data: x, y, then the components.
    std::vector<double> decode{range.x0, range.x1, range.y0, range.y1};
    for (int i = 0; i < space.components(); ++i) decode.insert(decode.end(), {0, 1});
    // The widths must agree with the bytes written above: two for a coordinate, one for a
    // component and one for the flag.
    return fObjects.stream(data, fObjects.dictionary({{"ShadingType", fObjects.integer(4)},
                                                      {"ColorSpace", fSpaces.objectOf(space)},
                                                      {"BitsPerCoordinate", fObjects.integer(16)},
                                                      {"BitsPerComponent", fObjects.integer(8)},
                                                      {"BitsPerFlag", fObjects.integer(8)},
                                                      {"Decode", fObjects.numbers(decode)}}));
}

HostObject PaintStore::numbersOf(const Matrix& matrix) const {
    return fObjects.numbers({matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f});
}

}  // namespace sollux
