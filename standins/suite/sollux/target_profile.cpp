#include "standins/suite/sollux/target_profile.h"

#include <charconv>
#include <stdexcept>

#include "platform/text.h"
#include "standins/suite/sollux/port_settings.h"
#include "standins/suite/vusk/registry.h"
#include "standins/suite/zyn/profile.h"

namespace sollux {
namespace {

unsigned numberOf(std::string_view digits, int base) {
    unsigned number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    return number;
}

std::string unescaped(std::string_view bytes) {
    std::string text;
    for (; !bytes.empty(); bytes.remove_prefix(1)) {
        const bool isParenthesis = bytes.starts_with("\\050") || bytes.starts_with("\\051");
        text += isParenthesis ? static_cast<char>(numberOf(bytes.substr(1, 3), 8)) : bytes.front();
        if (isParenthesis) bytes.remove_prefix(3);
    }
    return text;
}

// Four digits for each unit, of which the first is the byte-order mark.
std::string fromHexadecimal(std::string_view digits) {
    std::u16string text;
    for (std::size_t at = 4; at < digits.size(); at += 4)
        text += static_cast<char16_t>(numberOf(digits.substr(at, 4), 16));
    return vorn::platform::toUtf8(text);
}

// In UTF-8.
std::string textOf(const nub::Dict& settings, std::string_view key) {
    const auto* text = settings.find<nub::BinData>(key);
    if (!text) return std::string(wordOf(settings, key));
    const auto& [type, bytes] = text->value;
    return type == "JoboptionsUnicodeString" ? fromHexadecimal(bytes) : unescaped(bytes);
}

}  // namespace

void requireTargetProfile(const nub::Dict& settings) {
    const std::string_view strategy = wordOf(settings, "ColorConversionStrategy");
    if (strategy != "CMYK" && strategy != "sRGB") return;

    const bool isCmyk = strategy == "CMYK";
    const std::string key = isCmyk ? "CalCMYKProfile" : "sRGBProfile";
    const std::string name = textOf(settings, key);
    const zyn::Profile* profile = zyn::findProfile(name);
    if (profile && profile->componentCount() == (isCmyk ? 4 : 3)) return;

    const std::string cause = key + ": the colour profile \"" + name + "\" is not " +
                              (!profile ? "installed"
                               : isCmyk ? "for CMYK"
                                        : "for RGB");
    vusk::report(vusk::Severity::Failure, std::string(vusk::kAboutJobOptions) + cause);
    throw std::invalid_argument(cause);
}

}  // namespace sollux
