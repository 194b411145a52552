#include "structure/navigation/link_target.h"

#include <algorithm>
#include <vector>

#include "platform/feature_switch.h"
#include "platform/file.h"
#include "platform/text.h"
#include "platform/windows_path.h"

namespace vorn {
namespace {

constexpr std::u16string_view kLaunchSharedFilesSwitch = u"4179073";
constexpr std::size_t kMaxRelativeTargetLength = 256;
constexpr std::u16string_view kUrlPrefixes[] = {u"www.",   u"http:",  u"mailto:",     u"https:",
                                                u"ftp:",   u"news:",  u"telnet:",     u"wais:",
                                                u"notes:", u"score:", u"javascript:", u"gopher:"};

constexpr bool isSeparator(char16_t c) { return c == u'\\' || c == u'/'; }
constexpr bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Unicode's white space and the byte-order mark, any of which a reader or the system may drop before it takes a path.
constexpr bool isWhiteSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u0085' || c == u'\u00A0' || c == u'\u1680' ||
           (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028' || c == u'\u2029' || c == u'\u202F' || c == u'\u205F' ||
           c == u'\u3000' || c == u'\uFEFF';
}

// Where the system would take the text to end.
std::u16string_view untilNul(std::u16string_view text) { return text.substr(0, text.find(u'\0')); }

std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The system hands a path after one of these to the file system as it stands, so a drive there is that drive.
constexpr std::u16string_view kVerbatimPrefixes[] = {uR"(\\?\)", uR"(\??\)"};

std::optional<std::u16string_view> verbatimRest(std::u16string_view path) {
    for (const std::u16string_view prefix : kVerbatimPrefixes) {
        if (path.starts_with(prefix)) return path.substr(prefix.size());
    }
    return std::nullopt;
}

// Between separators of either kind, the empty ones included.
std::vector<std::u16string_view> componentsOf(std::u16string_view path) {
    std::vector<std::u16string_view> components;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find_first_of(uR"(\/)", start), path.size());
        components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

// The system trims trailing dots and spaces from some of these, which may leave a ".." that it does not resolve.
bool isOddDots(std::u16string_view component) {
    return component.find_first_not_of(u". ") == std::u16string_view::npos && component.find(u'.') != component.npos &&
           component != u"." && component != u"..";
}

// As the system opens it: separators are backslashes, empty and "." components go, and a ".." takes the component
// before it away. A ".." at a drive's root is dropped, while before a relative path's first component it stays.
std::u16string canonicalized(std::u16string_view path) {
    const bool hasDrive = platform::hasDrive(path);
    const bool rooted = hasDrive && path.size() > 2 && isSeparator(path[2]);
    const std::size_t rootLength = rooted ? 3 : hasDrive ? 2 : 0;
    std::vector<std::u16string_view> kept;
    for (const std::u16string_view component : componentsOf(path.substr(rootLength))) {
        if (component.empty() || component == u".") continue;
        if (component != u"..") {
            kept.push_back(component);
        } else if (!kept.empty() && kept.back() != u"..") {
            kept.pop_back();
        } else if (!rooted) {
            kept.push_back(component);
        }
    }
    std::u16string result(path.substr(0, hasDrive ? 2 : 0));
    if (rooted) result += u'\\';
    for (std::size_t index = 0; index < kept.size(); ++index) {
        result.append(index > 0 ? u"\\" : u"").append(kept[index]);
    }
    if (!kept.empty() && isSeparator(path.back())) result += u'\\';
    return result;
}

// \\?\, \\.\ and \??\, once separators are backslashes, begin a path in the system's namespace of devices.
bool isDevicePath(std::u16string_view path) {
    if (path.size() < 4 || path[0] != u'\\' || path[3] != u'\\') return false;
    return (path[1] == u'\\' && (path[2] == u'?' || path[2] == u'.')) || (path[1] == u'?' && path[2] == u'?');
}

// A path as the document has it written, or as a reader in some code page reads it.
enum class Form { Written, Read };

// Nothing resolves what follows a verbatim prefix, so it must be canonical as it stands: on a drive, with no "." or
// "..". Written there, a solidus names a file that the system and a reader would find apart; a reading makes one only
// of a character within a component, and so on the same drive for each of them.
bool isVerbatimLocal(std::u16string_view rest, Form form) {
    return rest.size() > 2 && isLetter(rest[0]) && rest.substr(1, 2) == uR"(:\)" &&
           (form == Form::Read || rest.find(u'/') == rest.npos) &&
           std::ranges::none_of(componentsOf(rest),
                                [](std::u16string_view c) { return c == u"." || c == u".." || isOddDots(c); });
}

// The system or a reader takes the path for one on this machine: on a drive or relative, with no ".." above a root that
// a reader might take to the root of all shares, and not a URL, which goes to whatever handles its scheme. Written, a
// root is the current drive of whoever launches the link. A relative link is resolved from the PDF's folder, so a
// separator that a code page reads into its first character takes the reader no farther than the root of the PDF's
// drive; two separators, or a device's prefix however its separators read, lead to another machine.
bool isLocal(std::u16string_view path, Form form) {
    path = trimmed(path);
    if (const auto rest = verbatimRest(path)) return isVerbatimLocal(*rest, form);
    const bool startsAtRoot = !path.empty() && isSeparator(path[0]);
    if (IsUrlTarget(path) || (startsAtRoot && form == Form::Written)) return false;
    std::u16string start(path.substr(0, 4));
    std::ranges::replace(start, u'/', u'\\');
    if (start.starts_with(uR"(\\)") || isDevicePath(start)) return false;
    const bool hasDrive = platform::hasDrive(path);
    std::size_t depth = 0;
    for (const std::u16string_view component : componentsOf(path.substr(hasDrive ? 2 : 0))) {
        if (isOddDots(component) || (component == u".." && (hasDrive || startsAtRoot) && depth == 0)) return false;
        if (component == u"..") {
            depth -= depth > 0;
        } else if (!component.empty() && component != u".") {
            ++depth;
        }
    }
    return true;
}

// Begins with two separators or in the namespace of devices: names no file within a folder.
bool namesServerOrDevice(std::u16string_view target) {
    target = trimmed(target);
    return (target.size() >= 2 && isSeparator(target[0]) && isSeparator(target[1])) || target.starts_with(uR"(\??\)");
}

// The redirector through which the device namespace reaches a share.
constexpr std::u16string_view kShareDevices[] = {uR"(UNC\)", uR"(GLOBALROOT\Device\Mup\)"};

// The \\server\share\... form of a path that may reach another machine, where it can be written so.
std::optional<std::u16string> sharePath(std::u16string_view path) {
    std::u16string share(trimmed(path));
    std::ranges::replace(share, u'/', u'\\');
    if (isDevicePath(share)) {
        const std::u16string_view device = std::u16string_view(share).substr(4);
        const auto redirector = std::ranges::find_if(
            kShareDevices, [&](std::u16string_view name) { return platform::startsWithIgnoringCase(device, name); });
        if (redirector == std::end(kShareDevices)) return std::nullopt;
        share.replace(0, 4 + redirector->size(), uR"(\\)");
    }
    // A third separator leaves the server unnamed, and the system's reading of it unknown.
    if (share.size() < 3 || !share.starts_with(uR"(\\)") || share[2] == u'\\' || isDevicePath(share)) {
        return std::nullopt;
    }
    return share;
}

// Unless shared files may be launched, a share is named by its file URL, which a reader opens only when asked to.
std::optional<LinkTarget> resolveWhereItLeads(LinkTarget resolved) {
    if (IsUrlTarget(resolved.text)) return resolved;
    if (std::optional<std::u16string> local = KnownLocalPath(resolved.text)) {
        resolved.text = std::move(*local);
        return resolved;
    }
    std::optional<std::u16string> share = sharePath(resolved.text);
    if (IsFeatureEnabled(kLaunchSharedFilesSwitch, FeatureDefault::Off)) {
        if (share) resolved.text = std::move(*share);
        return resolved;
    }
    if (!share) return std::nullopt;
    std::ranges::replace(*share, u'\\', u'/');
    return LinkTarget{u"file:" + *share};
}

std::u16string joinToBase(std::u16string_view base, std::u16string_view target) {
    const char16_t separator = IsUrlTarget(base) ? u'/' : u'\\';
    std::u16string joined(base);
    if (!target.starts_with(separator)) joined += separator;
    return joined.append(target);
}

// "www.example.org" has the looks of a file name, too.
bool isBareFileName(std::u16string_view target) {
    return platform::isFileSpec(target) && platform::isRelativePath(target) && !IsUrlTarget(target);
}

std::optional<std::u16string> pathBeside(std::u16string_view documentPath, std::u16string_view escapedName) {
    const auto path = platform::appendPath(platform::removeFileSpec(documentPath), platform::unescapeUrl(escapedName));
    return path ? platform::canonicalizePath(*path) : std::nullopt;
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Judges the first byte of `rest`.
bool needsEscape(std::string_view rest, EscapeMode mode) {
    constexpr std::string_view kUnsafeInUri = R"("<>[\]^`{}~)";
    const auto byte = static_cast<unsigned char>(rest[0]);
    if (byte == '%') return rest.size() < 3 || !isHexDigit(rest[1]) || !isHexDigit(rest[2]);
    if (mode == EscapeMode::SpaceAndPercent) return byte == ' ';
    return byte <= ' ' || byte >= 0x7F || kUnsafeInUri.find(rest[0]) != std::string_view::npos;
}

// The steps as the document writes them, before it is known where the path leads.
LinkTarget resolveAsWritten(std::u16string_view target, std::u16string_view hyperlinkBase,
                            std::u16string_view documentPath) {
    if (platform::isFileUrl(target)) return {platform::pathFromFileUrl(target).value_or(std::u16string(target))};
    if (namesServerOrDevice(target)) return {std::u16string(target)};
    if (!hyperlinkBase.empty() && IsRelativeFileTarget(target)) return {joinToBase(hyperlinkBase, target)};
    if (isBareFileName(target)) {
        // Office names a document on a web server by its URL.
        if (platform::isUrl(documentPath))
            return {joinToBase(documentPath.substr(0, documentPath.rfind(u'/')), target)};
        // A share reached through the device namespace is named as a share, so that its server stays the server.
        const std::u16string document = sharePath(documentPath).value_or(std::u16string(documentPath));
        if (auto path = pathBeside(document, target)) return {std::move(*path), true};
    }
    return {std::u16string(target)};
}

}  // namespace

std::optional<LinkTarget> ResolveLinkTarget(std::u16string_view target, std::u16string_view hyperlinkBase,
                                            std::u16string_view documentPath) {
    return resolveWhereItLeads(resolveAsWritten(untilNul(target), untilNul(hyperlinkBase), untilNul(documentPath)));
}

bool IsUrlTarget(std::u16string_view target) {
    return platform::isUrl(target) || std::ranges::any_of(kUrlPrefixes, [&](std::u16string_view prefix) {
               return platform::startsWithIgnoringCase(target, prefix);
           });
}

bool IsRelativeFileTarget(std::u16string_view target) {
    return !IsUrlTarget(target) && target.size() <= kMaxRelativeTargetLength && !platform::isUncPath(target) &&
           !platform::hasDrive(target);
}

bool IsIPv6LiteralTarget(VornDocType docType, std::u16string_view target) {
    return docType == VornDocType::Excel && target.find(u"http://[") != std::u16string_view::npos;
}

std::optional<std::u16string> KnownLocalPath(std::u16string_view path) {
    path = trimmed(path);
    const bool asItStands = verbatimRest(path) || (!path.empty() && isSeparator(path[0]));
    std::u16string written = asItStands ? std::u16string(path) : canonicalized(path);
    const auto readsLocal = [](std::u16string_view reading) { return isLocal(reading, Form::Read); };
    if (!isLocal(written, Form::Written) || !std::ranges::all_of(platform::bestFitReadings(written), readsLocal)) {
        return std::nullopt;
    }
    return written;
}

bool PassesFragmentTest(std::u16string_view path) {
    const std::size_t fragment = path.rfind(u'#');
    if (fragment == std::u16string_view::npos || !platform::startsWithIgnoringCase(path.substr(fragment), u"#_Toc")) {
        return true;
    }
    // Asking would have the system look the file up on the server, and hand it the user's credentials.
    return KnownLocalPath(path) && platform::pathExists(path);
}

std::string PercentEscape(std::string_view bytes, EscapeMode mode) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string escaped;
    for (std::string_view rest = bytes; !rest.empty(); rest.remove_prefix(1)) {
        const auto byte = static_cast<unsigned char>(rest[0]);
        if (needsEscape(rest, mode)) {
            escaped += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
        } else {
            escaped += rest[0];
        }
    }
    return escaped;
}

}  // namespace vorn
