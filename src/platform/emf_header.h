// The first records of an enhanced metafile, for the two sides of the platform layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/metafile.h"

namespace vorn::platform {

struct EmfHeaderRecord {
    struct Size {
        std::int32_t width, height;
    };

    // Without it, the metafile has no resolution.
    bool hasReferenceDevice() const {
        return devicePixels.width > 0 && devicePixels.height > 0 && deviceMillimetres.width > 0 &&
               deviceMillimetres.height > 0;
    }

    std::uint32_t type, size;
    MetafileHeader::Frame bounds, frame;
    std::uint32_t signature, version, fileSize, recordCount;
    std::uint16_t handleCount, reserved;
    std::uint32_t descriptionLength, descriptionOffset, paletteEntries;
    Size devicePixels, deviceMillimetres;
};
static_assert(sizeof(EmfHeaderRecord) == 88);

// Nothing unless the bytes begin with a header record and hold the whole file that it announces.
std::optional<EmfHeaderRecord> parseEmfHeaderRecord(std::span<const std::byte> bytes);

// What GDI+ would say of the metafile.
std::optional<MetafileHeader> describeMetafile(std::span<const std::byte> bytes);

}  // namespace vorn::platform
