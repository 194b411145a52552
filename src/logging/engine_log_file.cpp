#include "logging/engine_log_file.h"

#include <ctime>

#include "platform/process.h"
#include "platform/registry.h"
#include "platform/windows_path.h"

namespace vorn {
namespace {

constexpr platform::RegistryKey kSettings{platform::Hive::CurrentUser,
                                          uR"(Software\Quennel\Lumbrel\Folvane\Orv\Global\Settings)"};

}  // namespace

std::uint32_t ReadEngineLogLevel(std::uint32_t whenUnset) {
    return kSettings.readDword(u"VornLogLevel").value_or(whenUnset);
}

std::u16string GetEngineLogDirectory() {
    const auto folder = kSettings.readText(u"VornLogPath");
    return folder && folder->size() <= platform::kMaxPathLength ? *folder : platform::temporaryFolder();
}

CEngineLog::CEngineLog() : fLevel(ReadEngineLogLevel(0)) {
    if (!enabled()) return;
    std::u16string folder = GetEngineLogDirectory();
    if (!folder.ends_with(u'\\')) folder += u'\\';
    fFile = platform::openFile(folder + u"VornEngine.log", "ab");
}

std::string CEngineLog::timestamp() {
    constexpr std::size_t kLengthWithoutNewline = 24;
    const std::time_t now = std::time(nullptr);
    const char* text = std::ctime(&now);
    return text ? std::string(text, kLengthWithoutNewline) : "";
}

void CEngineLog::writeLine(const std::string& message) {
    const std::scoped_lock guard(fLock);
    if (!fFile) return;
    const std::string line = timestamp() + ' ' + message + "\r\n";
    std::fwrite(line.data(), 1, line.size(), fFile.get());
    std::fflush(fFile.get());
}

}  // namespace vorn
