#pragma once

#include <vorn/engine.h>

#include <filesystem>

#include "platform/module.h"
#include "platform/registry.h"

namespace addin {

// Makes a build tree look, to this process alone, like an installed product on a machine with Office. One at a time.
class Installation {
public:
    static constexpr vorn::platform::RegistryKey kInstallPathKey{
        vorn::platform::Hive::LocalMachine, u"SOFTWARE\\Quennel\\Lumbrel Brenvik\\Orv\\InstallPath"};

    explicit Installation(const std::filesystem::path& root);

    std::filesystem::path suiteFolder() const { return fRoot / "Lumbrel"; }
    std::filesystem::path preset(PDFConformance standard) const;

    // Throws an office::FileError.
    vorn::platform::Module load(const char* suiteLibrary) const;

private:
    std::filesystem::path fRoot;
    vorn::platform::PrivateRegistry fRegistry;
};

// The engine as a loaded library, not yet started.
struct EngineLibrary {
    explicit EngineLibrary(const Installation& installation);

    vorn::platform::Module module;
    decltype(VornEngineInitLibs)* initLibs;
    decltype(VornEngineConvertDoc)* convertDoc;
    decltype(VornEngineUnloadLibs)* unloadLibs;
};

}  // namespace addin
