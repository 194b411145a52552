#include "clients/graphics/color_options.h"

#include <memory>

namespace vorn {

inline namespace VUSK_NT_NMT {

bool TORL_CCO_keys::Initialize() {
    static constexpr std::size_t kInterningOrder[] = {4,  5,  6,  7,  8,  0,  1,  2,  3,  9,  10, 11, 12, 13,
                                                      14, 15, 16, 18, 19, 20, 17, 21, 22, 23, 24, 25, 26, 27};
    static_assert(std::size(kInterningOrder) == kTORLCCOKeyTexts.size());
    for (const std::size_t index : kInterningOrder) fKeys[index] = kTORLCCOKeyTexts[index];
    return true;
}

void TORL_CCO_keys::Terminate() { fKeys.fill({}); }

// An empty atom is made in each one's place, so that no destructor calls the library.
void TORL_CCO_keys::Abandon() {
    for (CVUSKStringAtom& key : fKeys) std::construct_at(&key);
}

}  // namespace VUSK_NT_NMT

void SetDICProfilePolicyNibble(const CHOVDictionary& options, std::uint32_t index, std::uint32_t value) {
    constexpr HOVValue kNibble = 0xF;
    if (index > 3) return;
    const CVUSKStringAtom& key = TORL_CCO_keys::get(TORLCCOKey::DICProfilePolicy);
    const std::uint32_t shift = 4 * index;
    options.SetValue(key, (options.GetValue(key) & ~(kNibble << shift)) | ((value & kNibble) << shift));
}

void PreserveDICMYKValues(const CHOVDictionary& options) {
    // Below this bit the option is a plain switch; with it, a mask of colour families.
    constexpr std::int64_t kIsMask = 0x100;
    constexpr std::int64_t kAllFamilies = 0xF;
    constexpr std::int64_t kCMYK = 4;

    const CVUSKStringAtom& key = TORL_CCO_keys::get(TORLCCOKey::DisableSameCsColorConv);
    auto value = static_cast<std::int64_t>(options.GetValue(key));
    if (value < kIsMask) value = kIsMask | (value == 0 ? 0 : kAllFamilies);
    options.SetValue(key, static_cast<HOVValue>(value | kCMYK));
}

}  // namespace vorn
