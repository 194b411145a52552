#include "platform/file_identity.h"

#include <sys/stat.h>

#include "platform/file.h"

namespace vorn::platform {

std::optional<FileIdentity> identifyFile(std::u16string_view path) {
    struct stat status {};
    if (stat(toNativePath(path).c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

}  // namespace vorn::platform
