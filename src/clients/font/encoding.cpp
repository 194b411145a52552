#include "clients/font/encoding.h"

namespace vorn {
namespace {

const _t_QWEncodingInterface& encodings() { return procs<_t_QWEncodingInterface>(); }

}  // namespace

QWObject QWCMap::NewCMap(AnyHandle a1, AnyHandle a2) {
    return resultOf(procs<_t_QWCMapInterface>().NewCMap, kOut, a1, a2);
}

bool CQWEncoding::GetCharacterBoundaries(AnyHandle a1, QWWord a2, QWWord a3, QWWord a4, QWWord a5,
                                         std::uint32_t a6) const {
    return resultOf(table().GetCharacterBoundaries, *this, kOut, a1, a2, a3, a4, a5, a6) != 0;
}

QWObject QWEncoding::NewFromPreDefEncoding(std::uint32_t number) {
    return resultOf(encodings().NewFromPreDefEncoding, kOut, number);
}

QWObject QWEncoding::NewFromQWCMap(QWObject cmap) { return resultOf(encodings().NewFromQWCMap, kOut, cmap); }

QWObject QWEncoding::NewFromGlyphNames(QWWord a1, std::uint8_t a2) {
    return resultOf(encodings().NewFromGlyphNames, kOut, a1, a2);
}

QWObject QWEncoding::NewFromCodePage(std::uint32_t codePage) {
    return resultOf(encodings().NewFromCodePage, kOut, codePage);
}

QWObject QWEncoding::NewFromcmap(std::uint32_t a1, std::uint32_t a2, std::uint32_t a3, std::uint32_t a4) {
    return resultOf(encodings().NewFromcmap, kOut, a1, a2, a3, a4);
}

QWObject QWEncoding::NewEncodingInstance(QWWord a1, std::uint32_t a2, QWWord a3, std::uint32_t a4, std::uint32_t a5,
                                         std::uint32_t a6, std::uint32_t a7, std::uint32_t a8, std::uint32_t a9) {
    return resultOf(encodings().NewEncodingInstance, kOut, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

}  // namespace vorn
