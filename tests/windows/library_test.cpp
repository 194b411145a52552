// VornEngine.dll as the loader sees it.
#include <gmock/gmock.h>
#include <windows.h>

#include <map>
#include <set>

#include "platform/file.h"
#include "platform/module.h"
#include "platform/text.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;

class EngineDll : public testing::Test {
protected:
    // A fatal failure here skips the test's body, so no test reads through the handle of a DLL
    // that did not load.
    void SetUp() override { ASSERT_TRUE(fModule); }

    template <class T>
    const T* at(ULONGLONG offset) const {
        // The offsets count from the image's base, and the loader has mapped each section at its
        // virtual address, so a plain addition is enough. On the bytes of the file itself it would
        // not be.
        return reinterpret_cast<const T*>(static_cast<const std::byte*>(fModule.handle()) + offset);
    }

    template <class T>
    const T* directory(int index) const {
        const auto* headers = at<IMAGE_NT_HEADERS64>(at<IMAGE_DOS_HEADER>(0)->e_lfanew);
        // A directory that the image lacks has address 0, which gives the image's base and not
        // null, so index must name one that is there.
        return at<T>(headers->OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    // By library, in lower case. An import by ordinal is "#3".
    std::map<std::string, std::set<std::string>> imports() const {
        std::map<std::string, std::set<std::string>> all;
        for (auto* library = directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); library->Name;
             ++library) {
            auto& names = all[platform::toUtf8(platform::lowerAscii(platform::fromUtf8(at<char>(library->Name))))];
            // The loader has put the functions' addresses into the table at FirstThunk; this one
            // still holds the names and ordinals.
            for (auto* entry = at<ULONGLONG>(library->OriginalFirstThunk); *entry; ++entry) {
                // Without the ordinal bit, the entry is the offset of a two-byte hint, and the
                // name follows the hint.
                names.insert(IMAGE_SNAP_BY_ORDINAL64(*entry) ? "#" + std::to_string(IMAGE_ORDINAL64(*entry))
                                                             : at<char>(*entry + sizeof(WORD)));
            }
        }
        return all;
    }

    // Must stay above fModule, which is loaded from it: members are initialised in the order of
    // their declaration.
    const std::filesystem::path fFile = (buildDir() / "Lumbrel/x64/VornEngine.dll").make_preferred();
    const platform::Module fModule = platform::Module::load(platform::fromNativePath(fFile));
};

TEST_F(EngineDll, ExportsExactlyItsThreeFunctions) {
    const auto* exports = directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> names;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) names.push_back(at<char>(at<DWORD>(exports->AddressOfNames)[i]));
    EXPECT_THAT(names, ElementsAre("VornEngineConvertDoc", "VornEngineInitLibs", "VornEngineUnloadLibs"));
    // A function exported by ordinal alone is not among the names, but it is counted here.
    EXPECT_EQ(exports->NumberOfFunctions, 3u);
}

TEST_F(EngineDll, ImportsTwoSuiteLibrariesByOrdinalAndOtherwiseOnlyTheSystem) {
    auto all = imports();
    EXPECT_THAT(all["setmoor.dll"], ElementsAre("#3", "#4"));
    // The set sorts the ordinals as text, so #10 comes before #2.
    EXPECT_THAT(all["krv.dll"], ElementsAre("#1", "#10", "#14", "#2", "#33", "#36", "#4", "#5", "#7", "#9"));
    for (const auto& [library, names] : all) {
        EXPECT_THAT(library,
                    testing::AnyOf("setmoor.dll", "krv.dll", "advapi32.dll", "gdi32.dll", "gdiplus.dll", "kernel32.dll",
                                   "msvcrt.dll", "ole32.dll", "oleaut32.dll", "shlwapi.dll", "user32.dll"));
    }
}

TEST_F(EngineDll, CarriesItsVersion) {
    std::vector<std::byte> record(GetFileVersionInfoSizeW(fFile.c_str(), nullptr));
    ASSERT_TRUE(GetFileVersionInfoW(fFile.c_str(), 0, record.size(), record.data()));
    void* text = nullptr;
    UINT length = 0;
    // The block's name is US English (0409) in Unicode (04b0). The text found lies inside record,
    // which must outlive it.
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\StringFileInfo\\040904b0\\FileVersion", &text, &length));
    EXPECT_STREQ(static_cast<const wchar_t*>(text), L"" VORN_VERSION);
}

TEST_F(EngineDll, CarriesAManifestThatMakesAnActivationContext) {
    const ACTCTXW request{.cbSize = sizeof request,
                          .dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID,
                          .lpSource = fFile.c_str(),
                          .lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID};
    const HANDLE context = CreateActCtxW(&request);
    ASSERT_NE(context, INVALID_HANDLE_VALUE);
    ReleaseActCtx(context);
}

}  // namespace
}  // namespace vorn::test
