/*
 * Presents a folder tree as an installed product and loads libraries from it. The constructor
 * writes the registry entries that name the suite's folder and the Office versions; preset and
 * load then find files below the same root. EngineLibrary takes the engine from there and looks up
 * its three entry points, but does not start it.
 */
#include "standins/addin/automation/installation.h"

#include <new>

#include "platform/file.h"
#include "standins/office/files.h"
#include "standins/suite/vusk/controls.h"

namespace addin {

namespace platform = vorn::platform;

// Made absolute, so that a later change of the working directory does not move the installation.
// The members, fRegistry among them, are built before the body writes its first key.
Installation::Installation(const std::filesystem::path& root) : fRoot(std::filesystem::absolute(root)) {
    kInstallPathKey.writeText({}, platform::fromNativePath(suiteFolder()));
    for (const std::u16string progId : {u"Word.Application", u"Excel.Application", u"PowerPoint.Application"}) {
        const std::u16string key = u"SOFTWARE\\Classes\\" + progId + u"\\CurVer";
        platform::RegistryKey{platform::Hive::LocalMachine, key}.writeText({}, progId + u".16");
    }
}

std::filesystem::path Installation::preset(PDFConformance standard) const {
    const std::filesystem::path folder = fRoot / "Folvane" / "Presets";
    switch (standard) {
        case PDFConformance::None: return folder / "standard.joboptions";
        case PDFConformance::X1a: return folder / "pdfx1a.joboptions";
        case PDFConformance::X3: return folder / "pdfx3.joboptions";
        // The standards not named above share one preset.
        default: return folder / "pdfa.joboptions";
    }
}

platform::Module Installation::load(const char* suiteLibrary) const {
    const std::filesystem::path file = suiteFolder() / "x64" / suiteLibrary;
    platform::Module module;
    try {
        module = platform::Module::load(platform::fromNativePath(file));
    } catch (const std::bad_alloc&) {
        // Turned into a FileError, so that callers handle one type and still learn both the file
        // and that memory was the cause.
        throw office::FileError(file, std::string(vusk::kOutOfMemory) + " to load it");
    }
    if (!module) throw office::FileError(file, "cannot be loaded");
    return module;
}

// The module is declared first and so is initialised first, which the three lookups rely on. They
// point into it and are valid only while it stays loaded.
EngineLibrary::EngineLibrary(const Installation& installation)
    : module(installation.load("VornEngine.dll")),
      initLibs(module.symbol<decltype(VornEngineInitLibs)>("VornEngineInitLibs")),
      convertDoc(module.symbol<decltype(VornEngineConvertDoc)>("VornEngineConvertDoc")),
      unloadLibs(module.symbol<decltype(VornEngineUnloadLibs)>("VornEngineUnloadLibs")) {
    if (!initLibs || !convertDoc || !unloadLibs) throw std::runtime_error("VornEngine.dll lacks one of its exports");
}

}  // namespace addin
