// What the text of a hyperlink stands for. Paths are Windows paths.
#pragma once

#include <vorn/codes.h>

#include <string>
#include <string_view>

namespace vorn {

struct LinkTarget {
    std::u16string text;          // A URL when `IsUrlTarget` says so, and otherwise a path.
    bool isRelativeFile = false;  // Was named from the document's folder, and is to be named from the PDF's.
};

// Turns a file URL into its path, and puts the hyperlink base or the document's folder before a relative name. A
// share, however it is written, is a path only where shared files may be launched, and otherwise a file URL.
LinkTarget ResolveLinkTarget(std::u16string_view target, std::u16string_view hyperlinkBase,
                             std::u16string_view documentPath);

bool IsUrlTarget(std::u16string_view target);
bool IsRelativeFileTarget(std::u16string_view target);
// Such a target is written without escapes.
bool IsIPv6LiteralTarget(VornDocType docType, std::u16string_view target);

// Begins with two separators, either '\' or '/': names a server, or a device through which one may be reached.
bool MayReachAnotherMachine(std::u16string_view path);

// False for a link into the table of contents of a file, unless a file on this machine has that whole name. Only
// such a link is looked up, and never one that may reach another machine.
bool PassesFragmentTest(std::u16string_view path);

enum class EscapeMode { Uri, SpaceAndPercent };

// Escapes that the bytes already hold stay as they are.
std::string PercentEscape(std::string_view bytes, EscapeMode mode);

}  // namespace vorn
