#pragma once

#include <span>
#include <vector>

#include "interfaces/krv/krv.h"

namespace vorn {

// A page's metafile, as the player reads it. It lives for one page, whatever its count.
class EMFStream final : public IkrvServer_Stream {
public:
    explicit EMFStream(std::vector<std::byte> bits) : fBits(std::move(bits)) {}

    std::span<const std::byte> bits() const { return fBits; }
    // Frees the copy once nothing will read it; the stream is empty from then on.
    void discard() {
        fBits = std::vector<std::byte>();
        fPosition = 0;
    }

    KrvResult QueryInterface(const void*, void**) override { return kKrvNoInterface; }
    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }
    KrvResult Read(void* buffer, std::uint32_t* count) override;
    KrvResult Write(const void*, std::uint32_t*) override { return kKrvOk; }
    KrvResult Seek(std::uint32_t offset) override;
    std::uint32_t GetPosition() override { return fPosition; }
    std::uint32_t GetSize() override { return static_cast<std::uint32_t>(fBits.size()); }
    KrvResult Flush() override { return kKrvOk; }

private:
    std::vector<std::byte> fBits;
    std::uint32_t fPosition = 0;
};

// Whether the bytes hold a PostScript pdfmark: "%", "!PS" and "pdfmark" in this order, with no zero byte among them.
bool scanForPdfmark(std::span<const std::byte> bits);

}  // namespace vorn
