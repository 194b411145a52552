// What the text of a hyperlink stands for. Paths are Windows paths.
#pragma once

#include <vorn/codes.h>

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

struct LinkTarget {
    std::u16string text;          // A URL when `IsUrlTarget` says so, and otherwise a path.
    bool isRelativeFile = false;  // Was named from the document's folder, and is to be named from the PDF's.
};

// Turns a file URL into its path, and puts the hyperlink base or the document's folder before a relative name. A path
// that may reach another machine stays a path only where shared files may be launched; otherwise a share becomes its
// file URL, and any other such path gives nothing, for no link.
std::optional<LinkTarget> ResolveLinkTarget(std::u16string_view target, std::u16string_view hyperlinkBase,
                                            std::u16string_view documentPath);

bool IsUrlTarget(std::u16string_view target);
bool IsRelativeFileTarget(std::u16string_view target);
// Such a target is written without escapes.
bool IsIPv6LiteralTarget(VornDocType docType, std::u16string_view target);

// The path as a Launch action writes it, where the system and every reader take it for one on this machine: once white
// space is trimmed, separators are backslashes and "." and ".." are resolved as the system resolves them, it is on a
// drive or relative, and no code page's best fit of it leads to a share, a device or a URL (one that begins a relative
// path with a single separator stays on the drive that the PDF is read from). Nothing for every other path, which may
// reach another machine however it is spelt: a share, a device through which one is reached, the root of a current
// drive that may lie on one, a URL, or a ".." above a root that a reader may take up to the root of all shares.
std::optional<std::u16string> KnownLocalPath(std::u16string_view path);

// False for a link into the table of contents of a file, unless a file on this machine has that whole name. Only
// such a link is looked up, and only where its path is known to be local.
bool PassesFragmentTest(std::u16string_view path);

enum class EscapeMode { Uri, SpaceAndPercent };

// Escapes that the bytes already hold stay as they are.
std::string PercentEscape(std::string_view bytes, EscapeMode mode);

}  // namespace vorn
