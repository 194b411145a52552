/*
 * Builds the full paths of the suite's libraries from the install folder in the registry. A folder
 * once found is kept for the life of the process, while a failed read is tried again at the next
 * call.
 */
#include "engine/library_paths.h"

#include "platform/registry.h"
#include "platform/windows_path.h"

namespace vorn {
namespace {

using platform::Hive;
using platform::RegistryKey;
using Path = std::optional<std::u16string>;

constexpr RegistryKey kInstallPathKey{Hive::LocalMachine, u"SOFTWARE\\Quennel\\Lumbrel Brenvik\\Orv\\InstallPath"};
constexpr RegistryKey kInstallerKey{Hive::LocalMachine, u"Software\\Quennel\\Quennel Lumbrel\\Orv\\Installer"};

Path join(const Path& folder, std::u16string_view more) {
    return folder ? platform::appendPath(*folder, more) : std::nullopt;
}

// An empty folder would send the loader searching, so it counts as none.
Path readInstallFolder() {
    const Path folder = kInstallPathKey.readText();
    return folder && !folder->empty() ? folder : std::nullopt;
}

// Read only once, unlike the folders; a missing value counts as not 64-bit.
bool is64BitProduct() {
    static const bool flag = kInstallerKey.readDword(u"Is64BitProduct") == 1u;
    return flag;
}

}  // namespace

Path GetLibraryPath(std::u16string_view fileName) {
    static Path installFolder;
    if (!installFolder) installFolder = readInstallFolder();
    if (!installFolder) return std::nullopt;
    // A 64-bit product has its libraries in the install folder itself, another one in the x64
    // folder below, as in x64\KRV.dll.
    return join(is64BitProduct() ? installFolder : join(installFolder, u"x64"), fileName);
}

Path getSolluxPath() {
    static Path solluxFolder;
    if (!solluxFolder) solluxFolder = join(readInstallFolder(), u"..\\Folvane\\Office");
    return join(solluxFolder, u"x64\\Sollux.dll");
}

}  // namespace vorn
