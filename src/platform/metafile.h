// Enhanced metafiles, by handle.
#pragma once

#include <vorn/system_types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/checked.h"

namespace vorn::platform {

struct DeleteMetafile {
    void operator()(HENHMETAFILE metafile) const;
};
using Metafile = std::unique_ptr<HENHMETAFILE__, DeleteMetafile>;

// Null unless the bytes begin with a metafile header and are as many as it says.
Metafile metafileFromBytes(std::span<const std::byte> bytes);
// The same, and the metafile takes the bytes over where the system lets it, so that a page is not held twice.
Metafile metafileFromBytes(std::vector<std::byte>&& bytes);

// Empty for a null handle.
std::vector<std::byte> metafileBits(HENHMETAFILE metafile);

// A metafile as GDI+ describes it, and the EMF header's own fields that GDI+ leaves out.
struct MetafileHeader {
    enum class Type { Emf = 3, EmfPlusOnly = 4, EmfPlusDual = 5 };
    struct Frame {
        std::int32_t left, top, right, bottom;
    };
    struct Size {
        std::int32_t width, height;
    };

    bool isEmfPlus() const { return type >= Type::EmfPlusOnly; }

    Type type;
    Frame frame;                            // In 0.01 mm.
    std::int32_t x, y, width, height;       // The frame in pixels of the reference device.
    float dpiX, dpiY;                       // Of the reference device.
    std::int32_t logicalDpiX, logicalDpiY;  // From the EMF+ header; 0 without one.

    Frame bounds;                          // In pixels of the reference device, both corners within.
    Size devicePixels, deviceMillimetres;  // Of the reference device, both above 0.
};

// As a cause names a field: "rclFrame = {0, 0, 0, 0}", "szlDevice = {1024, 768}".
std::string describeField(std::string_view name, const MetafileHeader::Frame& frame);
std::string describeField(std::string_view name, const MetafileHeader::Size& size);

// Refused for a null handle, and for a reference device without a size.
Checked<MetafileHeader> readMetafileHeader(HENHMETAFILE metafile);

}  // namespace vorn::platform
