// Windows paths and URLs as text, with the shell's rules on every system. Nothing here touches a disk.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::platform {

// The longest path that the shell makes. A function whose result would be longer gives nothing.
inline constexpr std::size_t kMaxPathLength = 259;

// Begins with two backslashes.
bool isUncPath(std::u16string_view path);
// Begins with neither a backslash nor a drive.
bool isRelativePath(std::u16string_view path);
// Holds neither ':' nor a backslash.
bool isFileSpec(std::u16string_view path);
constexpr bool hasDrive(std::u16string_view path) { return path.size() >= 2 && path[1] == u':'; }

// Drops the last component; a root stays whole.
std::u16string removeFileSpec(std::u16string_view path);
// Resolves the "." and ".." components between backslashes. Those between slashes may stay.
std::optional<std::u16string> canonicalizePath(std::u16string_view path);
// Joins with one backslash and canonicalizes. A `more` with a drive or a server of its own replaces the folder.
std::optional<std::u16string> appendPath(std::u16string_view folder, std::u16string_view more);

// Begins with a scheme of at least two characters and a colon.
bool isUrl(std::u16string_view text);
bool isFileUrl(std::u16string_view text);
// The local or UNC path that a file URL names.
std::optional<std::u16string> pathFromFileUrl(std::u16string_view url);
// Turns each %XX before the first '#' or '?' into the character U+00XX.
std::u16string unescapeUrl(std::u16string_view url);

}  // namespace vorn::platform
