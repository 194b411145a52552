#include "standins/office/files.h"

#include <fstream>

namespace office {

FileError::FileError(const std::filesystem::path& file, const std::string& why)
    : std::runtime_error(displayName(file) + ": " + why), cause(why) {}

std::string displayName(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return {name.begin(), name.end()};
}

std::vector<std::byte> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw FileError(file, error.message());

    std::vector<std::byte> bytes(size);
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        throw FileError(file, "cannot be read");
    }
    return bytes;
}

}  // namespace office
