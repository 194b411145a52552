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

std::vector<std::byte> readFile(const std::filesystem::path& file);

}  // namespace office
