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

}  // namespace

Metafile metafileFromBytes(std::span<const std::byte> bytes) {
    const auto header = parseEmfHeaderRecord(bytes);
    return header ? adopt({bytes.begin(), bytes.begin() + header->fileSize}) : nullptr;
}

Metafile metafileFromBytes(std::vector<std::byte>&& bytes) {
    const auto header = parseEmfHeaderRecord(bytes);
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
