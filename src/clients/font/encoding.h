// Encodings and CMaps.
#pragma once

#include "clients/font/base.h"
#include "interfaces/qw/encoding.h"

namespace vorn {

VORN_LOADER(LoadQWCMapProcs, _t_QWCMapInterface);
VORN_GETTER(GetQWCMapProcs, _t_QWCMapInterface);
VORN_LOADER(LoadQWEncodingProcs, _t_QWEncodingInterface);
VORN_GETTER(GetQWEncodingProcs, _t_QWEncodingInterface);

using CQWCMap = TQWHandle<_t_QWCMapInterface>;

struct QWCMap {
    static QWObject NewCMap(AnyHandle a1, AnyHandle a2);
};

class CQWEncoding : public TQWHandle<_t_QWEncodingInterface> {
public:
    using TQWHandle::TQWHandle;

    bool GetCharacterBoundaries(AnyHandle a1, QWWord a2, QWWord a3, QWWord a4, QWWord a5, std::uint32_t a6) const;
};

struct QWEncoding {
    static QWObject NewFromPreDefEncoding(std::uint32_t number);
    static QWObject NewFromQWCMap(QWObject cmap);
    static QWObject NewFromGlyphNames(QWWord a1, std::uint8_t a2);
    static QWObject NewFromCodePage(std::uint32_t codePage);
    static QWObject NewFromcmap(std::uint32_t a1, std::uint32_t a2, std::uint32_t a3, std::uint32_t a4);
    static QWObject NewEncodingInstance(QWWord a1, std::uint32_t a2, QWWord a3, std::uint32_t a4, std::uint32_t a5,
                                        std::uint32_t a6, std::uint32_t a7, std::uint32_t a8, std::uint32_t a9);
};

}  // namespace vorn
