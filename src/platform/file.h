// Files, named by Windows paths. Where the system separates with '/', either separator is taken for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_identity.h"

namespace vorn::platform {

std::filesystem::path toNativePath(std::u16string_view path);
// Separated by backslashes on every system, as the functions of windows_path.h expect.
std::u16string fromNativePath(const std::filesystem::path& path);

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Takes the modes of fopen. Null on failure.
File openFile(std::u16string_view path, const char* mode);
// The same, by the system's own name for the file, in bytes natively.
File openSystemFile(const std::filesystem::path& path, const char* mode);

// Both give 0, or the cause of the failure as the system gave it, as an errno value; closing writes what is left.
int writeAll(std::FILE* file, std::string_view bytes);
int closeFile(File& file);

// A folder, held from when it is opened: what is made, renamed or removed in it stays in it wherever it is moved, and
// nothing that is put at its name later is followed. Names in it are plain names, not paths. It and they are named as
// the system names them, in bytes natively, so that a name that is no text reaches the system as it was given.
class Folder {
public:
    // Follows the links that lead to it now. Empty, with errno set, when it cannot be opened.
    static Folder open(const std::filesystem::path& path);

    Folder() = default;
    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    ~Folder();

    explicit operator bool() const { return fHandle != kNone; }

    // A new file, open for writing. Null, with errno set, when anything is already at that name, a link included, so
    // that nothing there can be followed or reused. Where the system keeps permissions, it takes those of `like` when
    // that is a regular file itself, not a link to one.
    File createNewFile(const std::filesystem::path& name, const std::filesystem::path& like = {}) const;
    // Replaces whatever stands at `to`, a link included, and follows nothing. False, with errno set, on failure.
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
    bool remove(const std::filesystem::path& name) const;
    // The device or pipe that stands at `name`, opened for writing, while it is the one `seen`: a link there is not
    // followed, and the file is looked at again once it is open, as the name may have been given to another in between.
    // Nothing when anything else stands there, or nothing; a null file, with errno set, when it is that one but cannot
    // be opened, as when a stop request ends the wait for a pipe's other end.
    std::optional<File> openAgain(const std::filesystem::path& name, const FileIdentity& seen) const;

    // For a handler of stop requests, which may call nothing that allocates.
    std::intptr_t handle() const { return fHandle; }

private:
    static constexpr std::intptr_t kNone = -1;
    explicit Folder(std::intptr_t handle) : fHandle(handle) {}

    std::intptr_t fHandle = kNone;
};

// One of the program's own descriptors, as a path names it natively: /dev/stdout, /dev/fd/N, /proc/self/fd/N, or a
// link that leads to one of them. It is held from when it is found, and written to as it stands, at its offset, as the
// shell's > or >> left it, so that what comes before and after it there stays. No path names one under Windows.
class NamedDescriptor {
public:
    // Nothing when `path` names no descriptor. Empty, with errno set, when the one that it names was not given to the
    // program open for writing, so that nothing in its place, made by the program itself, is written to.
    static std::optional<NamedDescriptor> find(const std::filesystem::path& path);

    NamedDescriptor(NamedDescriptor&& other) noexcept;
    NamedDescriptor& operator=(NamedDescriptor&& other) noexcept;
    ~NamedDescriptor();

    explicit operator bool() const { return fHandle != kNone; }

    // Null, with errno set, on failure.
    File openForWriting() const;

private:
    static constexpr std::intptr_t kNone = -1;
    explicit NamedDescriptor(std::intptr_t handle) : fHandle(handle) {}

    std::intptr_t fHandle = kNone;
};

// What the system makes of a path where a program opens it. Under Windows that is the full path that Win32 makes of it:
// dots and spaces that end its last part are dropped, and a name that Win32 keeps for a device, as NUL or COM1.txt
// may be, is that device. Natively it is the path as it is.
struct SystemName {
    std::filesystem::path path;
    bool isDevice = false;  // where no folder holds it, and only its name leads to it
};
SystemName systemNameOf(const std::filesystem::path& path);

std::optional<std::vector<std::byte>> readFile(std::u16string_view path);

// True for a file or a folder.
bool pathExists(std::u16string_view path);

}  // namespace vorn::platform
