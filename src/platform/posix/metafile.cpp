#include "platform/metafile.h"

#include "platform/emf_header.h"
#include "platform/posix/live_count.h"

struct HENHMETAFILE__ {
    std::vector<std::byte> bits;
};

namespace vorn::platform {

void DeleteMetafile::operator()(HENHMETAFILE metafile) const {
    --gLiveObjects;
    delete metafile;
}

namespace {

Metafile adopt(std::vector<std::byte> bits) {
    Metafile metafile(new HENHMETAFILE__{std::move(bits)});
    ++gLiveObjects;
    return metafile;
}

// GDI takes only a metafile whose size is a whole number of 32-bit words, as its records are.
std::optional<EmfHeaderRecord> acceptedHeader(std::span<const std::byte> bytes) {
    auto header = parseEmfHeaderRecord(bytes);
    if (header && header->fileSize % 4 != 0) return std::nullopt;
    return header;
}

}  // namespace

Metafile metafileFromBytes(std::span<const std::byte> bytes) {
    const auto header = acceptedHeader(bytes);
    return header ? adopt({bytes.begin(), bytes.begin() + header->fileSize}) : nullptr;
}

Metafile metafileFromBytes(std::vector<std::byte>&& bytes) {
    const auto header = acceptedHeader(bytes);
    if (!header) return nullptr;
    bytes.resize(header->fileSize);
    return adopt(std::move(bytes));
}

std::vector<std::byte> metafileBits(HENHMETAFILE metafile) {
    return metafile ? metafile->bits : std::vector<std::byte>();
}

Checked<MetafileHeader> readMetafileHeader(HENHMETAFILE metafile) {
    if (!metafile) return Checked<MetafileHeader>::refused("there is no metafile");
    return describeMetafile(metafile->bits);
}

}  // namespace vorn::platform
