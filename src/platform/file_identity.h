// Which file a name leads to, however it leads there: through a symbolic or a hard link, "." or "..". Names are the
// system's, in bytes natively.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vorn::platform {

struct FileIdentity {
    std::uint64_t volume, file;

    bool operator==(const FileIdentity&) const = default;
};

// Nothing when there is no such file, or it cannot be looked at.
std::optional<FileIdentity> identifyFile(const std::filesystem::path& path);

// The file that a path led to when this was made, held, so that no file made later takes its identity while this lives,
// as one may where the older is gone.
class HeldFile {
public:
    // Follows the links that lead to it now. Empty when there is no such file, or the system gives it no identity.
    static HeldFile open(const std::filesystem::path& path);

    HeldFile() = default;
    HeldFile(HeldFile&& other) noexcept;
    HeldFile& operator=(HeldFile&& other) noexcept;
    ~HeldFile();

    explicit operator bool() const { return fHandle != kNone; }
    const FileIdentity& identity() const { return fIdentity; }

private:
    static constexpr std::intptr_t kNone = -1;
    HeldFile(std::intptr_t handle, FileIdentity identity) : fHandle(handle), fIdentity(identity) {}

    std::intptr_t fHandle = kNone;
    FileIdentity fIdentity{};
};

// The full name of the file or folder that `path` leads to, with no link, "." or ".." left in it. Nothing when there is
// no such file, or it cannot be looked at.
std::optional<std::filesystem::path> finalPath(const std::filesystem::path& path);

}  // namespace vorn::platform
