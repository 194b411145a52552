#include <iconv.h>

#include <memory>

#include "platform/text.h"

namespace vorn::platform {
namespace {

// Windows-1252 is Latin-1 but for these 32 characters.
constexpr unsigned kFirstOwn = 0x80;
constexpr std::u16string_view kOwnCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kOwnCharacters.size() == 32);

constexpr bool isLatin1(unsigned code) { return code < kFirstOwn || (code >= 0xA0 && code <= 0xFF); }

char encode(char16_t unit) {
    if (isLatin1(unit)) return static_cast<char>(unit);
    const std::size_t index = kOwnCharacters.find(unit);
    return index == kOwnCharacters.npos ? '?' : static_cast<char>(kFirstOwn + index);
}

}  // namespace

std::string toAnsi(std::u16string_view text) {
    std::string result;
    for (const char16_t unit : text) result += encode(unit);
    return result;
}

std::u16string fromAnsi(std::string_view text) {
    std::u16string result;
    for (const unsigned char byte : text) result += isLatin1(byte) ? char16_t{byte} : kOwnCharacters[byte - kFirstOwn];
    return result;
}

std::u16string fromCodePage(std::string_view text, unsigned codePage) {
    constexpr unsigned kWestern = 1252, kMacintosh = 10000;
    if (codePage == kSystemCodePage || codePage == kWestern) return fromAnsi(text);

    const std::string name = codePage == kMacintosh ? "MACINTOSH" : "CP" + std::to_string(codePage);
    const iconv_t converter = iconv_open("UTF-8", name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};
    const std::unique_ptr<void, int (*)(iconv_t)> owner(converter, iconv_close);

    std::string source(text), utf8(4 * text.size(), '\0');
    char *from = source.data(), *to = utf8.data();
    std::size_t left = source.size(), room = utf8.size();
    if (iconv(converter, &from, &left, &to, &room) == static_cast<std::size_t>(-1)) return {};
    iconv(converter, nullptr, nullptr, &to, &room);  // Some hold a letter back, in case an accent follows.
    return fromUtf8({utf8.data(), to});
}

}  // namespace vorn::platform
