#include "platform/file_identity.h"

#include <windows.h>

#include <memory>

#include "platform/windows/file_errors.h"
#include "platform/windows/wide.h"

namespace vorn::platform {
namespace {

using OpenFileHandle = OwnedFileHandle;

// Null when the file cannot be opened. It is opened for no access at all, which no sharing mode stands against, and
// may be a folder.
OpenFileHandle openForQuestions(const std::filesystem::path& path) {
    constexpr DWORD kAnySharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE file =
        CreateFileW(path.c_str(), 0, kAnySharing, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    return OpenFileHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

}  // namespace

namespace {

std::optional<FileIdentity> identityByHandle(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(file, &information)) return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber,
                        std::uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow};
}

}  // namespace

std::optional<FileIdentity> identityOf(HANDLE file) {
    FILE_ATTRIBUTE_TAG_INFO tag;
    if (!GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag) ||
        tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return std::nullopt;
    return identityByHandle(file);
}

std::optional<FileIdentity> identifyFile(const std::filesystem::path& path) {
    const OpenFileHandle file = openForQuestions(path);
    if (!file) return std::nullopt;
    return identityByHandle(file.get());
}

HeldFile HeldFile::open(const std::filesystem::path& path) {
    OpenFileHandle file = openForQuestions(path);
    const auto identity = file ? identityByHandle(file.get()) : std::nullopt;
    if (!identity) return {};
    return HeldFile(reinterpret_cast<std::intptr_t>(file.release()), *identity);
}

HeldFile::~HeldFile() {
    if (*this) CloseHandle(reinterpret_cast<HANDLE>(fHandle));
}

std::optional<std::filesystem::path> finalPath(const std::filesystem::path& path) {
    const OpenFileHandle file = openForQuestions(path);
    if (!file) return std::nullopt;
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file.get(), name.data(), static_cast<DWORD>(name.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) return std::nullopt;
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(length);
    }
    // The prefix that lifts the length limit, which the engine's other paths go without.
    constexpr std::wstring_view kLongPrefix = L"\\\\?\\", kLongUncPrefix = L"\\\\?\\UNC\\";
    if (name.starts_with(kLongUncPrefix)) return L"\\\\" + name.substr(kLongUncPrefix.size());
    if (name.starts_with(kLongPrefix)) return name.substr(kLongPrefix.size());
    return name;
}

}  // namespace vorn::platform
