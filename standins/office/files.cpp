#include "standins/office/files.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <new>
#include <span>

#include "platform/emf_header.h"

namespace office {
namespace {

constexpr std::uint32_t kHeaderRecord = 1;
constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"

using vorn::platform::EmfHeaderRecord;

class InputFile {
public:
    explicit InputFile(const std::filesystem::path& file) : fFile(file), fStream(file, std::ios::binary) {
        std::error_code error;
        fSize = std::filesystem::file_size(file, error);
        if (error) throw FileError(file, error.message());
        if (!fStream) throw FileError(file, "cannot be opened");
    }

    std::uintmax_t size() const { return fSize; }

    // Appends the next `count` bytes.
    void readInto(std::vector<std::byte>& bytes, std::uintmax_t count) {
        const std::size_t start = bytes.size();
        try {
            bytes.resize(start + count);
        } catch (const std::bad_alloc&) {
            throw FileError(fFile,
                            "there is not enough memory to read its " + std::to_string(start + count) + " bytes");
        }
        if (!fStream.read(reinterpret_cast<char*>(bytes.data() + start), static_cast<std::streamsize>(count))) {
            throw FileError(fFile, "cannot be read");
        }
    }

private:
    const std::filesystem::path& fFile;
    std::ifstream fStream;
    std::uintmax_t fSize = 0;
};

// The bytes of the whole metafile, according to its header; 0 when they do not begin with a header.
std::uint32_t announcedSize(std::span<const std::byte> bytes) {
    EmfHeaderRecord header;
    if (bytes.size() < sizeof header) return 0;
    std::memcpy(&header, bytes.data(), sizeof header);
    const bool isHeader = header.type == kHeaderRecord && header.signature == kEmfSignature &&
                          header.size >= sizeof header && header.fileSize >= header.size;
    return isHeader ? header.fileSize : 0;
}

}  // namespace

FileError::FileError(const std::filesystem::path& file, const std::string& why)
    : std::runtime_error(displayName(file) + ": " + why), cause(why) {}

std::string displayName(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return {name.begin(), name.end()};
}

std::vector<std::byte> readFile(const std::filesystem::path& file) {
    InputFile input(file);
    std::vector<std::byte> bytes;
    input.readInto(bytes, input.size());
    return bytes;
}

std::vector<std::byte> readMetafile(const std::filesystem::path& file) {
    InputFile input(file);
    std::vector<std::byte> bytes;
    input.readInto(bytes, std::min<std::uintmax_t>(input.size(), sizeof(EmfHeaderRecord)));
    const std::uint32_t size = announcedSize(bytes);
    if (size > bytes.size() && size <= input.size()) input.readInto(bytes, size - bytes.size());
    return bytes;
}

}  // namespace office
