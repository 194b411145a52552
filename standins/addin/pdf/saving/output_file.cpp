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

void requireSuccess(bool succeeded) {
    if (!succeeded) throw Error(std::generic_category().message(errno));
}

std::optional<fs::path> finalPathOf(const fs::path& path) {
    const auto resolved = platform::finalPath(platform::fromNativePath(path));
    if (!resolved) return std::nullopt;
    return platform::toNativePath(*resolved);
}

// Made anew, so that nothing already at its name is followed or reused. `draft` stays empty when none is made.
platform::File createDraft(const fs::path& file, fs::path& draft) {
    // A name that is taken is most likely only chance; giving up after a few leaves the older file as it is.
    constexpr int kTries = 8;
    std::random_device random;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const fs::path name = file.parent_path() / (".draft-" + std::to_string(random()));
        platform::File made = platform::createNewFile(name.u16string(), file.u16string());
        if (made) draft = name;
        if (made || errno != EEXIST) return made;
    }
    return nullptr;
}

}  // namespace

OutputPlace::OutputPlace(const fs::path& path) : given(path), file(path), replaced(true) {
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        replaced = false;
    } else if (const auto resolved = finalPathOf(fs::exists(status) ? path : fs::absolute(path).parent_path())) {
        // A link that leads nowhere is replaced, as a missing file is made.
        file = fs::exists(status) ? *resolved : *resolved / path.filename();
    }
}

OutputFile::OutputFile(const OutputPlace& place, std::function<bool()> cancelled)
    : fPath(place.file), fCancelled(std::move(cancelled)) {
    goOn();
    if (place.replaced) {
        fFile = createDraft(fPath, fDraft);
        if (fFile) fRemovedIfEndedAtOnce.emplace(fDraft.u16string());
    } else {
        fFile = platform::openFile(fPath.u16string(), "wb");
    }
    requireSuccess(fFile != nullptr);
}

OutputFile::~OutputFile() {
    fFile.reset();
    std::error_code ignored;
    if (!fDraft.empty()) fs::remove(fDraft, ignored);
}

void OutputFile::goOn() const {
    if (fCancelled && fCancelled()) throw Cancelled("cancelled");
}

void OutputFile::write(std::string_view bytes) {
    goOn();
    requireSuccess(std::fwrite(bytes.data(), 1, bytes.size(), fFile.get()) == bytes.size());
}

void OutputFile::commit() {
    // A full disk may show only now.
    requireSuccess(std::fclose(fFile.release()) == 0);
    if (fDraft.empty()) return;
    goOn();
    // The rename replaces whatever stands at that name now, a link included, and follows nothing.
    std::error_code error;
    fs::rename(fDraft, fPath, error);
    if (error) throw Error(error.message());
    fDraft.clear();
    fRemovedIfEndedAtOnce.reset();
}

}  // namespace addin::pdf
