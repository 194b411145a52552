#include "clients/graphics/opi.h"

namespace vorn {
namespace {

TORLRect toFloats(const TORLNewOPI::IntRect& rect) {
    return {static_cast<float>(rect[0]), static_cast<float>(rect[1]), static_cast<float>(rect[2]),
            static_cast<float>(rect[3])};
}

}  // namespace

CTORLOPI TORLNewOPI::NewOPI(std::uint32_t number1, const IntRect& rect1, const IntRect& rect2, std::uint64_t word1,
                            bool flag, std::uint64_t word2, std::uint32_t number2, std::uint32_t number3) {
    const TORLRect first = toFloats(rect1);
    const TORLRect second = toFloats(rect2);
    return kMake<CTORLOPI, &_t_TORLNewOPIInterface::NewOPI>(number1, &first, &second, word1, flag, word2, number2,
                                                            number3);
}

}  // namespace vorn
