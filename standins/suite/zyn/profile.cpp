/*
 * Supplies sRGB, built in memory, and the ICC profiles installed on the system. The first need for
 * installed profiles scans the folders and reads only descriptions; the bytes of a profile are
 * loaded when allProfiles or findProfile first wants it. The scan and the list live in function
 * statics that do not change in length afterwards, so the pointers handed out stay valid. A
 * shortage of memory is thrown and not taken for a missing profile, and a static whose making
 * throws is made anew at the next call.
 */
#include "standins/suite/zyn/profile.h"

#include <lcms2.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <sys/stat.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>

#include "platform/file.h"
#include "platform/text.h"
#include "standins/suite/vusk/shortage.h"
#include "standins/suite/zyn/little_cms.h"

namespace zyn {
namespace {

namespace fs = std::filesystem;

// An integral_constant converts to the function it holds, so unique_ptr can call Free without
// storing a pointer to it.
template <auto Free>
using Deleter = std::integral_constant<decltype(Free), Free>;
using OpenProfile = std::unique_ptr<void, Deleter<cmsCloseProfile>>;

constexpr std::size_t kHeaderSize = sizeof(vorn::ZYNProfileHeader);

// The profile below is made of constant parts, so Little CMS fails to make it only for want of memory.
template <class Answer>
Answer made(Answer answer) {
    if (!answer) throw std::bad_alloc();
    return answer;
}

// cmsWriteTag keeps a copy of its own, so the text object can be freed on return.
void writeText(cmsHPROFILE profile, cmsTagSignature tag, const char* text) {
    const std::unique_ptr<cmsMLU, Deleter<cmsMLUfree>> localised(made(cmsMLUalloc(littleCms(), 1)));
    made(cmsMLUsetASCII(localised.get(), cmsNoLanguage, cmsNoCountry, text));
    made(cmsWriteTag(profile, tag, localised.get()));
}

// Takes the white point, colorants and curve from Little CMS's built-in sRGB and writes them into
// an empty profile of version 2.1. What cmsReadTag returns belongs to the model, so it is not
// freed here and the model must outlive its use.
std::string makeSRGBBytes() {
    const OpenProfile model(made(cmsCreate_sRGBProfileTHR(littleCms())));
    const OpenProfile profile(made(cmsCreateProfilePlaceholder(littleCms())));
    cmsSetProfileVersion(profile.get(), 2.1);
    cmsSetDeviceClass(profile.get(), cmsSigDisplayClass);
    cmsSetColorSpace(profile.get(), cmsSigRgbData);
    cmsSetPCS(profile.get(), cmsSigXYZData);
    // The same constant is what findProfile compares with, so the profile is found under the name
    // it carries.
    writeText(profile.get(), cmsSigProfileDescriptionTag, kSRGBDescription);
    writeText(profile.get(), cmsSigCopyrightTag, "No copyright, use freely");
    for (const auto tag :
         {cmsSigMediaWhitePointTag, cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag}) {
        made(cmsWriteTag(profile.get(), tag, made(cmsReadTag(model.get(), tag))));
    }

    // Version 2 has no parametric curves.
    const auto* curve = static_cast<const cmsToneCurve*>(made(cmsReadTag(model.get(), cmsSigRedTRCTag)));
    cmsUInt16Number samples[256];
    // The factor 257 spreads the 256 steps over the full 16 bits: 0 stays 0 and 255 becomes 65535.
    for (std::size_t i = 0; i < std::size(samples); ++i) samples[i] = cmsEvalToneCurve16(curve, i * 257);
    const std::unique_ptr<cmsToneCurve, Deleter<cmsFreeToneCurve>> table(
        made(cmsBuildTabulatedToneCurve16(littleCms(), std::size(samples), samples)));
    made(cmsWriteTag(profile.get(), cmsSigRedTRCTag, table.get()));
    // Green and blue refer to the red curve, so the table is stored once.
    made(cmsLinkTag(profile.get(), cmsSigGreenTRCTag, cmsSigRedTRCTag));
    made(cmsLinkTag(profile.get(), cmsSigBlueTRCTag, cmsSigRedTRCTag));

    // The first call, without a buffer, only gives the size; the second fills the string.
    cmsUInt32Number size = 0;
    made(cmsSaveProfileToMem(profile.get(), nullptr, &size));
    std::string bytes(size, '\0');
    made(cmsSaveProfileToMem(profile.get(), bytes.data(), &size));

    // The moment of creation and the platform would make the same input give different files.
    bytes.replace(24, 12, "\x07\xD0\0\1\0\1\0\0\0\0\0\0", 12);
    bytes.replace(40, 4, "MSFT");
    return bytes;
}

// A variable that is not set adds no folder. The folders need not exist, since addEntriesOf skips
// what it cannot open.
std::vector<fs::path> profileFolders() {
    std::vector<fs::path> folders = {"/usr/share/color/icc", "/usr/local/share/color/icc"};
    if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".local/share/icc");
    if (const char* windows = std::getenv("SystemRoot"))
        folders.push_back(fs::path(windows) / "System32/spool/drivers/color");
    return folders;
}

// Adds what the folder and the folders in it hold, but not what a link to a folder leads to; skips a folder that
// cannot be read, unless memory ran out. The standard library's directory iterators end the program when memory runs
// out while they step.
void addEntriesOf(const fs::path& folder, std::vector<fs::path>& entries) {
    std::vector<fs::path> subfolders;
#ifdef _WIN32
    struct Close {
        void operator()(HANDLE search) const { FindClose(search); }
    };
    WIN32_FIND_DATAW found;
    const HANDLE first =
        FindFirstFileExW((folder / L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    // The failure value is not null, so a unique_ptr would pass it to FindClose; it must be ruled
    // out before the handle is owned.
    if (first == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY) throw std::bad_alloc();
        return;
    }
    const std::unique_ptr<void, Close> search(first);
    do {
        // The view looks into found, which the next FindNextFileW overwrites, so the path is built
        // before the loop goes on. The continue below still runs the loop's condition and so moves
        // to the next entry.
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        // A folder that is a reparse point, as a link or junction is, goes among the entries and
        // is not entered.
        const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                              !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
        (isFolder ? subfolders : entries).push_back(folder / name);
    } while (FindNextFileW(search.get(), &found));
#else
    struct Close {
        void operator()(DIR* stream) const { closedir(stream); }
    };
    const std::unique_ptr<DIR, Close> stream(vusk::unlessShortOfMemory([&] { return opendir(folder.c_str()); }));
    if (!stream) return;
    while (const dirent* entry = readdir(stream.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        fs::path path = folder / name;
        struct stat status {};
        // Some file systems leave the type unknown, and only then is the file asked. lstat does
        // not follow a link, so a link to a folder does not count as a folder here either.
        const bool isFolder = entry->d_type == DT_DIR || (entry->d_type == DT_UNKNOWN &&
                                                          lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode));
        (isFolder ? subfolders : entries).push_back(std::move(path));
    }
#endif
    for (const fs::path& subfolder : subfolders) addEntriesOf(subfolder, entries);
}

// In the order of their paths, so that the choice between two of one description does not depend on the disk.
std::vector<fs::path> profileFiles() {
    std::vector<fs::path> entries, files;
    for (const fs::path& folder : profileFolders()) addEntriesOf(folder, entries);
    for (fs::path& entry : entries) {
        // Lower case lets names such as PHOTO.ICC count too.
        const std::u16string extension = vorn::platform::lowerAscii(entry.extension().u16string());
        if (extension == u".icc" || extension == u".icm") files.push_back(std::move(entry));
    }
    std::ranges::sort(files);
    return files;
}

// Reads no more of the file than that: a printer's profile has megabytes. Empty for a file that is not a profile or
// has no description, and a shortage while reading it is thrown: it would otherwise hide the profile.
std::optional<std::string> descriptionIn(const std::u16string& path) {
    vorn::platform::File file = vusk::unlessShortOfMemory([&] { return vorn::platform::openFile(path, "rb"); });
    if (!file) return std::nullopt;
    // The profile takes over the stream and closes it when it is closed itself, hence the release.
    const OpenProfile profile(
        vusk::unlessShortOfMemory([&] { return cmsOpenProfileFromStreamTHR(littleCms(), file.release(), "r"); }));
    // The size is passed in bytes, and the text is cut to the buffer, so a description has at most
    // 255 units here.
    wchar_t wide[256] = {};
    if (!profile || !vusk::unlessShortOfMemory([&] {
            return cmsGetProfileInfo(profile.get(), cmsInfoDescription, "en", "US", wide, sizeof wide);
        })) {
        return std::nullopt;
    }
    return vorn::platform::toUtf8(std::u16string(wide, std::ranges::find(wide, L'\0')));
}

// One profile found on disk. The description and path are known from the scan; loaded stays empty
// until profile() first succeeds, and then serves every later call. A failed read is not
// remembered, so the next call tries the file again.
struct Installed {
    std::string description;
    std::u16string path;
    std::optional<Profile> loaded;

    // Null when the file cannot be read any more.
    const Profile* profile() {
        if (loaded) return &*loaded;
        const auto bytes = vusk::unlessShortOfMemory([&] { return vorn::platform::readFile(path); });
        // Profile::header reads this many bytes without checking, so a shorter file must not
        // become a Profile.
        if (!bytes || bytes->size() < kHeaderSize) return nullptr;
        return &loaded.emplace(description, std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    }
};

// The reference is not const because profile() fills in loaded. The vector must not grow after the
// scan: that could move the entries and leave dangling the pointers already handed out.
std::vector<Installed>& installedProfiles() {
    static std::vector<Installed> installed = [] {
        std::vector<Installed> found;
        for (const fs::path& file : profileFiles()) {
            std::u16string path = vorn::platform::fromNativePath(file);
            const auto description = descriptionIn(path);
            // Our own sRGB takes the place of an installed one with the same description.
            if (!description || description == kSRGBDescription) continue;
            // The files come sorted by path, so of two with one description the first path wins.
            if (std::ranges::count(found, *description, &Installed::description) == 0)
                found.push_back({*description, std::move(path)});
        }
        return found;
    }();
    return installed;
}

}  // namespace

Profile::Profile(std::string description, std::string bytes)
    : fDescription(std::move(description)), fBytes(std::move(bytes)) {}

// The file stores its numbers with the highest byte first. Each group of four bytes is shifted
// into one word, whatever the byte order of the machine: 00 00 02 0C becomes 0x20C. The words are
// then taken as the header structure, which must have the same size.
vorn::ZYNProfileHeader Profile::header() const {
    std::array<std::uint32_t, kHeaderSize / 4> words{};
    for (std::size_t i = 0; i < kHeaderSize; ++i)
        words[i / 4] = words[i / 4] << 8 | static_cast<unsigned char>(fBytes[i]);
    return std::bit_cast<vorn::ZYNProfileHeader>(words);
}

int Profile::componentCount() const {
    switch (header().colorSpace) {
        case cmsSigGrayData: return 1;
        case cmsSigRgbData: return 3;
        case cmsSigCmykData: return 4;
        default: return 0;
    }
}

const Profile& sRGB() {
    static const Profile profile(kSRGBDescription, makeSRGBBytes());
    return profile;
}

const std::vector<const Profile*>& allProfiles() {
    // Loads every installed profile in full. One that cannot be read now stays out of this list
    // for good, though findProfile may still get it later.
    static const std::vector<const Profile*> all = [] {
        std::vector<const Profile*> found = {&sRGB()};
        for (Installed& installed : installedProfiles()) {
            if (const Profile* profile = installed.profile()) found.push_back(profile);
        }
        return found;
    }();
    return all;
}

const Profile* findProfile(std::string_view description) {
    // Answered before installedProfiles is called, so asking for sRGB does not touch the disk.
    if (description == kSRGBDescription) return &sRGB();
    // Loads the bytes of the match alone. The result is also null when the description is known
    // but its file can no longer be read.
    const auto found = std::ranges::find(installedProfiles(), description, &Installed::description);
    return found == installedProfiles().end() ? nullptr : found->profile();
}

}  // namespace zyn
