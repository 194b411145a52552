#include "platform/file.h"

#include <fcntl.h>
#include <io.h>
#include <shlwapi.h>

#include <algorithm>
#include <cerrno>

#include "platform/text.h"
#include "platform/windows/file_errors.h"
#include "platform/windows/wide.h"

namespace vorn::platform {

std::filesystem::path toNativePath(std::u16string_view path) { return toWide(path); }

std::u16string fromNativePath(const std::filesystem::path& path) {
    return fromWide(std::filesystem::path(path).make_preferred().native());
}

File openFile(std::u16string_view path, const char* mode) { return openSystemFile(toWide(path), mode); }

File openSystemFile(const std::filesystem::path& path, const char* mode) {
    return File(_wfopen(path.c_str(), toWide(fromUtf8(mode)).c_str()));
}

int errnoOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return EEXIST;
        case ERROR_ACCESS_DENIED: return EACCES;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return ENOENT;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        default: return EIO;
    }
}

// Past the C runtime, whose errno may stand for what it made of a failure rather than for its cause: Wine's takes a
// write that the disk had room for only in part as an invalid argument.
int writeAll(std::FILE* file, std::string_view bytes) {
    if (std::fflush(file) != 0) return errno;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    while (!bytes.empty()) {
        const DWORD count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), MAXDWORD));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), count, &written, nullptr)) return errnoOf(GetLastError());
        bytes.remove_prefix(written);
    }
    return 0;
}

std::optional<NamedDescriptor> NamedDescriptor::find(const std::filesystem::path&) { return std::nullopt; }

NamedDescriptor::~NamedDescriptor() = default;

File NamedDescriptor::openForWriting() const {
    errno = EBADF;
    return nullptr;
}

SystemName systemNameOf(const std::filesystem::path& path) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return {path};
        if (length < full.size()) {
            full.resize(length);
            break;
        }
        full.resize(length);
    }
    // Win32's name for a device, which its paths lead to wherever they name it, as in C:\Docs\NUL.
    constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
    const bool isDevice = full.starts_with(kDevicePrefix);
    return {std::move(full), isDevice};
}

bool pathExists(std::u16string_view path) { return PathFileExistsW(toWide(path).c_str()); }

}  // namespace vorn::platform
