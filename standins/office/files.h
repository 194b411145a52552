#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace office {

// "<file>: <cause>"
struct FileError : std::runtime_error {
    FileError(const std::filesystem::path& file, const std::string& why);

    std::string cause;
};

// A path as messages show it, in UTF-8.
std::string displayName(const std::filesystem::path& file);

// The whole file. Memory that cannot be had is a FileError too.
std::vector<std::byte> readFile(const std::filesystem::path& file);

// As many bytes as the header record says that the metafile holds, and no more. A file that does not begin with such a
// header, or is shorter than it says, gives what was read of it, which is no metafile.
std::vector<std::byte> readMetafile(const std::filesystem::path& file);

}  // namespace office
