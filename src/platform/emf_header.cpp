#include "platform/emf_header.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace vorn::platform {
namespace {

constexpr std::uint32_t kHeaderRecord = 1;
constexpr std::uint32_t kCommentRecord = 70;
constexpr std::uint32_t kEmfSignature = 0x464D4520;      // " EMF"
constexpr std::uint32_t kEmfPlusSignature = 0x2B464D45;  // "EMF+"
constexpr std::uint16_t kEmfPlusHeader = 0x4001;
constexpr std::uint16_t kDualFlag = 1;

// A metafile is EMF+ when its second record is this comment.
struct EmfPlusHeaderComment {
    std::uint32_t type, size, commentSize, signature;
    std::uint16_t plusType, plusFlags;
    std::uint32_t plusSize, plusDataSize, version, deviceFlags;
    std::int32_t logicalDpiX, logicalDpiY;
};
static_assert(sizeof(EmfPlusHeaderComment) == 44);

template <class Record>
std::optional<Record> parseRecord(std::span<const std::byte> bytes, std::uint32_t type) {
    Record record;
    if (bytes.size() < sizeof record) return std::nullopt;
    std::memcpy(&record, bytes.data(), sizeof record);
    if (record.type != type || record.size < sizeof record || record.size > bytes.size()) return std::nullopt;
    return record;
}

float resolution(std::int32_t pixels, std::int32_t millimetres) {
    return static_cast<float>(pixels) * 25.4f / static_cast<float>(millimetres);
}

std::optional<std::int32_t> toPixels(std::int64_t hundredthsOfMillimetre, float dpi) {
    const double pixels = std::floor(static_cast<double>(hundredthsOfMillimetre) / 2540 * dpi + 0.5);
    if (std::abs(pixels) > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(pixels);
}

}  // namespace

std::optional<EmfHeaderRecord> parseEmfHeaderRecord(std::span<const std::byte> bytes) {
    const auto header = parseRecord<EmfHeaderRecord>(bytes, kHeaderRecord);
    if (!header || header->signature != kEmfSignature) return std::nullopt;
    if (header->fileSize < header->size || header->fileSize > bytes.size()) return std::nullopt;
    return header;
}

std::optional<MetafileHeader> describeMetafile(std::span<const std::byte> bytes) {
    const auto emf = parseEmfHeaderRecord(bytes);
    if (!emf || !emf->hasReferenceDevice()) return std::nullopt;

    const MetafileHeader::Frame& frame = emf->frame;
    const float dpiX = resolution(emf->devicePixels.width, emf->deviceMillimetres.width);
    const float dpiY = resolution(emf->devicePixels.height, emf->deviceMillimetres.height);
    const auto x = toPixels(frame.left, dpiX);
    const auto y = toPixels(frame.top, dpiY);
    const auto width = toPixels(std::int64_t{frame.right} - frame.left, dpiX);
    const auto height = toPixels(std::int64_t{frame.bottom} - frame.top, dpiY);
    if (!x || !y || !width || !height) return std::nullopt;
    MetafileHeader header{MetafileHeader::Type::Emf, frame, *x, *y, *width, *height, dpiX, dpiY, 0, 0};

    const auto plus = parseRecord<EmfPlusHeaderComment>(bytes.subspan(emf->size), kCommentRecord);
    if (plus && plus->signature == kEmfPlusSignature && plus->plusType == kEmfPlusHeader) {
        header.type =
            plus->plusFlags & kDualFlag ? MetafileHeader::Type::EmfPlusDual : MetafileHeader::Type::EmfPlusOnly;
        header.logicalDpiX = plus->logicalDpiX;
        header.logicalDpiY = plus->logicalDpiY;
    }
    return header;
}

}  // namespace vorn::platform
