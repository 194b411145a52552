#include "clients/graphics/color_space.h"

namespace vorn {

CTORLColorSpace TORLNewColorSpace::NewBaseColorSpace(TORLColorFamily family, bool bit0, bool bit1, bool bit2, bool bit3,
                                                     bool bit4, bool bit5) {
    return kMake<CTORLColorSpace, &Procs::NewBaseColorSpace>(family, packFlags(bit0, bit1, bit2, bit3, bit4, bit5));
}

CTORLColorSpace TORLNewColorSpace::NewUcrBgColorSpace(std::uint32_t word, const VUSKContainerBaseGeneric& first,
                                                      const VUSKContainerBaseGeneric& second, bool bit2, bool bit3) {
    return kMake<CTORLColorSpace, &Procs::NewUcrBgColorSpace>(word, first, second, packFlags(false, false, bit2, bit3));
}

CTORLColorSpace TORLNewColorSpace::NewCalColorSpace(const CTORLColorProfile& profile, bool bit0, bool bit1, bool bit2,
                                                    bool bit3, bool bit4) {
    return kMake<CTORLColorSpace, &Procs::NewCalColorSpace>(profile, packFlags(bit0, bit1, bit2, bit3, bit4));
}

CTORLColorSpace TORLNewColorSpace::NewDeviceNColorSpace(std::uint64_t word, const VUSKContainerBaseGeneric& first,
                                                        const VUSKContainerBaseGeneric& second, bool flag) {
    return NewDeviceNColorSpace(word, first, second, {}, flag);
}

CTORLColorSpace TORLNewColorSpace::NewDeviceNColorSpace(std::uint64_t word, const VUSKContainerBaseGeneric& first,
                                                        const VUSKContainerBaseGeneric& second,
                                                        const VUSKContainerBaseGeneric& third, bool flag) {
    return kMake<CTORLColorSpace, &Procs::NewDeviceNColorSpace>(word, first, second, third, flag);
}

}  // namespace vorn
