#include "platform/file.h"

#include <fcntl.h>
#include <io.h>
#include <shlwapi.h>

#include <cerrno>
#include <memory>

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

namespace {

struct CloseFileHandle {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedFileHandle = std::unique_ptr<void, CloseFileHandle>;

int errnoOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return EEXIST;
        case ERROR_ACCESS_DENIED: return EACCES;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return ENOENT;
        case ERROR_DISK_FULL: return ENOSPC;
        default: return EIO;
    }
}

}  // namespace

// Windows keeps no permissions that a copy would carry over, so `like` is not asked. The file may be deleted while it
// is open, so that a handler of stop requests on another thread can take it away.
File createNewFile(std::u16string_view path, std::u16string_view) {
    OwnedFileHandle file(CreateFileW(toWide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                     CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        file.release();
        errno = errnoOf(GetLastError());
        return nullptr;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file.get()), _O_WRONLY | _O_BINARY);
    if (descriptor >= 0) file.release();
    File stream(descriptor >= 0 ? _fdopen(descriptor, "wb") : nullptr);
    if (!stream) {
        // What was made for the file goes with it; it is shared for deletion, so this holds while it is open.
        if (descriptor >= 0) _close(descriptor);
        DeleteFileW(toWide(path).c_str());
        errno = ENOMEM;
    }
    return stream;
}

bool pathExists(std::u16string_view path) { return PathFileExistsW(toWide(path).c_str()); }

}  // namespace vorn::platform
