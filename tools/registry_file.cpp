#include "tools/registry_file.h"

#include <charconv>
#include <cstring>
#include <optional>

#include "platform/text.h"

namespace tool {
namespace {

namespace platform = vorn::platform;
using platform::Hive;
using platform::RegistryValue;

std::string toUtf8Text(std::span<const std::byte> file) {
    std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (!bytes.starts_with("\xFF\xFE")) return std::string(bytes);

    std::u16string wide(bytes.size() / 2 - 1, u'\0');
    std::memcpy(wide.data(), bytes.data() + 2, wide.size() * 2);
    return platform::toUtf8(wide);
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Takes what comes before the separator, and the separator, off the front of `text`.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view front = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found) text.remove_prefix(prefix.size());
    return found;
}

class Parser {
public:
    explicit Parser(std::string_view text) : fRest(text) {}

    std::vector<RegistryEntry> parse() {
        std::vector<RegistryEntry> entries;
        while (!fRest.empty()) {
            std::string line(nextLine());
            if (line.empty() || line.front() == ';' || isHeading(line)) continue;
            if (line.front() == '[') {
                openKey(line);
                continue;
            }
            while (line.ends_with('\\') && !fRest.empty()) line.replace(line.size() - 1, 1, nextLine());
            entries.push_back(readEntry(line));
        }
        return entries;
    }

private:
    [[noreturn]] void fail(const std::string& cause) const {
        throw RegistryFileError("line " + std::to_string(fLine) + ": " + cause);
    }

    std::string_view nextLine() {
        ++fLine;
        return trimmed(takeUntil(fRest, '\n'));
    }

    static bool isHeading(std::string_view line) {
        return line == "Windows Registry Editor Version 5.00" || line == "REGEDIT4";
    }

    void openKey(std::string_view line) {
        if (!line.ends_with(']')) fail("the key lacks its closing bracket");
        std::string_view path = line.substr(1, line.size() - 2);
        const std::u16string hive = platform::lowerAscii(platform::fromUtf8(takeUntil(path, '\\')));
        if (hive == u"hkey_local_machine" || hive == u"hklm") {
            fHive = Hive::LocalMachine;
        } else if (hive == u"hkey_current_user" || hive == u"hkcu") {
            fHive = Hive::CurrentUser;
        } else {
            fail("expected a key under HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER");
        }
        fKey = platform::fromUtf8(path);
    }

    RegistryEntry readEntry(std::string_view line) const {
        std::u16string name = takePrefix(line, "@") ? u"" : takeQuoted(line);
        line = trimmed(line);
        if (!takePrefix(line, "=")) fail("expected = after the name");
        if (!fHive) fail("the value stands before any key");
        return {*fHive, fKey, std::move(name), readValue(trimmed(line))};
    }

    RegistryValue readValue(std::string_view text) const {
        if (takePrefix(text, "dword:")) return RegistryValue::ofDword(hexNumber<std::uint32_t>(text));
        if (takePrefix(text, "hex:")) return {RegistryValue::Type::Binary, hexBytes(text)};
        if (takePrefix(text, "hex(")) {
            const RegistryValue::Type type{hexNumber<std::uint32_t>(takeUntil(text, ')'))};
            if (!takePrefix(text, ":")) fail("expected : after the type");
            return {type, hexBytes(text)};
        }
        if (!text.starts_with('"')) fail("expected a quoted text, dword: or hex:");
        const std::u16string value = takeQuoted(text);
        if (!text.empty()) fail("unexpected text after the value");
        return RegistryValue::ofText(value);
    }

    std::u16string takeQuoted(std::string_view& text) const {
        if (!takePrefix(text, "\"")) fail("expected a key in brackets or a name in quotes");
        std::string unquoted;
        while (!takePrefix(text, "\"")) {
            if (text.starts_with("\\\\") || text.starts_with("\\\"")) text.remove_prefix(1);
            if (text.empty()) fail("the text lacks its closing quote");
            unquoted += text.front();
            text.remove_prefix(1);
        }
        return platform::fromUtf8(unquoted);
    }

    template <class Number>
    Number hexNumber(std::string_view digits) const {
        Number number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
        if (error != std::errc() || end != digits.data() + digits.size()) fail("expected a hexadecimal number");
        return number;
    }

    std::vector<std::byte> hexBytes(std::string_view list) const {
        std::vector<std::byte> bytes;
        while (!list.empty()) bytes.push_back(std::byte{hexNumber<std::uint8_t>(trimmed(takeUntil(list, ',')))});
        return bytes;
    }

    std::string_view fRest;
    int fLine = 0;
    std::optional<Hive> fHive;
    std::u16string fKey;
};

}  // namespace

std::vector<RegistryEntry> parseRegistryFile(std::span<const std::byte> file) {
    return Parser(toUtf8Text(file)).parse();
}

}  // namespace tool
