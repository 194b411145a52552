// The first records of an enhanced metafile, for the two sides of the platform layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/metafile.h"

namespace vorn::platform {

struct EmfHeaderRecord {
    using Size = MetafileHeader::Size;

    // Without one, the metafile has no resolution. Names the first field that has no size, or nothing.
    std::optional<std::string> lacksReferenceDevice() const;

    // What GDI+ reports is left to the caller.
    MetafileHeader header() const;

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
Checked<MetafileHeader> describeMetafile(std::span<const std::byte> bytes);

}  // namespace vorn::platform
