/*
 * Parses job options with the object library's parser, passing it a callback for each text in
 * parentheses. The callback makes typed binary data of it: Unicode text becomes hexadecimal
 * digits, other text keeps its bytes apart from parentheses.
 */
#include "standins/suite/setmoor/job_options.h"

#include <cstdio>

namespace setmoor {
namespace {

std::string escaped(std::string_view text) {
    std::string bytes;
    // "a(b)" becomes a\050b\051, so no bare parenthesis is left inside the text.
    for (const char& c : text) bytes += c == '(' ? "\\050" : c == ')' ? "\\051" : std::string_view(&c, 1);
    return bytes;
}

// With its byte-order mark, so that no first character can be taken for one.
std::string hexadecimal(std::u16string_view text) {
    std::string digits = "FEFF";
    for (const char16_t unit : text) {
        char group[5];
        // Four digits and the terminating zero fill the group exactly; U+00E9 alone gives
        // FEFF00E9.
        std::snprintf(group, sizeof group, "%04X", unsigned{unit});
        digits += group;
    }
    return digits;
}

nub::ValueRef textSetting(const std::string& utf8) {
    const nub::ValueRef plain = nub::plainText(utf8);
    if (const auto* unicode = vusk::cast<nub::UnicodeString>(plain.get())) {
        return vusk::make<nub::BinData>(nub::TypedBytes{"JoboptionsUnicodeString", hexadecimal(unicode->value)});
    }
    return vusk::make<nub::BinData>(nub::TypedBytes{"JoboptionsString", escaped(utf8)});
}

}  // namespace

nub::Parsed parseJobOptions(std::string_view text) {
    nub::Parsed parsed = nub::parse(text, textSetting);
    // A failed parse skips this test and keeps its own line and problem.
    if (parsed.value && !vusk::cast<nub::Dict>(parsed.value.get()))
        return {{}, 1, "expected a dictionary, between '<' and '>'"};
    return parsed;
}

}  // namespace setmoor
