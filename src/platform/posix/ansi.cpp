#include <iconv.h>

#include <algorithm>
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

// The characters that the system's best fit turns into path punctuation, in each code page whose readers are judged;
// as Windows' own conversions give them, scanned over the whole Basic Multilingual Plane.
struct LookAlike {
    unsigned codePage;
    char16_t character, fit;
};
constexpr LookAlike kLookAlikes[] = {
    {1252, u'\u0589', u':'},  {1252, u'\u2044', u'/'}, {1252, u'\u2215', u'/'}, {1252, u'\u2216', u'\\'},
    {1252, u'\u2236', u':'},  {1252, u'\uFF0E', u'.'}, {1252, u'\uFF0F', u'/'}, {1252, u'\uFF1A', u':'},
    {1252, u'\uFF3C', u'\\'}, {932, u'\u00A5', u'\\'}, {949, u'\u20A9', u'\\'},
};
constexpr unsigned kReaderCodePages[] = {1252, 932, 949};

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

std::vector<std::u16string> bestFitReadings(std::u16string_view text) {
    std::vector<std::u16string> readings;
    for (const unsigned codePage : kReaderCodePages) {
        std::u16string reading(text);
        for (const auto& [from, character, fit] : kLookAlikes) {
            if (from == codePage) std::ranges::replace(reading, character, fit);
        }
        if (reading != text) readings.push_back(std::move(reading));
    }
    return readings;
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
