#pragma once

#include "interfaces/torl/common.h"

namespace vorn {

// The library passes an image in, and takes the image and an iterator back without a reference of the program's.
using TORLProduceCallback = VUSKErrorRef (*)(void* client, VUSKContainer* image, std::uint32_t, std::uint64_t,
                                             std::uint64_t, std::uint64_t, VUSKContainer* iterator, std::uint64_t,
                                             std::uint32_t* number);

// New objects start at 1.
struct _t_TORLNewVirtualImageInterface : ByName<"TORLNewVirtualImageInterface"> {
    VORN_SLOT(NewVirtualImageIterator, "TORLNewVirtualImageIteratorProc",
              VUSKContainer(void* client, TORLObjectCallback, TORLReleaseCallback));
    VORN_SLOT(NewVirtualImageTile, "TORLNewVirtualImageTileProcV2",
              VUSKContainer(VUSKContainer, std::uint64_t, std::uint32_t));
    VORN_SLOT(NewVirtualImageProducer, "TORLNewVirtualImageProducerProcV3",
              VUSKContainer(void* client, TORLProduceCallback, TORLObjectCallback, TORLObjectCallback,
                            TORLReleaseCallback, TORLNumberCallback));
};

// Tiles and producers answer the same methods, but each kind has a cache of its own.
template <class Kind>
struct TORLVirtualImageMethods : ByClass {
    VORN_UNTYPED_SLOT(GetProducer, "TORLVirtualImageGetProducerProc");
    VORN_UNTYPED_SLOT(GetBuffer, "TORLVirtualImageTileGetBuffer");
    VORN_UNTYPED_SLOT(GetBounds, "TORLVirtualImageTileGetBounds");
    VORN_UNTYPED_SLOT(GetByteWidth, "TORLVirtualImageTileGetByteWidth");
};

using _t_TORLVirtualImageTileInterface = TORLVirtualImageMethods<struct TORLTileKind>;
using _t_TORLVirtualImageProducerInterface = TORLVirtualImageMethods<struct TORLProducerKind>;

// Results are lent.
struct _t_TORLVirtualImageIteratorInterface : ByClass {
    VORN_SLOT(GetTile, "TORLVirtualImageIteratorContainerGetTile",
              VUSKErrorRef(VUSKContainer iterator, VUSKContainer* tile, std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(GetTileImage, "TORLVirtualImageIteratorContainerGetTileImage",
              VUSKErrorRef(VUSKContainer iterator, VUSKContainer* image));
};

}  // namespace vorn
