#include "structure/navigation/link_target.h"

#include <algorithm>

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

// \\?\ and \\.\ begin a path of the device namespace, which names no server by itself.
bool isDevicePath(std::u16string_view path) {
    return path.size() >= 4 && (path[2] == u'?' || path[2] == u'.') && isSeparator(path[3]);
}

// The \\server\share\... form of a path that names a server, with either separator or through the device namespace.
std::optional<std::u16string> sharePath(std::u16string_view path) {
    if (!MayReachAnotherMachine(path)) return std::nullopt;
    std::u16string share(path);
    std::ranges::replace(share, u'/', u'\\');
    constexpr std::u16string_view kDeviceShare = uR"(UNC\)";
    if (isDevicePath(share) && platform::startsWithIgnoringCase(std::u16string_view(share).substr(4), kDeviceShare)) {
        share.erase(2, 2 + kDeviceShare.size());
    }
    if (share.size() < 3 || isSeparator(share[2]) || isDevicePath(share)) return std::nullopt;
    return share;
}

// Unless shared files may be launched, a share is named by its file URL, which a reader opens only when asked to.
std::u16string resolveShare(std::u16string share) {
    if (IsFeatureEnabled(kLaunchSharedFilesSwitch, FeatureDefault::Off)) return share;
    std::ranges::replace(share, u'\\', u'/');
    return u"file:" + share;
}

std::u16string resolveFileUrl(std::u16string_view url) {
    std::optional<std::u16string> path = platform::pathFromFileUrl(url);
    if (!path) return std::u16string(url);
    return platform::isUncPath(*path) ? resolveShare(std::move(*path)) : *path;
}

std::u16string resolvePath(std::u16string path) {
    std::optional<std::u16string> share = sharePath(path);
    return share ? resolveShare(std::move(*share)) : path;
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

}  // namespace

LinkTarget ResolveLinkTarget(std::u16string_view target, std::u16string_view hyperlinkBase,
                             std::u16string_view documentPath) {
    if (platform::isFileUrl(target)) return {resolveFileUrl(target)};
    if (MayReachAnotherMachine(target)) return {resolvePath(std::u16string(target))};
    if (!hyperlinkBase.empty() && IsRelativeFileTarget(target)) return {resolvePath(joinToBase(hyperlinkBase, target))};
    if (isBareFileName(target)) {
        // Office names a document on a web server by its URL.
        if (platform::isUrl(documentPath))
            return {joinToBase(documentPath.substr(0, documentPath.rfind(u'/')), target)};
        if (auto path = pathBeside(documentPath, target)) return {std::move(*path), true};
    }
    return {std::u16string(target)};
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

bool MayReachAnotherMachine(std::u16string_view path) {
    return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);
}

bool PassesFragmentTest(std::u16string_view path) {
    const std::size_t fragment = path.rfind(u'#');
    if (fragment == std::u16string_view::npos || !platform::startsWithIgnoringCase(path.substr(fragment), u"#_Toc")) {
        return true;
    }
    // Asking would have the system look the file up on the server, and hand it the user's credentials.
    return !MayReachAnotherMachine(path) && platform::pathExists(path);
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
