#include "platform/process.h"

#include <shlobj.h>

#include <memory>

#include "platform/module.h"
#include "platform/windows/wide.h"

namespace vorn::platform {
namespace {

// What a call wrote into a path buffer, given its answer: the length, or the size that it would have needed.
std::u16string folderFrom(const wchar_t (&buffer)[MAX_PATH + 1], DWORD length) {
    return length <= MAX_PATH ? fromWide({buffer, length}) : u"";
}

std::u16string systemFolder() {
    wchar_t buffer[MAX_PATH + 1];
    return folderFrom(buffer, GetSystemDirectoryW(buffer, MAX_PATH + 1));
}

}  // namespace

std::u16string executablePath() { return modulePathOf(GetModuleHandleW(nullptr)); }

void poseAs(std::u16string) {}

std::u16string commandLine() { return fromWide(GetCommandLineW()); }

std::u16string temporaryFolder() {
    wchar_t buffer[MAX_PATH + 1];
    return folderFrom(buffer, GetTempPathW(MAX_PATH + 1, buffer));
}

// The shell is loaded for this one call only.
std::u16string lowIntegrityDataFolder() {
    const std::u16string system = systemFolder();
    if (system.empty()) return {};
    const Module shell = Module::load(system + u"\\Shell32.dll");
    const auto getKnownFolder = shell.symbol<decltype(SHGetKnownFolderPath)>("SHGetKnownFolderPath");
    if (!getKnownFolder) return {};

    wchar_t* path = nullptr;
    const HRESULT result = getKnownFolder(FOLDERID_LocalAppDataLow, 0, nullptr, &path);
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owner(path, CoTaskMemFree);
    return SUCCEEDED(result) ? fromWide(path) : u"";
}

void writeToDebugger(const std::u16string& text) { OutputDebugStringW(toWide(text).c_str()); }

}  // namespace vorn::platform
