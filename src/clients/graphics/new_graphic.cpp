#include "clients/graphics/new_graphic.h"

namespace vorn {

CTORLGraphicGroup TORLNewGraphicGroup::NewGroup(std::uint32_t number, std::uint64_t word2, std::uint64_t word3,
                                                std::uint64_t word4, std::uint64_t word5, std::uint64_t word6) {
    return kMake<CTORLGraphicGroup, &Procs::NewGroup>(0, word2, number, word3, word4, word5, word6, nullptr);
}

CTORLGraphicGroup TORLNewGraphicGroup::NewGroup(std::uint64_t word1, std::uint32_t number, std::uint64_t word2) {
    return NewGroup({}, word1, number, word2);
}

CTORLGraphicGroup TORLNewGraphicGroup::NewGroup(const VUSKContainerBaseGeneric& handle, std::uint64_t word1,
                                                std::uint32_t number, std::uint64_t word2) {
    return kMake<CTORLGraphicGroup, &Procs::NewGroup>(word1, word2, number, 0, 0, 0, 0, handle);
}

}  // namespace vorn
