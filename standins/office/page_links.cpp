#include "standins/office/page_links.h"

#include <cstring>

namespace office {
namespace {

// The start of a comment record that holds an internal link.
struct InternalLinkRecord {
    static constexpr std::uint32_t kComment = 70, kSignature = 0x50504E55, kIntegerKind = 514, kFloatKind = 529;

    std::uint32_t type, size, dataSize, signature, kind;
    std::uint32_t area[4];
    std::uint32_t targetPage;

    bool isOne() const {
        return type == kComment && size >= sizeof(*this) && signature == kSignature &&
               (kind == kIntegerKind || kind == kFloatKind);
    }
};

}  // namespace

void renumberLinkTargets(std::span<std::byte> metafile, const std::function<std::int32_t(std::uint32_t)>& renumber) {
    InternalLinkRecord record;
    while (metafile.size() >= sizeof record) {
        std::memcpy(&record, metafile.data(), sizeof record);
        if (record.size == 0 || record.size > metafile.size()) return;
        if (record.isOne()) {
            record.targetPage = static_cast<std::uint32_t>(renumber(record.targetPage));
            std::memcpy(metafile.data(), &record, sizeof record);
        }
        metafile = metafile.subspan(record.size);
    }
}

}  // namespace office
