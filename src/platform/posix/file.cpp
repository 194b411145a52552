#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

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

namespace {

struct FileDescriptor {
    ~FileDescriptor() {
        if (number >= 0) close(number);
    }
    int release() { return std::exchange(number, -1); }

    int number;
};

}  // namespace

File createNewFile(std::u16string_view path, std::u16string_view like) {
    constexpr mode_t kEveryone = 0666;  // less what the umask takes away
    FileDescriptor file{open(toNativePath(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kEveryone)};
    if (file.number < 0) return nullptr;
    struct stat model {};
    if (!like.empty() && lstat(toNativePath(like).c_str(), &model) == 0 && S_ISREG(model.st_mode)) {
        fchmod(file.number, model.st_mode & 07777);
    }
    File stream(fdopen(file.number, "wb"));
    if (stream) {
        file.release();
    } else {
        // What was made for the file goes with it.
        const int error = errno;
        unlink(toNativePath(path).c_str());
        errno = error;
    }
    return stream;
}

bool pathExists(std::u16string_view path) {
    std::error_code ignored;
    return std::filesystem::exists(toNativePath(path), ignored);
}

}  // namespace vorn::platform
