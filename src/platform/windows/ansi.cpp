#include <windows.h>

#include "platform/text.h"
#include "platform/windows/wide.h"

namespace vorn::platform {
namespace {

std::u16string decode(std::string_view text, UINT codePage, DWORD flags) {
    std::wstring wide(text.size(), L'\0');  // No code page makes more units than it has bytes.
    const int size = static_cast<int>(text.size());
    wide.resize(MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), size));
    return fromWide(wide);
}

// A character that the code page lacks becomes '?', not a look-alike.
std::string encode(std::u16string_view text, UINT codePage) {
    const std::wstring wide = toWide(text);
    // UTF-8 takes neither the flag nor a default character, and has no need of them.
    const bool exact = codePage != CP_UTF8;
    const auto convert = [&](char* to, int capacity) {
        return WideCharToMultiByte(codePage, exact ? WC_NO_BEST_FIT_CHARS : 0, wide.data(),
                                   static_cast<int>(wide.size()), to, capacity, exact ? "?" : nullptr, nullptr);
    };
    std::string result(convert(nullptr, 0), '\0');
    convert(result.data(), static_cast<int>(result.size()));
    return result;
}

}  // namespace

std::string toAnsi(std::u16string_view text) { return encode(text, GetACP()); }

std::u16string fromAnsi(std::string_view text) { return decode(text, CP_ACP, 0); }

std::u16string fromCodePage(std::string_view text, unsigned codePage) {
    static_assert(kSystemCodePage == CP_ACP);
    return decode(text, codePage, MB_ERR_INVALID_CHARS);
}

}  // namespace vorn::platform
