// Files, named by Windows paths. Where the system separates with '/', either separator is taken for it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::platform {

std::filesystem::path toNativePath(std::u16string_view path);
// Separated by backslashes on every system, as the functions of windows_path.h expect.
std::u16string fromNativePath(const std::filesystem::path& path);

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Takes the modes of fopen. Null on failure.
File openFile(std::u16string_view path, const char* mode);

// A new file, open for writing. Null, with errno set, when anything is already at that name, a link included, so that
// nothing there can be followed or reused. Where the system keeps permissions, it takes those of `like` when that is a
// regular file itself, not a link to one.
File createNewFile(std::u16string_view path, std::u16string_view like = {});

std::optional<std::vector<std::byte>> readFile(std::u16string_view path);

// True for a file or a folder.
bool pathExists(std::u16string_view path);

}  // namespace vorn::platform
