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

}  // namespace vorn::platform
