#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "standins/suite/krv/geometry.h"

namespace krv {

using Bytes = std::span<const std::uint8_t>;

// Why a metafile cannot be played.
class Refusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Reads little-endian fields in order, and throws `Refusal` rather than leave its bytes.
class Reader {
public:
    // What must outlive the record, such as a brush's bitmap, holds on to `keeper`, which owns the bytes.
    explicit Reader(Bytes bytes, std::shared_ptr<const void> keeper = {}) : fBytes(bytes), fKeeper(std::move(keeper)) {}

    // Without a keeper, the reader first moves to a copy of its bytes that the keeper owns, so what is taken from it
    // afterwards lasts as long as the keeper.
    const std::shared_ptr<const void>& keeper() {
        if (!fKeeper) {
            const auto copy = std::make_shared<const std::vector<std::uint8_t>>(fBytes.begin(), fBytes.end());
            fBytes = *copy;
            fKeeper = copy;
        }
        return fKeeper;
    }

    std::size_t position() const { return fPosition; }
    std::size_t left() const { return fBytes.size() - fPosition; }

    // `offset` counts from the first byte, wherever the reader stands.
    Bytes at(std::uint64_t offset, std::uint64_t size) const {
        if (size == 0) return {};
        if (offset > fBytes.size() || size > fBytes.size() - offset) throw Refusal("its data lies outside the record");
        return fBytes.subspan(offset, size);
    }

    Bytes take(std::uint64_t size) {
        if (size > left()) throw Refusal("it is too short for what it describes");
        fPosition += size;
        return fBytes.subspan(fPosition - size, size);
    }

    Reader& skip(std::uint64_t size) {
        take(size);
        return *this;
    }

    std::uint8_t u8() { return take(1)[0]; }

    std::uint16_t u16() {
        const Bytes field = take(2);
        return static_cast<std::uint16_t>(field[0] | field[1] << 8);
    }

    std::uint32_t u32() {
        const Bytes field = take(4);
        return field[0] | field[1] << 8 | field[2] << 16 | std::uint32_t{field[3]} << 24;
    }

    double i16() { return static_cast<std::int16_t>(u16()); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }

    double f32() {
        const float value = std::bit_cast<float>(u32());
        if (!std::isfinite(value)) throw Refusal("it holds a number that is not finite");
        return value;
    }

    Point point() { return {double(i32()), double(i32())}; }
    Point shortPoint() { return {i16(), i16()}; }
    Rect rect() { return {double(i32()), double(i32()), double(i32()), double(i32())}; }
    Matrix matrix() { return {f32(), f32(), f32(), f32(), f32(), f32()}; }

    Rect cornerAndSize() {
        const Point corner = point();
        return Rect::at(corner, point());
    }

private:
    Bytes fBytes;
    std::shared_ptr<const void> fKeeper;
    std::size_t fPosition = 0;
};

}  // namespace krv
