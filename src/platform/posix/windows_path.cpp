#include "platform/windows_path.h"

#include <algorithm>
#include <vector>

#include "platform/text.h"

namespace vorn::platform {
namespace {

constexpr auto npos = std::u16string_view::npos;
constexpr std::u16string_view kFileScheme = u"file:";

constexpr bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
constexpr bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool isSchemeCharacter(char16_t c) {
    return isLetter(c) || isDigit(c) || c == u'+' || c == u'-' || c == u'.';
}

std::optional<std::u16string> ifShortEnough(std::u16string path) {
    if (path.size() > kMaxPathLength) return std::nullopt;
    return path;
}

// The length of "\\", "\", "C:\" or "C:" at the start of the path.
std::size_t rootLength(std::u16string_view path) {
    if (isUncPath(path)) return 2;
    const std::size_t drive = hasDrive(path) ? 2 : 0;
    return drive + path.substr(drive).starts_with(u'\\');
}

std::optional<int> hexValue(char16_t c) {
    if (isDigit(c)) return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return std::nullopt;
}

std::u16string unescape(std::u16string_view text) {
    std::u16string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto high = text[i] == u'%' && i + 2 < text.size() ? hexValue(text[i + 1]) : std::nullopt;
        const auto low = high ? hexValue(text[i + 2]) : std::nullopt;
        if (high && low) {
            result += static_cast<char16_t>(*high * 16 + *low);
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::u16string untilNul(const std::u16string& text) { return text.c_str(); }

// URLs also spell a drive "C|".
bool startsWithUrlDrive(std::u16string_view text) {
    return text.size() >= 2 && isLetter(text[0]) && (text[1] == u':' || text[1] == u'|');
}

}  // namespace

bool isUncPath(std::u16string_view path) { return path.starts_with(uR"(\\)"); }

bool isRelativePath(std::u16string_view path) { return rootLength(path) == 0; }

bool isFileSpec(std::u16string_view path) { return path.find_first_of(u":\\") == npos; }

std::u16string removeFileSpec(std::u16string_view path) {
    std::size_t end = rootLength(path);
    for (std::size_t i = end; i < path.size(); ++i) {
        if (path[i] == u':') end = i + 1;  // Any colon counts as a drive's.
        if (path[i] == u'\\') end = i;
    }
    return std::u16string(path.substr(0, end));
}

std::optional<std::u16string> canonicalizePath(std::u16string_view path) {
    if (path.size() > kMaxPathLength) return std::nullopt;
    const std::size_t root = rootLength(path);
    std::u16string result(path.substr(0, root));

    std::vector<std::u16string_view> components;
    const std::size_t kept = isUncPath(path) ? 1 : 0;  // ".." never leaves the server.
    for (std::size_t start = root; start <= path.size();) {
        const std::size_t end = std::min(path.find(u'\\', start), path.size());
        const std::u16string_view component = path.substr(start, end - start);
        const bool leadsOutward = root == 0 && (components.empty() || components.back() == u"..");
        if (component == u".." && !leadsOutward) {
            if (components.size() > kept) components.pop_back();
        } else if (component != u".") {
            components.push_back(component);
        }
        start = end + 1;
    }

    for (std::size_t i = 0; i < components.size(); ++i) result.append(i > 0 ? u"\\" : u"").append(components[i]);
    if (result.empty() || (result.size() == 2 && hasDrive(result))) result += u'\\';
    return result;
}

std::optional<std::u16string> appendPath(std::u16string_view folder, std::u16string_view more) {
    if (!isUncPath(more)) more.remove_prefix(std::min(more.find_first_not_of(u'\\'), more.size()));
    if (folder.empty() || !isRelativePath(more)) return canonicalizePath(more);
    std::u16string joined(folder);
    if (!more.empty() && !joined.ends_with(u'\\')) joined += u'\\';
    return canonicalizePath(joined.append(more));
}

bool isUrl(std::u16string_view text) {
    const auto schemeEnd = std::ranges::find_if_not(text, isSchemeCharacter);
    return schemeEnd - text.begin() >= 2 && schemeEnd != text.end() && *schemeEnd == u':';
}

bool isFileUrl(std::u16string_view text) { return startsWithIgnoringCase(text, kFileScheme); }

std::optional<std::u16string> pathFromFileUrl(std::u16string_view url) {
    if (!isFileUrl(url)) return std::nullopt;
    std::u16string rest(url.substr(kFileScheme.size()));
    std::ranges::replace(rest, u'/', u'\\');
    const std::size_t slashes = std::min(rest.find_first_not_of(u'\\'), rest.size());
    rest.erase(0, slashes);

    constexpr std::u16string_view kThisMachine = u"localhost\\";
    const bool local = slashes == 2 && startsWithIgnoringCase(rest, kThisMachine);
    if (local) rest.erase(0, kThisMachine.size());

    if (slashes <= 4 && startsWithUrlDrive(rest)) {
        rest[1] = u':';
    } else if (!local) {
        rest.insert(0, slashes == 0 ? 0 : slashes == 1 || slashes == 3 ? 1 : 2, u'\\');
    }

    // The older forms, "file://" before a whole local or UNC path, hold that path as it is.
    if (slashes == 4 || (slashes == 2 && !local && hasDrive(rest))) return ifShortEnough(rest);
    return ifShortEnough(untilNul(unescape(rest)));
}

std::u16string unescapeUrl(std::u16string_view url) {
    const std::size_t extra = std::min(url.find_first_of(u"#?"), url.size());
    return untilNul(unescape(url.substr(0, extra)).append(url.substr(extra)));
}

}  // namespace vorn::platform
