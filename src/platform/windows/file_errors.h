// What the files and the folders of the Windows side share.
#pragma once

#include <windows.h>

#include <memory>

namespace vorn::platform {

struct CloseFileHandle {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedFileHandle = std::unique_ptr<void, CloseFileHandle>;

// The errno value for a failure of the system's with files.
int errnoOf(DWORD error);

}  // namespace vorn::platform
