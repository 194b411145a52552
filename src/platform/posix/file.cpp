#include "platform/file.h"

#include <algorithm>

#include "platform/text.h"

namespace vorn::platform {

std::filesystem::path toNativePath(std::u16string_view path) {
    std::string native = toUtf8(path);
    std::ranges::replace(native, '\\', '/');
    return native;
}

std::u16string fromNativePath(const std::filesystem::path& path) {
    std::u16string text = fromUtf8(path.native());
    std::ranges::replace(text, u'/', u'\\');
    return text;
}

File openFile(std::u16string_view path, const char* mode) { return File(std::fopen(toNativePath(path).c_str(), mode)); }

bool pathExists(std::u16string_view path) {
    std::error_code ignored;
    return std::filesystem::exists(toNativePath(path), ignored);
}

}  // namespace vorn::platform
