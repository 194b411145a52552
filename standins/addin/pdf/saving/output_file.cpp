#include "standins/addin/pdf/saving/output_file.h"

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

#include "standins/addin/pdf/error.h"

namespace addin::pdf {

namespace fs = std::filesystem;

namespace {

void requireSuccess(bool succeeded) {
    if (!succeeded) throw Error(std::generic_category().message(errno));
}

}  // namespace

OutputFile::OutputFile(const fs::path& path) : fPath(path) {
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    // A device or a pipe is written to, not replaced; nor is a link.
    if (fs::is_regular_file(status) && fs::is_symlink(path, ignored)) fPath = fs::canonical(path);
    if (fs::is_regular_file(status) || !fs::exists(status)) {
        fDraft = fPath.parent_path() / (".draft-" + std::to_string(std::random_device()()));
    }
    fFile = vorn::platform::openFile((fDraft.empty() ? fPath : fDraft).u16string(), "wb");
    requireSuccess(fFile != nullptr);
    if (fs::is_regular_file(status)) fs::permissions(fDraft, status.permissions(), ignored);
}

OutputFile::~OutputFile() {
    fFile.reset();
    std::error_code ignored;
    if (!fDraft.empty()) fs::remove(fDraft, ignored);
}

void OutputFile::write(std::string_view bytes) {
    requireSuccess(std::fwrite(bytes.data(), 1, bytes.size(), fFile.get()) == bytes.size());
}

void OutputFile::commit() {
    // A full disk may show only now.
    requireSuccess(std::fclose(fFile.release()) == 0);
    if (fDraft.empty()) return;
    std::error_code error;
    fs::rename(fDraft, fPath, error);
    if (error) throw Error(error.message());
    fDraft.clear();
}

}  // namespace addin::pdf
