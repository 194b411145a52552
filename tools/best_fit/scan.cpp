// Writes the table of best fits that src/platform/best_fit_table.h holds, as this system's conversions give them: run
// it with make_table.sh. It stops with a message where a code page would break what the table takes for granted.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every code page that Windows gives as a locale's ANSI or OEM one, the double-byte ones being both.
constexpr unsigned kWindowsCodePages[] = {437,  720,  737,  775,  850,  852,  855,  857,  858, 860, 861,
                                          862,  863,  864,  865,  866,  869,  874,  932,  936, 949, 950,
                                          1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

// What the link verdict reads: letters, digits, what a URL scheme may hold besides them, path punctuation and white
// space. A question mark is left out: it is also what a code page writes for each character that it lacks.
bool isRead(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
           std::wstring_view(L"+-./:\\ \t\n\v\f\r\x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000\xFEFF").find(c) !=
               std::wstring_view::npos ||
           (c >= 0x2000 && c <= 0x200A);
}

[[noreturn]] void fail(const char* what, unsigned codePage, unsigned character) {
    std::fprintf(stderr, "scan: %s in code page %u at U+%04X\n", what, codePage, character);
    std::exit(1);
}

// The units that the character becomes once it is written in the code page with its best fit and read back.
std::wstring roundTrip(const std::wstring& text, unsigned codePage, bool& defaulted) {
    char bytes[16];
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes, sizeof bytes,
                                         nullptr, &usedDefault);
    wchar_t back[16];
    const int units = MultiByteToWideChar(codePage, 0, bytes, size, back, 16);
    defaulted = usedDefault;
    return std::wstring(back, units);
}

std::string literal(wchar_t fit) {
    switch (fit) {
        case L'\\': return R"(u'\\')";
        case L'\t': return R"(u'\t')";
        case L'\n': return R"(u'\n')";
        case L'\v': return R"(u'\v')";
        case L'\f': return R"(u'\f')";
        case L'\r': return R"(u'\r')";
    }
    char text[16];
    std::snprintf(text, sizeof text, fit < 0x80 ? "u'%c'" : "u'\\u%04X'", static_cast<unsigned>(fit));
    return text;
}

}  // namespace

int main() {
    std::vector<unsigned> codePages, lacking;
    for (const unsigned codePage : kWindowsCodePages)
        (IsValidCodePage(codePage) ? codePages : lacking).push_back(codePage);

    // By character and fit, the code pages that make it.
    std::map<std::pair<wchar_t, wchar_t>, std::vector<unsigned>> fits;
    for (const unsigned codePage : codePages) {
        CPINFO info;
        if (!GetCPInfo(codePage, &info) || info.DefaultChar[0] != '?') fail("another default character", codePage, 0);
        for (unsigned code = 0; code <= 0xFFFF; ++code) {
            if (code >= 0xD800 && code <= 0xDFFF) continue;
            bool defaulted = false;
            const std::wstring back = roundTrip(std::wstring(1, static_cast<wchar_t>(code)), codePage, defaulted);
            if (back.size() != 1) fail("not one character back", codePage, code);
            if (back[0] == code) continue;
            if (code < 0x80) fail("ASCII changes", codePage, code);
            if (defaulted) {
                if (back[0] != L'?') fail("a default other than '?'", codePage, code);
            } else if (back[0] == L'?') {
                fail("a fit to '?'", codePage, code);
            } else if (isRead(back[0])) {
                fits[{static_cast<wchar_t>(code), back[0]}].push_back(codePage);
            }
        }
        // Beyond the plane there are no fits: each half of the pair is lacking.
        for (unsigned code = 0x10000; code <= 0x10FFFF; code += 0x3F) {
            const unsigned offset = code - 0x10000;
            const std::wstring pair{static_cast<wchar_t>(0xD800 + (offset >> 10)),
                                    static_cast<wchar_t>(0xDC00 + (offset & 0x3FF))};
            bool defaulted = false;
            if (roundTrip(pair, codePage, defaulted).find_first_not_of(L'?') != std::wstring::npos) {
                fail("a fit beyond the plane", codePage, code);
            }
        }
    }

    std::printf("// Made by tools/best_fit/make_table.sh from the system's own conversions; do not edit.\n");
    std::printf("#pragma once\n\n#include <cstdint>\n#include <initializer_list>\n\n");
    std::printf("namespace vorn::platform::best_fit {\n\n");
    std::printf("// The ANSI and OEM code pages of Windows whose fits were measured, each by its bit.");
    if (!lacking.empty()) {
        std::printf(" Not measured, for the system that made the table has none:");
        for (const unsigned codePage : lacking) std::printf(" %u", codePage);
        std::printf(".");
    }
    std::printf("\ninline constexpr unsigned kCodePages[] = {");
    for (std::size_t index = 0; index < codePages.size(); ++index)
        std::printf("%s%u", index ? ", " : "", codePages[index]);
    std::printf("};\n\n");
    std::printf(
        "consteval std::uint32_t in(std::initializer_list<unsigned> codePages) {\n"
        "    std::uint32_t bits = 0;\n"
        "    for (const unsigned codePage : codePages) {\n"
        "        unsigned bit = 0;\n"
        "        while (kCodePages[bit] != codePage) ++bit;  // Past the end for a code page not measured.\n"
        "        bits |= std::uint32_t{1} << bit;\n"
        "    }\n"
        "    return bits;\n"
        "}\n\n");
    std::printf("// A character that the code pages lack, and the one that their readers take for it.\n");
    std::printf("struct Fit {\n    char16_t character, fit;\n    std::uint32_t codePages;\n};\n\n");
    std::printf("// Each fit into a character that a path's or URL's reading turns on, by character.\n");
    std::printf("inline constexpr Fit kFits[] = {\n");
    for (const auto& [fit, pages] : fits) {
        std::printf("    {u'\\u%04X', %s, in({", static_cast<unsigned>(fit.first), literal(fit.second).c_str());
        for (std::size_t index = 0; index < pages.size(); ++index) std::printf("%s%u", index ? ", " : "", pages[index]);
        std::printf("})},\n");
    }
    std::printf("};\n\n}  // namespace vorn::platform::best_fit\n");
    for (const unsigned codePage : lacking) std::fprintf(stderr, "scan: the system has no code page %u\n", codePage);
}
