/*
 * Answers questions about paths and URLs by handing a null-terminated wide copy of the text to the
 * shell's path functions and turning the outcome back into UTF-16. Functions that edit in place
 * work on a copy of their own. Those that fill a fixed buffer give nothing when the call fails.
 */
#include "platform/windows_path.h"

#include <shlwapi.h>

#include "platform/windows/wide.h"

namespace vorn::platform {

static_assert(kMaxPathLength + 1 == MAX_PATH);

bool isUncPath(std::u16string_view path) { return PathIsUNCW(toWide(path).c_str()); }

bool isRelativePath(std::u16string_view path) { return PathIsRelativeW(toWide(path).c_str()); }

bool isFileSpec(std::u16string_view path) { return PathIsFileSpecW(toWide(path).c_str()); }

std::u16string removeFileSpec(std::u16string_view path) {
    std::wstring buffer = toWide(path);
    // The shell shortens the text by writing a terminator and leaves the string's size alone, so
    // the result is read up to the first null.
    PathRemoveFileSpecW(buffer.data());
    return fromWide(buffer.c_str());
}

std::optional<std::u16string> canonicalizePath(std::u16string_view path) {
    wchar_t result[MAX_PATH + 1] = {};
    // The call takes no buffer size, so the length is checked first: 259 characters pass, 260 give
    // nothing.
    if (path.size() > kMaxPathLength || !PathCanonicalizeW(result, toWide(path).c_str())) return std::nullopt;
    return fromWide(result);
}

std::optional<std::u16string> appendPath(std::u16string_view folder, std::u16string_view more) {
    if (folder.size() > kMaxPathLength || more.size() > kMaxPathLength) return std::nullopt;
    wchar_t result[MAX_PATH + 1] = {};
    // `copy` writes no terminator; the zeroed buffer supplies it.
    toWide(folder).copy(result, kMaxPathLength);
    if (!PathAppendW(result, toWide(more).c_str())) return std::nullopt;
    return fromWide(result);
}

bool isUrl(std::u16string_view text) { return PathIsURLW(toWide(text).c_str()); }

bool isFileUrl(std::u16string_view text) { return UrlIsW(toWide(text).c_str(), URLIS_FILEURL); }

std::optional<std::u16string> pathFromFileUrl(std::u16string_view url) {
    wchar_t result[MAX_PATH] = {};
    DWORD capacity = MAX_PATH;
    if (PathCreateFromUrlW(toWide(url).c_str(), result, &capacity, 0) != S_OK) return std::nullopt;
    return fromWide(result);
}

std::u16string unescapeUrl(std::u16string_view url) {
    std::wstring buffer = toWide(url);
    UrlUnescapeW(buffer.data(), nullptr, nullptr, URL_UNESCAPE_INPLACE | URL_DONT_UNESCAPE_EXTRA_INFO);
    return fromWide(buffer.c_str());
}

}  // namespace vorn::platform
