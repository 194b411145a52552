/*
 * Works out which product the process belongs to by comparing its folder with install paths from
 * the registry, and derives the rest from that. DetectProductName does the comparing; ProductName
 * keeps its first answer, which picks the registry key in IsProtectedMode and a folder in
 * BuildLogFilePath. GetProcessLogName makes the name that the mask test and the log path are meant
 * to take. The kept values are function statics, so each is computed at its first call while other
 * threads wait.
 */
#include "logging/process_identity.h"

#include <algorithm>

#include "platform/registry.h"
#include "platform/text.h"
#include "platform/windows_path.h"

namespace vorn::LumbLogManager {
namespace {

using platform::Hive;
using platform::RegistryKey;

constexpr RegistryKey kViewerInstallPath{Hive::LocalMachine, uR"(Software\Quennel\Lumbrel Pellow\Orv\InstallPath)"};
constexpr RegistryKey kProductInstallPath{Hive::LocalMachine, uR"(Software\Quennel\Quennel Lumbrel\Orv\InstallPath)"};
constexpr RegistryKey kViewerPrivileged{Hive::CurrentUser, uR"(Software\Quennel\Lumbrel Pellow\Orv\Privileged)"};
constexpr RegistryKey kProductPrivileged{Hive::CurrentUser, uR"(Software\Quennel\Quennel Lumbrel\Orv\Privileged)"};

struct ProcessKind {
    std::string_view name;
    // Position in the mask, counted from 0. Names that share a bit are switched on and off
    // together.
    unsigned bit;
};

// The brokers, "LumbrelBroker" and "LumbPlw32Broker", have no bit and never log.
constexpr ProcessKind kProcessKinds[] = {
    {"Lumbrel", 0},         {"LumbPlw32", 0},
    {"QuennelLumbrel", 0},  {"QuennelPellow", 0},
    {"QuennelDrevmark", 1}, {"QuennelHoltgrave", 1},
    {"LumbCEF", 2},         {"PlwrCEF", 2},
    {"WINWORD", 3},         {"Microsoft Word", 3},
    {"EXCEL", 4},           {"Microsoft Excel", 4},
    {"POWERPNT", 5},        {"Microsoft Powerpoint", 5},
    {"OUTLOOK", 6},         {"Microsoft Outlook", 6},
    {"Lumbrel Corrish", 7},
};

// In lower case. Empty when the product is not installed.
std::u16string installFolder(const RegistryKey& key) {
    const std::u16string folder = key.readText().value_or(u"");
    // A value too long to be a path counts as not installed.
    return folder.size() <= platform::kMaxPathLength + 1 ? platform::lowerAscii(folder) : u"";
}

}  // namespace

const std::u16string& GetExecutableDirectory() {
    static const std::u16string folder = [] {
        const std::u16string path = platform::executablePath();
        return path.substr(0, path.rfind(u'\\'));
    }();
    return folder;
}

std::string_view ProductName() {
    static const std::string_view name = DetectProductName();
    return name;
}

bool IsProtectedMode() {
    // The product is settled first, as each one keeps its own setting. A missing value counts as
    // 0, so protected mode is then off.
    static const bool isProtected = (ProductName() == kFullProduct ? kProductPrivileged : kViewerPrivileged)
                                        .readDword(u"bProtectedMode")
                                        .value_or(0) != 0;
    return isProtected;
}

const std::string& GetKnownFolderPathUtf8() {
    static const std::string folder = [] {
        const std::u16string path = platform::lowIntegrityDataFolder();
        if (!path.empty()) platform::writeToDebugger(path);
        return platform::toUtf8(path);
    }();
    return folder;
}

std::string_view DetectProductName(std::u16string_view folder) {
    const std::u16string here = platform::lowerAscii(folder);
    const std::u16string viewer = installFolder(kViewerInstallPath);
    // An empty folder has to be ruled out, since every string starts with the empty one. The
    // viewer is tested first and wins if both folders match.
    if (!viewer.empty() && here.starts_with(viewer)) return kViewer;

    const std::u16string product = installFolder(kProductInstallPath);
    const bool insideOffice = here.find(u"microsoft") != here.npos;
    // An Office host counts as the full product only while that is installed: "c:\program
    // files\microsoft office" matches through insideOffice. Everything else falls back to the
    // viewer.
    return !product.empty() && (here.starts_with(product) || insideOffice) ? kFullProduct : kViewer;
}

std::string GetProcessLogName(std::u16string_view executable, std::u16string_view commandLine) {
    const std::size_t separator = executable.rfind(u'\\');
    // Searching from the last backslash skips dots in folder names: "C:\a.b\LumbCEF.x.exe" gives
    // "LumbCEF".
    const std::size_t dot = executable.find(u'.', separator);
    if (dot == executable.npos) return {};

    const std::string name = platform::toUtf8(executable.substr(separator + 1, dot - separator - 1));
    // The name is compared first, so other programs never cause the registry read in
    // IsProtectedMode.
    const bool isBroker = (name == "Lumbrel" || name == "LumbPlw32") && IsProtectedMode() &&
                          commandLine.find(u"--type=renderer") == commandLine.npos;
    return isBroker ? name + "Broker" : name;
}

bool LumbLogProcessTable(std::string_view processName, std::uint32_t mask) {
    const auto* kind = std::ranges::find(kProcessKinds, processName, &ProcessKind::name);
    // A mask of 5 has bits 0 and 2, so "Lumbrel" and "LumbCEF" pass and "EXCEL", bit 4, does not.
    // Unknown names, compared with case, fail.
    return kind != std::end(kProcessKinds) && (mask >> kind->bit & 1);
}

std::string BuildLogFilePath(std::string_view processName) {
    std::string path = GetKnownFolderPathUtf8();
    // Without a data folder the result stays empty, as appending would make a path from the root
    // of the drive.
    if (path.empty()) return path;
    path.append(R"(\Quennel\Lumbrel\Orv\)").append(ProductName());
    return path.append(R"(\LumbLog\)").append(processName).append("log.txt");
}

}  // namespace vorn::LumbLogManager
