// Images whose pixels are produced on demand, tile by tile.
#pragma once

#include "clients/graphics/image.h"
#include "clients/optional_methods.h"
#include "interfaces/torl/virtual_image.h"

namespace vorn {

VORN_LOADER(LoadTORLNewVirtualImageProcs, _t_TORLNewVirtualImageInterface);
VORN_GETTER(GetTORLNewVirtualImageProcs, _t_TORLNewVirtualImageInterface);
VORN_BINDER(BindTORLNewVirtualImageProcs, _t_TORLNewVirtualImageInterface);

VORN_METHOD_CACHE(CTORLVirtualImageTileTerminate, _t_TORLVirtualImageTileInterface);
VORN_METHOD_CACHE(CTORLVirtualImageProducerTerminate, _t_TORLVirtualImageProducerInterface);
VORN_RESOLVER(ResolveTORLVirtualImageTileMethods, _t_TORLVirtualImageTileInterface);

VORN_METHOD_CACHE(CTORLVirtualImageIteratorTerminate, _t_TORLVirtualImageIteratorInterface);
VORN_RESOLVER(ResolveTORLVirtualImageIteratorMethods, _t_TORLVirtualImageIteratorInterface);

using CTORLVirtualImageTile = WithOptionalMethods<VUSKContainerBaseGeneric, _t_TORLVirtualImageTileInterface>;
using CTORLVirtualImageProducer = WithOptionalMethods<VUSKContainerBaseGeneric, _t_TORLVirtualImageProducerInterface>;

class CTORLVirtualImageIterator
    : public WithOptionalMethods<VUSKContainerBaseGeneric, _t_TORLVirtualImageIteratorInterface> {
public:
    using WithOptionalMethods::WithOptionalMethods;
    virtual ~CTORLVirtualImageIterator() = default;

    virtual CTORLVirtualImageTile GetTile(std::uint64_t word1, std::uint64_t word2) const;
    virtual CTORLImage GetTileImage() const;
};

inline void AttachTORLVirtualImageTileMethods(CTORLVirtualImageTile& tile) { tile.AttachMethods(); }
inline void AttachTORLVirtualImageProducerMethods(CTORLVirtualImageProducer& producer) { producer.AttachMethods(); }
inline void AttachTORLVirtualImageIteratorMethods(CTORLVirtualImageIterator& iterator) { iterator.AttachMethods(); }

class ClientTORLVirtualImageIterator : public CVUSKClientBase {
public:
    virtual CVUSKError Next(VUSKContainerBaseGeneric& answer) = 0;
};

// The requests are numbered as the library's callbacks are.
class ClientTORLVirtualImageProducer : public CVUSKClientBase {
public:
    // May replace the image. The iterator comes empty.
    virtual CVUSKError Produce(CTORLImage& image, std::uint32_t number, std::uint64_t word1, std::uint64_t word2,
                               std::uint64_t word3, CTORLVirtualImageIterator& iterator, std::uint64_t word4,
                               std::uint32_t* answer) = 0;
    virtual CVUSKError Request2(VUSKContainerBaseGeneric& answer) = 0;
    virtual CVUSKError Request3(bool& answer) = 0;
    virtual CVUSKError Request4(VUSKContainerBaseGeneric& answer) = 0;
};

// The library's object owns the client. When none can be made, the handle is empty and the client has been deleted.
struct TORLNewVirtualImage {
    VORN_FACTORY(CTORLVirtualImageTile, _t_TORLNewVirtualImageInterface, NewVirtualImageTile);
    static CTORLVirtualImageIterator NewVirtualImageIterator(std::unique_ptr<ClientTORLVirtualImageIterator> client);
    static CTORLVirtualImageProducer NewVirtualImageProducer(std::unique_ptr<ClientTORLVirtualImageProducer> client);
};

}  // namespace vorn
