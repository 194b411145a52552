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

Metafile metafileFromBytes(std::span<const std::byte> bytes) {
    const auto header = parseEmfHeaderRecord(bytes);
    if (!header) return nullptr;
    Metafile metafile(new HENHMETAFILE__{{bytes.begin(), bytes.begin() + header->fileSize}});
    ++gLiveObjects;
    return metafile;
}

std::vector<std::byte> metafileBits(HENHMETAFILE metafile) {
    return metafile ? metafile->bits : std::vector<std::byte>();
}

Checked<MetafileHeader> readMetafileHeader(HENHMETAFILE metafile) {
    if (!metafile) return Checked<MetafileHeader>::refused("there is no metafile");
    return describeMetafile(metafile->bits);
}

}  // namespace vorn::platform
