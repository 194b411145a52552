#include "platform/file.h"

#include <shlwapi.h>

#include "platform/text.h"
#include "platform/windows/wide.h"

namespace vorn::platform {

std::filesystem::path toNativePath(std::u16string_view path) { return toWide(path); }

std::u16string fromNativePath(const std::filesystem::path& path) {
    return fromWide(std::filesystem::path(path).make_preferred().native());
}

File openFile(std::u16string_view path, const char* mode) {
    return File(_wfopen(toWide(path).c_str(), toWide(fromUtf8(mode)).c_str()));
}

bool pathExists(std::u16string_view path) { return PathFileExistsW(toWide(path).c_str()); }

}  // namespace vorn::platform
