/*
 * Finds hairlines that span the filled rectangle following them directly in the content, and
 * removes them. removeTableCellLines takes the element at its index as a possible cell and the one
 * before it as the line, and calls itself for the content of forms and containers it stops at. The
 * helpers reduce both paths to plain coordinates, or give nothing when a path has another shape.
 * Removal waits until the walk is over, so the indexes stay valid during it.
 */
#include "engine/converter/table_cell_lines.h"

#include <cmath>

namespace vorn {
namespace {

using host::PathVerb;

constexpr float kTolerance = 0.0004f;  // Points.

struct LineSegment {
    host::Point start, end;
};

// Gives nothing for a matrix that scales, rotates or skews, so the helpers below can place a point
// by addition alone.
std::optional<host::Point> translationOf(const host::Element& element) {
    const host::Matrix m = element.matrix();
    if (m.a != host::kOne || m.d != host::kOne || m.b != 0 || m.c != 0) return std::nullopt;
    return host::Point{m.e, m.f};
}

host::Point moved(host::Point by, host::Fixed x, host::Fixed y) { return {host::add(by.x, x), host::add(by.y, y)}; }

bool isVerb(std::int32_t word, PathVerb verb) { return word == static_cast<std::int32_t>(verb); }

// Takes only a fill whose data is one rectangle: verb, x, y, width, height. With 10, 20, 100, 15
// and an offset of 5, 5 the corners are 15, 25 and 115, 40, which gives {15, 40, 115, 25}.
std::optional<host::Rect> GetTranslatedRectangle(const host::PathElement& path) {
    if (path.paintOp() != host::PaintOp::Fill && path.paintOp() != host::PaintOp::EvenOddFill) return std::nullopt;
    const std::vector<std::int32_t> data = path.data();
    const auto offset = data.size() == 5 && isVerb(data[0], PathVerb::Rectangle) ? translationOf(path) : std::nullopt;
    if (!offset) return std::nullopt;
    const host::Point corner = moved(*offset, data[1], data[2]);
    const host::Point opposite = moved(corner, data[3], data[4]);
    return host::Rect{corner.x, opposite.y, opposite.x, corner.y};
}

std::optional<LineSegment> GetTranslatedLineSegment(const host::PathElement& path) {
    if (path.paintOp() != host::PaintOp::Stroke) return std::nullopt;
    const std::vector<std::int32_t> data = path.data();
    const bool isLine = data.size() == 6 && isVerb(data[0], PathVerb::MoveTo) && isVerb(data[3], PathVerb::LineTo);
    const auto offset = isLine ? translationOf(path) : std::nullopt;
    if (!offset) return std::nullopt;
    return LineSegment{moved(*offset, data[1], data[2]), moved(*offset, data[4], data[5])};
}

// The state must carry a line width, and it must be zero; a missing width does not count as zero.
// In PDF, zero asks for the thinnest line the device can draw.
bool isHairline(const host::Element& line) {
    const auto state = line.graphicsState();
    return state && (state->flags & kHostStateHasLineWidth) && state->lineWidth == 0;
}

// The line must run the full height or width of the rectangle, but may lie anywhere between its
// sides: in a rectangle from 15, 25 to 115, 40, a vertical line at x 60 from 25 to 40 counts.
bool crosses(const LineSegment& line, const host::Rect& rect) {
    const auto same = [](host::Fixed a, host::Fixed b) {
        return std::abs(host::toFloat(host::subtract(a, b))) < kTolerance;
    };
    const auto between = [&](host::Fixed value, host::Fixed low, host::Fixed high) {
        return (value > low || same(value, low)) && (value < high || same(value, high));
    };
    const auto [left, right] = std::minmax(line.start.x, line.end.x);
    const auto [bottom, top] = std::minmax(line.start.y, line.end.y);
    if (same(left, right))
        return same(top, rect.top) && same(bottom, rect.bottom) && between(right, rect.left, rect.right);
    return same(top, bottom) && same(left, rect.left) && same(right, rect.right) && between(top, rect.bottom, rect.top);
}

bool IsLineOnRectangleEdge(const host::Element& element, const host::Element& cell, const host::Rect& rect) {
    if (element.kind() != host::ElementKind::Path) return false;
    const auto line = GetTranslatedLineSegment(host::PathElement(element));
    return line && isHairline(element) && crosses(*line, rect) && element.key() == cell.key();
}

}  // namespace

void removeTableCellLines(const host::Content& content) {
    std::vector<int> lines;
    // A line and its cell come as a pair, so after anything but a path that is no cell one element is passed over.
    for (int index = 1, count = content.count(); index < count; index += 2) {
        const host::Element element = content.at(index);
        const host::ElementKind kind = element.kind();
        if (kind == host::ElementKind::Form) {
            removeTableCellLines(host::Content::nestedIn(element));
        } else if (kind == host::ElementKind::Container) {
            removeTableCellLines(host::Container(element).content());
        } else if (kind == host::ElementKind::Path) {
            const auto rect = GetTranslatedRectangle(host::PathElement(element));
            // Takes back half of the coming step, so this path can itself be the line of the next
            // element: 1 becomes 0, then 2, whose line is at 1.
            if (!rect) --index;
            if (rect && IsLineOnRectangleEdge(content.at(index - 1), element, *rect)) lines.push_back(index - 1);
        }
    }
    // From the back, so that a removal does not shift the indexes still to come. With 2 and 6,
    // removing 2 first would move 6 to 5.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) content.remove(*line);
}

}  // namespace vorn
