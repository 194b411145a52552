#include "engine/converter/page_geometry.h"

#include "platform/numbers.h"

namespace vorn {
namespace {

constexpr float kPointsPerInch = 72;
constexpr float kFrameUnitsPerInch = 2540;

}  // namespace

std::optional<PageGeometry> PageGeometry::of(const platform::MetafileHeader& header) {
    const auto dpiX = static_cast<float>(header.isEmfPlus() ? header.logicalDpiX : truncateToInt32(header.dpiX));
    const auto dpiY = static_cast<float>(header.isEmfPlus() ? header.logicalDpiY : truncateToInt32(header.dpiY));
    if (dpiX <= 0 || dpiY <= 0) return std::nullopt;

    const auto width = static_cast<float>(header.width);
    const auto height = static_cast<float>(header.height);
    const float x0 = static_cast<float>(header.frame.left) * kPointsPerInch / kFrameUnitsPerInch;
    const float y0 = static_cast<float>(header.frame.top) * -kPointsPerInch / kFrameUnitsPerInch;
    const KrvPageBox box{x0, y0, x0 + width * kPointsPerInch / dpiX, y0 + height * kPointsPerInch / dpiY};
    if (!std::ranges::all_of(std::array{box.x0, box.y0, box.x1, box.y1}, host::fitsFixed)) return std::nullopt;
    return PageGeometry{{dpiX, dpiY, height, width}, box};
}

host::Rect PageGeometry::rect() const {
    return {host::toFixed(box.x0), host::toFixed(box.y1), host::toFixed(box.x1), host::toFixed(box.y0)};
}

}  // namespace vorn
