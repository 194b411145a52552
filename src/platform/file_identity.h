// Which file a name leads to, however it leads there: through a symbolic or a hard link, "." or "..".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::platform {

struct FileIdentity {
    std::uint64_t volume, file;

    bool operator==(const FileIdentity&) const = default;
};

// Nothing when there is no such file, or it cannot be looked at.
std::optional<FileIdentity> identifyFile(std::u16string_view path);

// The full name of the file or folder that `path` leads to, with no link, "." or ".." left in it. Nothing when there is
// no such file, or it cannot be looked at.
std::optional<std::u16string> finalPath(std::u16string_view path);

}  // namespace vorn::platform
