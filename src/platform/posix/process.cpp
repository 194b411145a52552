#include "platform/process.h"

#include <algorithm>
#include <cstdlib>

#include "platform/file.h"
#include "platform/text.h"

namespace vorn::platform {
namespace {

std::u16string gPosedName;

std::filesystem::path folderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

}  // namespace

std::u16string executablePath() {
    std::error_code ignored;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return fromNativePath(gPosedName.empty() ? path : path.replace_filename(gPosedName));
}

void poseAs(std::u16string fileName) { gPosedName = std::move(fileName); }

std::u16string commandLine() {
    const auto bytes = readFile(u"/proc/self/cmdline");
    if (!bytes || bytes->empty()) return {};
    // Each argument ends with a NUL.
    std::u16string line = fromUtf8({reinterpret_cast<const char*>(bytes->data()), bytes->size() - 1});
    std::ranges::replace(line, u'\0', u' ');
    return line;
}

std::u16string temporaryFolder() {
    std::error_code ignored;
    return fromNativePath(std::filesystem::temp_directory_path(ignored));
}

std::u16string lowIntegrityDataFolder() {
    if (const auto state = folderFromEnvironment("XDG_STATE_HOME"); !state.empty()) return fromNativePath(state);
    if (const auto home = folderFromEnvironment("HOME"); !home.empty()) return fromNativePath(home / ".local/state");
    return {};
}

void writeToDebugger(const std::u16string&) {}

}  // namespace vorn::platform
