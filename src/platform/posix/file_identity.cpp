#include "platform/file_identity.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <memory>

#include "platform/file.h"

namespace vorn::platform {

std::optional<FileIdentity> identifyFile(std::u16string_view path) {
    struct stat status {};
    if (stat(toNativePath(path).c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

std::optional<std::u16string> finalPath(std::u16string_view path) {
    const std::unique_ptr<char, decltype(&free)> resolved(realpath(toNativePath(path).c_str(), nullptr), &free);
    if (!resolved) return std::nullopt;
    return fromNativePath(resolved.get());
}

}  // namespace vorn::platform
