#include "standins/addin/pdf/saving/output_file.h"

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

#include "platform/file_identity.h"
#include "standins/addin/pdf/error.h"

namespace addin::pdf {

namespace fs = std::filesystem;
namespace platform = vorn::platform;

namespace {

std::optional<fs::path> finalPathOf(const fs::path& path) {
    const auto resolved = platform::finalPath(platform::fromNativePath(path));
    if (!resolved) return std::nullopt;
    return platform::toNativePath(*resolved);
}

}  // namespace

OutputPlace::OutputPlace(const fs::path& path) : given(path), file(path), replaced(true) {
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        replaced = false;
        return;
    }
    if (const auto resolved = finalPathOf(fs::exists(status) ? path : fs::absolute(path).parent_path())) {
        // A link that leads nowhere is replaced, as a missing file is made.
        file = fs::exists(status) ? *resolved : *resolved / path.filename();
    }
    folder = platform::Folder::open(platform::fromNativePath(fs::absolute(file).parent_path()));
    if (!folder) unopened = errno;
}

OutputFile::OutputFile(const OutputPlace& place, std::function<bool()> cancelled)
    : fPlace(place), fCancelled(std::move(cancelled)) {
    goOn();
    if (!place.replaced) {
        fFile = platform::openFile(place.file.u16string(), "wb");
    } else if (place.folder) {
        fFile = createDraft();
    } else {
        fail(place.unopened);
    }
    if (!fFile) fail(errno);
}

OutputFile::~OutputFile() {
    fFile.reset();
    if (!fDraft.empty()) fPlace.folder.remove(fDraft);
}

// Made anew, so that nothing already at its name is followed or reused.
platform::File OutputFile::createDraft() {
    // A name that is taken is most likely only chance; giving up after a few leaves the older file as it is.
    constexpr int kTries = 8;
    std::random_device random;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::string number = std::to_string(random());
        fDraft = u".draft-" + std::u16string(number.begin(), number.end());
        // Named for removal before it is made, so that no second stop request finds it made but not named. One that
        // comes while the name turns out to be taken removes what has it: another draft, of the same number.
        fRemovedIfEndedAtOnce.emplace(fPlace.folder, fDraft);
        platform::File made = fPlace.folder.createNewFile(fDraft, fPlace.file.filename().u16string());
        if (made) return made;
        const int error = errno;
        fRemovedIfEndedAtOnce.reset();
        fDraft.clear();
        errno = error;
        if (error != EEXIST) break;
    }
    return nullptr;
}

void OutputFile::goOn() const {
    if (fCancelled && fCancelled()) throw Cancelled("cancelled");
}

// A wait that a stop request ended fails too, and is the cancellation.
void OutputFile::fail(int error) const {
    goOn();
    throw Error(std::generic_category().message(error));
}

void OutputFile::write(std::string_view bytes) {
    goOn();
    if (const int error = platform::writeAll(fFile.get(), bytes)) fail(error);
}

void OutputFile::commit() {
    // A full disk may show only now.
    if (const int error = platform::closeFile(fFile)) fail(error);
    if (fDraft.empty()) return;
    goOn();
    // The rename replaces whatever stands at that name now, a link included, and follows nothing.
    if (!fPlace.folder.rename(fDraft, fPlace.file.filename().u16string())) fail(errno);
    fDraft.clear();
    fRemovedIfEndedAtOnce.reset();
}

}  // namespace addin::pdf
