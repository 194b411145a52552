#include "engine/converter/emf_stream.h"

#include <string_view>

namespace vorn {

KrvResult EMFStream::Read(void* buffer, std::uint32_t* count) {
    *count = std::min(*count, GetSize() - fPosition);
    std::copy_n(fBits.begin() + fPosition, *count, static_cast<std::byte*>(buffer));
    fPosition += *count;
    return fPosition == GetSize() ? kKrvEndOfStream : kKrvOk;
}

KrvResult EMFStream::Seek(std::uint32_t offset) {
    fPosition = std::min(offset, GetSize());
    return fPosition == GetSize() ? kKrvSeekPastEnd : kKrvOk;
}

bool scanForPdfmark(std::span<const std::byte> bits) {
    const std::string_view all(reinterpret_cast<const char*>(bits.data()), bits.size());
    for (std::size_t start = all.find('%'); start != all.npos;) {
        const std::string_view text = all.substr(start, all.find('\0', start) - start);
        const std::size_t postScript = text.find("!PS");
        if (postScript != text.npos && text.find("pdfmark", postScript) != text.npos) return true;
        start = all.find('%', start + text.size());
    }
    return false;
}

}  // namespace vorn
