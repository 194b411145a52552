#include "platform/locales.h"

#include <windows.h>

namespace vorn::platform {

bool isRightToLeftLocale(std::uint32_t lcid) {
    constexpr unsigned kRightToLeftBit = 123;
    LOCALESIGNATURE signature{};
    const int length = sizeof signature / sizeof(WCHAR);
    if (GetLocaleInfoW(lcid, LOCALE_FONTSIGNATURE, reinterpret_cast<WCHAR*>(&signature), length) == 0) return false;
    return signature.lsUsb[kRightToLeftBit / 32] >> (kRightToLeftBit % 32) & 1;
}

}  // namespace vorn::platform
