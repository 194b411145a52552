#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace qw {

// Big-endian fields of a font table. Whatever lies beyond its end reads as zero.
class TableReader {
public:
    TableReader() = default;
    explicit TableReader(std::span<const std::byte> bytes) : fBytes(bytes) {}

    std::size_t size() const { return fBytes.size(); }
    std::span<const std::byte> bytes() const { return fBytes; }
    TableReader from(std::size_t offset) const {
        return offset < size() ? TableReader(fBytes.subspan(offset)) : TableReader();
    }

    std::uint32_t number(std::size_t offset, std::size_t width) const {
        if (offset > size() || width > size() - offset) return 0;
        std::uint32_t value = 0;
        for (const std::byte part : fBytes.subspan(offset, width)) value = value << 8 | static_cast<std::uint8_t>(part);
        return value;
    }
    unsigned u8(std::size_t offset) const { return number(offset, 1); }
    unsigned u16(std::size_t offset) const { return number(offset, 2); }
    int i16(std::size_t offset) const { return static_cast<std::int16_t>(u16(offset)); }
    std::uint32_t u32(std::size_t offset) const { return number(offset, 4); }

    // The part of the table that the 16-bit offset in this field points to.
    TableReader follow(std::size_t field) const { return u16(field) ? from(u16(field)) : TableReader(); }

private:
    std::span<const std::byte> fBytes;
};

}  // namespace qw
