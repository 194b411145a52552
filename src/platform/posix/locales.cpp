#include "platform/locales.h"

#include <algorithm>

namespace vorn::platform {

bool isRightToLeftLocale(std::uint32_t lcid) {
    // Languages written from right to left wherever they are spoken, by their primary language identifier.
    constexpr std::uint32_t kLanguages[] = {
        0x01,  // Arabic
        0x0D,  // Hebrew
        0x20,  // Urdu
        0x29,  // Persian
        0x3D,  // Yiddish
        0x5A,  // Syriac
        0x63,  // Pashto
        0x65,  // Divehi
        0x80,  // Uyghur
        0x8C,  // Dari
        0x92,  // Central Kurdish
    };
    // The locales in Arabic script of languages that have several scripts.
    constexpr std::uint32_t kLocales[] = {
        0x0846, 0x7C46,          // Punjabi
        0x0059, 0x0859, 0x7C59,  // Sindhi
        0x0060, 0x0460,          // Kashmiri
    };
    constexpr std::uint32_t kPrimaryLanguageMask = 0x3FF;
    constexpr std::uint32_t kLanguageMask = 0xFFFF;
    return std::ranges::count(kLanguages, lcid & kPrimaryLanguageMask) > 0 ||
           std::ranges::count(kLocales, lcid & kLanguageMask) > 0;
}

}  // namespace vorn::platform
