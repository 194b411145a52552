#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/file.h"
#include "platform/interruption_state.h"
#include "platform/windows/file_errors.h"
#include "platform/windows/wide.h"

namespace vorn::platform {
namespace {

// A handle of the system's, with errno set from the system's error when there is none.
OwnedFileHandle ownedOrErrno(HANDLE handle) {
    if (handle != INVALID_HANDLE_VALUE) return OwnedFileHandle(handle);
    errno = errnoOf(GetLastError());
    return nullptr;
}

constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens or makes `name` relative to the folder that `folder` holds, wherever that is now. Allocates nothing.
OwnedFileHandle openInFolder(std::intptr_t folder, const wchar_t* name, ACCESS_MASK access, ULONG sharing,
                             ULONG disposition, ULONG options) {
    const USHORT bytes = static_cast<USHORT>(wcslen(name) * sizeof(wchar_t));
    UNICODE_STRING relative{bytes, bytes, const_cast<wchar_t*>(name)};
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &relative, OBJ_CASE_INSENSITIVE, reinterpret_cast<HANDLE>(folder), nullptr);
    IO_STATUS_BLOCK status;
    HANDLE file = INVALID_HANDLE_VALUE;
    const NTSTATUS result =
        NtCreateFile(&file, access | SYNCHRONIZE, &attributes, &status, nullptr, FILE_ATTRIBUTE_NORMAL, sharing,
                     disposition, options | FILE_NON_DIRECTORY_FILE | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
    if (result < 0) {
        SetLastError(RtlNtStatusToDosError(result));
        file = INVALID_HANDLE_VALUE;
    }
    return ownedOrErrno(file);
}

// The C runtime's stream for the handle, which it then owns. Null, with errno set, when it cannot be had.
File streamOf(OwnedFileHandle file) {
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file.get()), _O_WRONLY | _O_BINARY);
    if (descriptor < 0) return nullptr;
    file.release();
    File stream(_fdopen(descriptor, "wb"));
    if (!stream) {
        _close(descriptor);
        errno = ENOMEM;
    }
    return stream;
}

}  // namespace

Folder Folder::open(const std::filesystem::path& path) {
    // What is done in it follows it, but Wine cannot rename in a folder that was moved, so it is not shared for that.
    OwnedFileHandle folder =
        ownedOrErrno(CreateFileW(path.c_str(), FILE_TRAVERSE | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information;
    if (!folder) return Folder();
    if (!GetFileInformationByHandle(folder.get(), &information) ||
        !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = ENOTDIR;
        return Folder();
    }
    return Folder(reinterpret_cast<std::intptr_t>(folder.release()));
}

Folder::~Folder() {
    if (*this) CloseHandle(reinterpret_cast<HANDLE>(fHandle));
}

// Windows keeps no permissions that a copy would carry over, so `like` is not asked. The file may be deleted while it
// is open, so that a handler of stop requests on another thread can take it away.
File Folder::createNewFile(const std::filesystem::path& name, const std::filesystem::path&) const {
    OwnedFileHandle file =
        openInFolder(fHandle, name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, FILE_CREATE, 0);
    if (!file) return nullptr;
    File stream = streamOf(std::move(file));
    // What was made for the file goes with it; it is shared for deletion, so this holds while it is open.
    if (!stream) {
        const int error = errno;
        remove(name);
        errno = error;
    }
    return stream;
}

std::optional<File> Folder::openAgain(const std::filesystem::path& name, const FileIdentity& seen) const {
    const wchar_t* wide = name.c_str();
    const auto isSeen = [&](const OwnedFileHandle& file) { return file && identityOf(file.get()) == seen; };
    // Looked at for no access first, which no sharing mode stands against.
    if (!isSeen(openInFolder(fHandle, wide, FILE_READ_ATTRIBUTES, kShareAll, FILE_OPEN, FILE_OPEN_REPARSE_POINT)))
        return std::nullopt;
    OwnedFileHandle file = openInFolder(fHandle, wide, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, FILE_OPEN,
                                        FILE_OPEN_REPARSE_POINT);
    if (!file) return errno == ENOENT ? std::nullopt : std::optional<File>(File());
    if (!isSeen(file)) return std::nullopt;
    return streamOf(std::move(file));
}

bool Folder::rename(const std::filesystem::path& from, const std::filesystem::path& to) const {
    const std::wstring& target = to.native();
    const OwnedFileHandle file =
        openInFolder(fHandle, from.c_str(), DELETE, kShareAll, FILE_OPEN, FILE_OPEN_REPARSE_POINT);
    if (!file) return false;
    // The new name is relative to the same folder, so it too is found through the handle. Wine takes that root only
    // from the system's own call, not from SetFileInformationByHandle.
    constexpr auto kFileRenameInformation = static_cast<FILE_INFORMATION_CLASS>(10);
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t));
    auto& info = *reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info.ReplaceIfExists = TRUE;
    info.RootDirectory = reinterpret_cast<HANDLE>(fHandle);
    info.FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    std::copy(target.begin(), target.end(), info.FileName);
    IO_STATUS_BLOCK status;
    const NTSTATUS result =
        NtSetInformationFile(file.get(), &status, &info, static_cast<ULONG>(buffer.size()), kFileRenameInformation);
    if (result >= 0) return true;
    errno = errnoOf(RtlNtStatusToDosError(result));
    return false;
}

bool Folder::remove(const std::filesystem::path& name) const { return removeFromFolder({fHandle, name.c_str()}); }

bool removeFromFolder(const Removal& removal) noexcept {
    return openInFolder(removal.folder, removal.name, DELETE, kShareAll, FILE_OPEN,
                        FILE_OPEN_REPARSE_POINT | FILE_DELETE_ON_CLOSE) != nullptr;
}

}  // namespace vorn::platform
