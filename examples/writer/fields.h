/*
 * Collects the bytes of binary records through calls that append and return the object, so that
 * they can be chained. Numbers and UTF-16 text come down to put(), which sets the byte order; raw
 * bytes and zeros extend the buffer directly.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace emf {

using Bytes = std::vector<std::byte>;

// Little-endian fields, one after the other: `Fields{1, 2}.f32(0.5f).utf16(u"text")`.
class Fields {
public:
    Fields() = default;
    Fields(std::initializer_list<std::int64_t> words) { i32(words); }

    Fields& u8(unsigned value) { return put(value, 1); }
    Fields& u16(unsigned value) { return put(value, 2); }
    // Takes 64 bits so that signed and unsigned 32-bit values both fit. The low 32 are kept, so -1
    // becomes four FF bytes.
    Fields& i32(std::int64_t value) { return put(value, 4); }
    Fields& f32(float value) { return i32(std::bit_cast<std::uint32_t>(value)); }

    Fields& i32(std::initializer_list<std::int64_t> values) {
        for (const std::int64_t value : values) i32(value);
        return *this;
    }

    Fields& f32(std::initializer_list<float> values) {
        for (const float value : values) f32(value);
        return *this;
    }

    // Without a terminator.
    Fields& utf16(std::u16string_view text) {
        for (const char16_t unit : text) u16(unit);
        return *this;
    }

    Fields& raw(std::span<const std::byte> bytes) {
        fBytes.insert(fBytes.end(), bytes.begin(), bytes.end());
        return *this;
    }

    Fields& raw(std::string_view text) { return raw(std::as_bytes(std::span(text))); }
    Fields& raw(const Fields& more) { return raw(more.fBytes); }

    Fields& zeros(std::size_t count) {
        fBytes.resize(fBytes.size() + count);
        return *this;
    }

    // The outer remainder turns a padding of 4 into 0: 6 bytes get 2 more, and 8 stay 8.
    Fields& alignToWord() { return zeros((4 - fBytes.size() % 4) % 4); }

    const Bytes& bytes() const { return fBytes; }
    std::int64_t size() const { return static_cast<std::int64_t>(fBytes.size()); }

private:
    Fields& put(std::int64_t value, int width) {
        // The lowest byte goes first: 1036 is 0x040C, so a width of 4 appends 0C 04 00 00. Bits
        // above the width are dropped.
        for (int i = 0; i < width; ++i) fBytes.push_back(static_cast<std::byte>(value >> 8 * i));
        return *this;
    }

    Bytes fBytes;
};

}  // namespace emf
