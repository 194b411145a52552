#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/interruption_state.h"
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

File openFile(std::u16string_view path, const char* mode) { return openSystemFile(toNativePath(path), mode); }

File openSystemFile(const std::filesystem::path& path, const char* mode) {
    return File(std::fopen(path.c_str(), mode));
}

int writeAll(std::FILE* file, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() ? 0 : errno;
}

namespace {

struct FileDescriptor {
    ~FileDescriptor() {
        if (number >= 0) close(number);
    }
    int release() { return std::exchange(number, -1); }

    int number;
};

}  // namespace

Folder Folder::open(const std::filesystem::path& path) {
    // Only a handle to name things by: the folder need not be readable, as it need not be to make a file in it.
    return Folder(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

Folder::~Folder() {
    if (*this) close(static_cast<int>(fHandle));
}

File Folder::createNewFile(const std::filesystem::path& name, const std::filesystem::path& like) const {
    constexpr mode_t kEveryone = 0666;  // less what the umask takes away
    const int folder = static_cast<int>(fHandle);
    FileDescriptor file{openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kEveryone)};
    if (file.number < 0) return nullptr;
    struct stat model {};
    if (!like.empty() && fstatat(folder, like.c_str(), &model, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(model.st_mode)) {
        fchmod(file.number, model.st_mode & 07777);
    }
    File stream(fdopen(file.number, "wb"));
    if (stream) {
        file.release();
    } else {
        // What was made for the file goes with it.
        const int error = errno;
        unlinkat(folder, name.c_str(), 0);
        errno = error;
    }
    return stream;
}

std::optional<File> Folder::openAgain(const std::filesystem::path& name, const FileIdentity& seen) const {
    const int folder = static_cast<int>(fHandle);
    struct stat status {};
    const auto isSeen = [&] { return FileIdentity{status.st_dev, status.st_ino} == seen; };
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !isSeen()) return std::nullopt;
    // Neither made nor cut short, should a file of its own have taken the name meanwhile.
    FileDescriptor file{openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC)};
    if (file.number < 0) {
        if (errno == ELOOP || errno == ENOENT || errno == EISDIR) return std::nullopt;
        return File();
    }
    if (fstat(file.number, &status) != 0 || !isSeen()) return std::nullopt;
    File stream(fdopen(file.number, "wb"));
    if (stream) file.release();
    return stream;
}

bool Folder::rename(const std::filesystem::path& from, const std::filesystem::path& to) const {
    const int folder = static_cast<int>(fHandle);
    return renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

bool Folder::remove(const std::filesystem::path& name) const { return removeFromFolder({fHandle, name.c_str()}); }

bool removeFromFolder(const Removal& removal) noexcept {
    return unlinkat(static_cast<int>(removal.folder), removal.name, 0) == 0;
}

namespace {

// The largest number of links that the system follows in one path.
constexpr int kMaxLinks = 40;

// Whether `folder`, with no link left in it, is where the system lists the program's descriptors: that of the process,
// or of one of its threads.
bool listsOwnDescriptors(const std::string& folder) {
    const std::string process = "/proc/" + std::to_string(getpid());
    if (folder == process + "/fd") return true;
    const std::string tasks = process + "/task/";
    if (!folder.starts_with(tasks) || !folder.ends_with("/fd")) return false;
    const std::string_view task = std::string_view(folder).substr(tasks.size(), folder.size() - tasks.size() - 3);
    return !task.empty() && std::ranges::all_of(task, [](char c) { return c >= '0' && c <= '9'; });
}

// As the list spells it, with no leading zero.
std::optional<int> descriptorNumber(const std::string& name) {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || end != name.data() + name.size() || (name.size() > 1 && name.front() == '0'))
        return std::nullopt;
    return number;
}

// Where links lead from `path` until a name in the program's list of descriptors: links are read one at a time, so
// that those in that list, which lead to the file rather than name it, are not followed.
std::optional<int> namedDescriptorNumber(std::filesystem::path path) {
    for (int links = 0; links <= kMaxLinks; ++links) {
        const std::filesystem::path name = path.filename();
        if (name.empty() || name == "." || name == "..") return std::nullopt;
        const std::filesystem::path parent = std::filesystem::absolute(path).parent_path();
        const std::unique_ptr<char, decltype(&free)> folder(realpath(parent.c_str(), nullptr), &free);
        if (!folder) return std::nullopt;
        if (listsOwnDescriptors(folder.get())) return descriptorNumber(name.native());
        const std::filesystem::path resolved = std::filesystem::path(folder.get()) / name;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(resolved.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        path = std::filesystem::path(folder.get()) / target;
    }
    return std::nullopt;
}

}  // namespace

std::optional<NamedDescriptor> NamedDescriptor::find(const std::filesystem::path& path) {
    const std::optional<int> number = namedDescriptorNumber(path);
    if (!number) return std::nullopt;
    // One that closes as the program starts another is the program's own, as it cannot have been given.
    const int flags = fcntl(*number, F_GETFD), access = fcntl(*number, F_GETFL) & O_ACCMODE;
    if (flags < 0 || flags & FD_CLOEXEC || access == O_RDONLY) {
        errno = EBADF;
        return NamedDescriptor(kNone);
    }
    const int held = fcntl(*number, F_DUPFD_CLOEXEC, 0);
    return NamedDescriptor(held < 0 ? kNone : held);
}

NamedDescriptor::~NamedDescriptor() {
    if (*this) close(static_cast<int>(fHandle));
}

File NamedDescriptor::openForWriting() const {
    FileDescriptor file{fcntl(static_cast<int>(fHandle), F_DUPFD_CLOEXEC, 0)};
    if (file.number < 0) return nullptr;
    // "w" cuts nothing short where the descriptor is already open.
    File stream(fdopen(file.number, "wb"));
    if (stream) file.release();
    return stream;
}

SystemName systemNameOf(const std::filesystem::path& path) { return {path}; }

bool pathExists(std::u16string_view path) {
    std::error_code ignored;
    return std::filesystem::exists(toNativePath(path), ignored);
}

}  // namespace vorn::platform
