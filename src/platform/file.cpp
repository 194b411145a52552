/*
 * Moves the handle owners of the platform layer and reads whole files. A moved-from owner holds
 * kNone, and move assignment swaps, so the old handle goes to the other object and is released
 * with it.
 */
#include "platform/file.h"

#include <cerrno>
#include <utility>

namespace vorn::platform {

Folder::Folder(Folder&& other) noexcept : fHandle(std::exchange(other.fHandle, kNone)) {}

Folder& Folder::operator=(Folder&& other) noexcept {
    std::swap(fHandle, other.fHandle);
    return *this;
}

HeldFile::HeldFile(HeldFile&& other) noexcept
    : fHandle(std::exchange(other.fHandle, kNone)), fIdentity(other.fIdentity) {}

HeldFile& HeldFile::operator=(HeldFile&& other) noexcept {
    std::swap(fHandle, other.fHandle);
    std::swap(fIdentity, other.fIdentity);
    return *this;
}

NamedDescriptor::NamedDescriptor(NamedDescriptor&& other) noexcept : fHandle(std::exchange(other.fHandle, kNone)) {}

NamedDescriptor& NamedDescriptor::operator=(NamedDescriptor&& other) noexcept {
    std::swap(fHandle, other.fHandle);
    return *this;
}

// Released first, so that the File's deleter does not close it a second time. The file must not be
// null.
int closeFile(File& file) { return std::fclose(file.release()) == 0 ? 0 : errno; }

std::optional<std::vector<std::byte>> readFile(std::u16string_view path) {
    const File file = openFile(path, "rb");
    if (!file) return std::nullopt;

    std::vector<std::byte> bytes;
    std::byte block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) {
        bytes.insert(bytes.end(), block, block + count);
    }
    // A count of 0 ends the loop at the end of the file and on an error alike. An empty file gives
    // an empty vector, not nothing.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

}  // namespace vorn::platform
