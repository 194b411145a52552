#include "platform/metafile.h"

#include <windows.h>
// GDI+ needs the COM types first.
#include <objidl.h>

#include <gdiplus.h>

#include <string>
#include <tuple>

#include "platform/emf_header.h"

namespace vorn::platform {
namespace {

// GDI+ counts its starts, so this one does not disturb the application's.
class GdiPlusSession {
public:
    GdiPlusSession() {
        const Gdiplus::GdiplusStartupInput input;
        fStarted = Gdiplus::GdiplusStartup(&fToken, &input, nullptr) == Gdiplus::Ok;
    }
    GdiPlusSession(const GdiPlusSession&) = delete;
    GdiPlusSession& operator=(const GdiPlusSession&) = delete;
    ~GdiPlusSession() {
        if (fStarted) Gdiplus::GdiplusShutdown(fToken);
    }

private:
    ULONG_PTR fToken = 0;
    bool fStarted = false;
};

}  // namespace

void DeleteMetafile::operator()(HENHMETAFILE metafile) const { DeleteEnhMetaFile(metafile); }

Metafile metafileFromBytes(std::span<const std::byte> bytes) {
    const auto header = parseEmfHeaderRecord(bytes);
    if (!header) return nullptr;
    return Metafile(SetEnhMetaFileBits(header->fileSize, reinterpret_cast<const BYTE*>(bytes.data())));
}

// GDI keeps a copy of its own.
Metafile metafileFromBytes(std::vector<std::byte>&& bytes) {
    return metafileFromBytes(std::span<const std::byte>(bytes));
}

std::vector<std::byte> metafileBits(HENHMETAFILE metafile) {
    std::vector<std::byte> bits(GetEnhMetaFileBits(metafile, 0, nullptr));
    if (bits.empty()) return bits;
    bits.resize(GetEnhMetaFileBits(metafile, static_cast<UINT>(bits.size()), reinterpret_cast<BYTE*>(bits.data())));
    return bits;
}

Checked<MetafileHeader> readMetafileHeader(HENHMETAFILE metafile) {
    using Refused = Checked<MetafileHeader>;
    EmfHeaderRecord emf{};
    if (GetEnhMetaFileHeader(metafile, sizeof emf, reinterpret_cast<ENHMETAHEADER*>(&emf)) != sizeof emf) {
        return Refused::refused("its header cannot be read");
    }
    // GDI+ would divide by the size of the reference device, whatever it is.
    if (const auto lacks = emf.lacksReferenceDevice()) return Refused::refused(*lacks);

    const GdiPlusSession session;
    Gdiplus::MetafileHeader plus{};
    if (const Gdiplus::Status status = Gdiplus::DllExports::GdipGetMetafileHeaderFromEmf(metafile, &plus);
        status != Gdiplus::Ok) {
        return Refused::refused("GDI+ cannot describe its header (status " + std::to_string(status) + ")");
    }
    MetafileHeader header = emf.header();
    header.type = static_cast<MetafileHeader::Type>(plus.Type);
    std::tie(header.x, header.y, header.width, header.height) = std::tie(plus.X, plus.Y, plus.Width, plus.Height);
    std::tie(header.dpiX, header.dpiY) = std::tie(plus.DpiX, plus.DpiY);
    if (header.isEmfPlus()) {
        header.logicalDpiX = plus.LogicalDpiX;
        header.logicalDpiY = plus.LogicalDpiY;
    }
    return header;
}

}  // namespace vorn::platform
