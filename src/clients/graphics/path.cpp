#include "clients/graphics/path.h"

namespace vorn {
namespace {

struct Points {
    std::uint64_t count = 0;
    const void* points = nullptr;
    const std::uint32_t* entries = nullptr;
};

Points pointsOf(const TORLPointBuffer& buffer) {
    if (!buffer.hasPoints) return {};
    return {static_cast<std::uint64_t>(buffer.endOfEntries - buffer.firstEntry), buffer.points, buffer.firstEntry};
}

}  // namespace

CTORLPath TORLNewPath::NewPath(std::uint64_t count, const void* points, const std::uint32_t* entries,
                               std::uint8_t baseFlags, std::uint64_t word, bool flag4, bool flag8, bool flag2,
                               std::uint32_t number, const VUSKContainerBaseGeneric& handle) {
    const std::uint32_t flags = baseFlags | packFlags(false, flag2, flag4, flag8);
    return kMake<CTORLPath, &_t_TORLNewPathInterface::NewPath>(count, points, entries, word, flags, number, handle);
}

CTORLPath TORLNewPath::NewPathFromBuffer(const TORLPointBuffer& buffer, std::uint8_t baseFlags, std::uint64_t word,
                                         bool flag4, bool flag8, bool flag2, std::uint32_t number,
                                         const VUSKContainerBaseGeneric& handle) {
    const auto [count, points, entries] = pointsOf(buffer);
    return NewPath(count, points, entries, baseFlags, word, flag4, flag8, flag2, number, handle);
}

CTORLPath TORLNewPath::NewTextPath(const VUSKContainerBaseGeneric& text, std::uint32_t textNumber,
                                   std::uint64_t firstWord, std::uint64_t secondWord, bool flag4, bool flag2,
                                   std::uint32_t number, const VUSKContainerBaseGeneric& handle) {
    return kMake<CTORLPath, &_t_TORLNewPathInterface::NewTextPath>(text, textNumber, firstWord, secondWord,
                                                                   packFlags(false, flag2, flag4), number, handle);
}

CTORLDevicePath TORLNewDevicePath::NewPathPointsFromBuffer(const TORLPointBuffer& buffer, std::uint32_t number,
                                                           std::uint64_t firstWord, std::uint64_t secondWord,
                                                           std::uint32_t secondNumber, std::uint32_t thirdNumber) {
    const auto [count, points, entries] = pointsOf(buffer);
    return NewPathPoints(count, points, entries, number, firstWord, secondWord, secondNumber, thirdNumber);
}

}  // namespace vorn
