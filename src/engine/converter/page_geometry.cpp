#include "engine/converter/page_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "platform/numbers.h"

namespace vorn {
namespace {

using platform::MetafileHeader;

constexpr float kPointsPerInch = 72;
constexpr float kFrameUnitsPerInch = 2540;
constexpr double kMillimetresPerInch = 25.4;

struct Resolution {
    double x, y;
};

Resolution referenceResolution(const MetafileHeader& header) {
    return {header.devicePixels.width * kMillimetresPerInch / header.deviceMillimetres.width,
            header.devicePixels.height * kMillimetresPerInch / header.deviceMillimetres.height};
}

// A frame holds its right and bottom edges, the bounds their last pixels.
bool isEmptyFrame(const MetafileHeader::Frame& frame) { return frame.right <= frame.left || frame.bottom <= frame.top; }

// GDI+ would call it 0 pixels wide or high, and no picture can be mapped from it.
bool roundsToNoPixel(const PageGeometry& frame) {
    constexpr float kHalfPixel = 0.5;
    return frame.metafile.width < kHalfPixel || frame.metafile.height < kHalfPixel;
}

bool isEmptyBounds(const MetafileHeader::Frame& bounds) {
    return bounds.right < bounds.left || bounds.bottom < bounds.top;
}

KrvPageBox boxAt(double x0, double y0, double width, double height) {
    const auto left = static_cast<float>(x0), bottom = static_cast<float>(y0);
    return {left, bottom, left + static_cast<float>(width), bottom + static_cast<float>(height)};
}

// The header's size in pixels, over the resolution that GDI+ reports: the logical one of an EMF+ header, else the
// reference device's in whole dots. Nothing without a resolution.
std::optional<PageGeometry> fromReportedSize(const MetafileHeader& header) {
    const auto dpiX = static_cast<float>(header.isEmfPlus() ? header.logicalDpiX : truncateToInt32(header.dpiX));
    const auto dpiY = static_cast<float>(header.isEmfPlus() ? header.logicalDpiY : truncateToInt32(header.dpiY));
    if (dpiX <= 0 || dpiY <= 0) return std::nullopt;

    const auto width = static_cast<float>(header.width);
    const auto height = static_cast<float>(header.height);
    const float x0 = static_cast<float>(header.frame.left) * kPointsPerInch / kFrameUnitsPerInch;
    const float y0 = static_cast<float>(header.frame.top) * -kPointsPerInch / kFrameUnitsPerInch;
    const KrvPageBox box{x0, y0, x0 + width * kPointsPerInch / dpiX, y0 + height * kPointsPerInch / dpiY};
    return PageGeometry{{dpiX, dpiY, height, width}, box};
}

// The player maps a rectangle of the reference device onto the box at the resolution that it is given, so at the
// device's own resolution the frame comes out as large as it says.
PageGeometry fromFrame(const MetafileHeader& header, Resolution reference) {
    const MetafileHeader::Frame& frame = header.frame;
    const double width = static_cast<double>(frame.right) - frame.left,
                 height = static_cast<double>(frame.bottom) - frame.top;
    const double toPoints = double{kPointsPerInch} / kFrameUnitsPerInch;
    return {{static_cast<float>(reference.x), static_cast<float>(reference.y),
             static_cast<float>(height * reference.y / kFrameUnitsPerInch),
             static_cast<float>(width * reference.x / kFrameUnitsPerInch)},
            boxAt(frame.left * toPoints, frame.top * -toPoints, width * toPoints, height * toPoints)};
}

PageGeometry fromBounds(const MetafileHeader& header, Resolution reference) {
    const MetafileHeader::Frame& bounds = header.bounds;
    const double width = static_cast<double>(bounds.right) - bounds.left + 1,
                 height = static_cast<double>(bounds.bottom) - bounds.top + 1;
    const double pointsX = kPointsPerInch / reference.x, pointsY = kPointsPerInch / reference.y;
    return {{static_cast<float>(reference.x), static_cast<float>(reference.y), static_cast<float>(height),
             static_cast<float>(width)},
            boxAt(bounds.left * pointsX, bounds.top * -pointsY, width * pointsX, height * pointsY)};
}

// In pixels of the reference device. GDI+ rounds the frame to whole ones, so a header that agrees with itself is off by
// half a pixel at most; any more comes of a resolution that is not the device's.
bool agree(const KrvMetafileInfo& reported, const PageGeometry& frame, Resolution reference) {
    constexpr double kHalfPixel = 0.5 + 1e-6;
    const auto near = [](double reportedPixels, double reportedDpi, double framePixels, double dpi) {
        return std::abs(reportedPixels * dpi / reportedDpi - framePixels) <= kHalfPixel;
    };
    return near(reported.width, reported.horizontalResolution, frame.metafile.width, reference.x) &&
           near(reported.height, reported.verticalResolution, frame.metafile.height, reference.y);
}

platform::Checked<PageGeometry> fitting(const PageGeometry& geometry, const std::string& field) {
    const KrvPageBox& box = geometry.box;
    if (std::ranges::all_of(std::array{box.x0, box.y0, box.x1, box.y1}, host::fitsFixed)) return geometry;
    return platform::Checked<PageGeometry>::refused("its page would reach beyond 32767 points (" + field + ")");
}

}  // namespace

platform::Checked<PageGeometry> PageGeometry::of(const MetafileHeader& header) {
    const Resolution reference = referenceResolution(header);
    if (!isEmptyFrame(header.frame)) {
        const PageGeometry frame = fromFrame(header, reference);
        if (roundsToNoPixel(frame)) {
            return platform::Checked<PageGeometry>::refused(
                "its frame rounds to no pixel of its reference device (" + describeField("rclFrame", header.frame) +
                ", " + describeField("szlDevice", header.devicePixels) + ", " +
                describeField("szlMillimeters", header.deviceMillimetres) + ")");
        }
        const std::optional<PageGeometry> reported = fromReportedSize(header);
        return fitting(reported && agree(reported->metafile, frame, reference) ? *reported : frame,
                       describeField("rclFrame", header.frame));
    }
    if (isEmptyBounds(header.bounds)) {
        return platform::Checked<PageGeometry>::refused("its frame and its bounds are both empty (" +
                                                        describeField("rclFrame", header.frame) + ", " +
                                                        describeField("rclBounds", header.bounds) + ")");
    }
    return fitting(fromBounds(header, reference), describeField("rclBounds", header.bounds));
}

host::Rect PageGeometry::rect() const {
    return {host::toFixed(box.x0), host::toFixed(box.y1), host::toFixed(box.x1), host::toFixed(box.y0)};
}

}  // namespace vorn
