// What the files and the folders of the Windows side share.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "platform/file_identity.h"

namespace vorn::platform {

struct CloseFileHandle {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedFileHandle = std::unique_ptr<void, CloseFileHandle>;

// The errno value for a failure of the system's with files.
int errnoOf(DWORD error);

// Of the file that the handle stands for; nothing for a link, which is not what it leads to, or when it cannot be
// asked.
std::optional<FileIdentity> identityOf(HANDLE file);

}  // namespace vorn::platform
