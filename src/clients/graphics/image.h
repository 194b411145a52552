// Images, image lists and layers.
#pragma once

#include "clients/graphics/color_profile.h"
#include "interfaces/torl/image.h"

namespace vorn {

VORN_LOADER(LoadTORLImageProcs, _t_TORLImageInterface);
VORN_GETTER(GetTORLImageProcs, _t_TORLImageInterface);

VORN_LOADER(LoadTORLNewImageProcs, _t_TORLNewImageInterface);
VORN_GETTER(GetTORLNewImageProcs, _t_TORLNewImageInterface);
VORN_BINDER(BindTORLNewImageProcs, _t_TORLNewImageInterface);

VORN_LOADER(LoadTORLNewImageListProcs, _t_TORLNewImageListInterface);
VORN_GETTER(GetTORLNewImageListProcs, _t_TORLNewImageListInterface);
VORN_BINDER(BindTORLNewImageListProcs, _t_TORLNewImageListInterface);

VORN_LOADER(LoadTORLImageListProcs, _t_TORLImageListInterface);
VORN_GETTER(GetTORLImageListProcs, _t_TORLImageListInterface);

VORN_LOADER(LoadTORLLayerProcs, _t_TORLLayerInterface);
VORN_GETTER(GetTORLLayerProcs, _t_TORLLayerInterface);

using CTORLImage = TVUSKContainerBase<_t_TORLImageInterface>;
using CTORLImageList = TVUSKContainerBase<_t_TORLImageListInterface>;
using CTORLLayer = TVUSKContainerBase<_t_TORLLayerInterface>;

struct TORLImageRecord {
    // The parts of `colorSpace`.
    static constexpr std::uint16_t kFamilyMask = 0x000B;
    static constexpr std::uint16_t kOptionBit = 0x0010;
    static constexpr std::uint16_t kImageFlagsMask = 0xFF00;

    std::array<std::int16_t, 4> bounds{};
    void* baseAddress = nullptr;  // The pixels are not copied, and must outlive the image.
    std::uint32_t byteWidth = 0;
    std::uint16_t colorSpace = 0;
    std::int16_t bitsPerPixel = 0;
    const float* decode = nullptr;
    std::uint32_t colorTableSize = 0;
    const void* colorTable = nullptr;
};

struct TORLNewImage {
    using Procs = _t_TORLNewImageInterface;

    VORN_FACTORY(CTORLImage, Procs, NewAlloc);
    VORN_FACTORY(CTORLImage, Procs, NewImage);
    VORN_FACTORY(CTORLImage, Procs, NewImageProducer);
    VORN_FACTORY(CTORLImage, Procs, NewDDB);

    // The colour space is calibrated when there is a profile, and indexed when the record has a colour table.
    static CTORLImage NewImageFromRecord(const TORLImageRecord& record, const CTORLColorProfile& profile,
                                         const VUSKContainerBaseGeneric& handle);
};

struct TORLNewImageList {
    VORN_FACTORY(CTORLImageList, _t_TORLNewImageListInterface, NewImageList);
};

}  // namespace vorn
