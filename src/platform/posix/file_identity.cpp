#include "platform/file_identity.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "platform/file.h"

namespace vorn::platform {

std::optional<FileIdentity> identifyFile(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

HeldFile HeldFile::open(const std::filesystem::path& path) {
    // Only a handle to ask by, which opens no pipe and no device.
    const int file = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    struct stat status {};
    if (file < 0) return {};
    if (fstat(file, &status) != 0) {
        close(file);
        return {};
    }
    return HeldFile(file, {status.st_dev, status.st_ino});
}

HeldFile::~HeldFile() {
    if (*this) close(static_cast<int>(fHandle));
}

std::optional<std::filesystem::path> finalPath(const std::filesystem::path& path) {
    const std::unique_ptr<char, decltype(&free)> resolved(realpath(path.c_str(), nullptr), &free);
    if (!resolved) return std::nullopt;
    return resolved.get();
}

}  // namespace vorn::platform
