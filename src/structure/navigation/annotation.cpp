/*
 * Converts areas measured down from the page's top left corner into rectangles of page space. The
 * shape held by the area picks the overload of `place`: a box goes through the page box, as do
 * corners without a transform, while corners with one are mapped by that matrix alone.
 */
#include "structure/navigation/annotation.h"

namespace vorn {
namespace {

struct Edges {
    float left, top, right, bottom;
};

// Without shear or rotation the edges keep their roles: 10, 20, 110, 50 under {1, 0, 0, -1, 0,
// 800} gives 10, 780, 110, 750. Otherwise the four corners are needed, and the result is the
// upright box around them.
Edges TransformLinkRect(const Edges& edges, const std::array<float, 6>& matrix) {
    const auto [a, b, c, d, e, f] = matrix;
    const std::array<std::pair<float, float>, 4> corners{
        {{edges.left, edges.top}, {edges.right, edges.bottom}, {edges.left, edges.bottom}, {edges.right, edges.top}}};
    std::array<float, 4> xs{}, ys{};
    for (std::size_t index = 0; const auto& [x, y] : corners) {
        xs[index] = a * x + c * y + e;
        ys[index++] = b * x + d * y + f;
    }
    if (b == 0 && c == 0) return {xs[0], ys[0], xs[1], ys[1]};
    return {std::ranges::min(xs), std::ranges::max(ys), std::ranges::max(xs), std::ranges::min(ys)};
}

host::Rect fromTopLeft(const host::Rect& pageBox, const Edges& edges) {
    const host::Point first = host::fromTopLeft(pageBox, edges.left, edges.top);
    const host::Point second = host::fromTopLeft(pageBox, edges.right, edges.bottom);
    return {first.x, first.y, second.x, second.y};
}

host::Rect place(const host::Rect& pageBox, const LinkArea::Box& box) {
    return fromTopLeft(pageBox, {box.x, box.y, box.x + box.width, box.y + box.height});
}

host::Rect place(const host::Rect& pageBox, const LinkArea::Corners& corners) {
    const Edges edges{static_cast<float>(corners.x0), static_cast<float>(corners.y0), static_cast<float>(corners.x1),
                      static_cast<float>(corners.y1)};
    if (!corners.transform) return fromTopLeft(pageBox, edges);
    const auto [left, top, right, bottom] = TransformLinkRect(edges, *corners.transform);
    return {host::toFixed(left), host::toFixed(top), host::toFixed(right), host::toFixed(bottom)};
}

}  // namespace

// A flag in both masks ends up cleared.
void UpdateAnnotationFlags(host::Annotation annotation, std::uint32_t set, std::uint32_t clear) {
    annotation.setFlags((annotation.flags() | set) & ~clear);
}

host::Rect LinkRectToPageSpace(const host::Rect& pageBox, const LinkArea& area) {
    return std::visit([&](const auto& shape) { return place(pageBox, shape); }, area.shape);
}

}  // namespace vorn
