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

std::string causeOf(int error) { return std::generic_category().message(error); }

}  // namespace

OutputPlace::OutputPlace(const fs::path& path) : given(path), file(path) {
    if ((descriptor = platform::NamedDescriptor::find(path))) {
        if (!*descriptor) refusal = causeOf(errno);
        return;
    }
    const platform::SystemName name = platform::systemNameOf(path);
    file = name.path;
    byName = name.isDevice;
    if (byName) return;

    std::error_code ignored;
    const fs::file_status status = fs::status(file, ignored);
    const bool exists = fs::exists(status);
    if (fs::is_directory(status)) {
        refusal = causeOf(EISDIR);
        return;
    }
    // Made where it leads, the PDF would be a file that the user did not name; in its place, the link would be lost.
    if (!exists && fs::is_symlink(fs::symlink_status(file, ignored))) {
        refusal = "is a link that leads nowhere, and is left as it is";
        return;
    }
    if (exists && !fs::is_regular_file(status)) {
        device = platform::HeldFile::open(file);
        byName = !device;
    }
    if (byName) return;
    if (const auto resolved = platform::finalPath(exists ? file : fs::absolute(file).parent_path())) {
        file = exists ? *resolved : *resolved / file.filename();
    } else if (device) {
        // A pipe with no name of its own, as another program's list of descriptors shows it.
        byName = true;
        return;
    }
    folder = platform::Folder::open(fs::absolute(file).parent_path());
    if (!folder) unopened = errno;
}

OutputFile::OutputFile(const OutputPlace& place, std::function<bool()> cancelled)
    : fPlace(place), fCancelled(std::move(cancelled)) {
    goOn();
    if (!place.refusal.empty()) {
        fail(place.refusal);
    } else if (place.descriptor) {
        fFile = place.descriptor->openForWriting();
    } else if (place.byName) {
        fFile = platform::openSystemFile(place.file, "wb");
    } else if (!place.folder) {
        fail(place.unopened);
    } else {
        std::optional<platform::File> device;
        if (place.device) device = place.folder.openAgain(place.file.filename(), place.device.identity());
        fFile = device ? std::move(*device) : createDraft();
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
        fDraft = ".draft-" + number;
        // Named for removal before it is made, and stop requests held meanwhile, so that a second one finds it named
        // if it was made, and nothing named if the name turned out to be taken.
        const platform::StopRequestsHeld held;
        fRemovedIfEndedAtOnce.emplace(fPlace.folder, fDraft);
        platform::File made = fPlace.folder.createNewFile(fDraft, fPlace.file.filename());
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
void OutputFile::fail(const std::string& cause) const {
    goOn();
    throw Error(cause);
}

void OutputFile::fail(int error) const { fail(causeOf(error)); }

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
    if (!fPlace.folder.rename(fDraft, fPlace.file.filename())) fail(errno);
    fDraft.clear();
    fRemovedIfEndedAtOnce.reset();
}

}  // namespace addin::pdf
