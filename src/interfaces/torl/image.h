// Images, image lists and layers.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

struct _t_TORLImageInterface : ByName<"TORLImageInterface"> {
    VORN_UNTYPED_SLOT(GetColorSpace, "TORLImageGetColorSpaceV3");
    VORN_UNTYPED_SLOT(GetSharedBuffer, "TORLImageGetSharedBuffer");
    VORN_UNTYPED_SLOT(PeekBaseAddr, "TORLImagePeekBaseAddr");
    VORN_UNTYPED_SLOT(IsGPUImage, "TORLImageIsGPUImage");
    VORN_UNTYPED_SLOT(IsLost, "TORLImageIsLost");
    VORN_UNTYPED_SLOT(GetCPUPixels, "TORLImageGetCPUPixels");
    VORN_UNTYPED_SLOT(GetBounds, "TORLImageGetBounds");
    VORN_UNTYPED_SLOT(GetBufferSize, "TORLImageGetBufferSize");
    VORN_UNTYPED_SLOT(InitBuffer, "TORLImageInitBuffer");
    VORN_UNTYPED_SLOT(GetChromaKey, "TORLImageGetChromaKey");
    VORN_UNTYPED_SLOT(GetMatteColor, "TORLImageGetMatteColor");
    VORN_UNTYPED_SLOT(GetBitsPerPixel, "TORLImageGetBitsPerPixelV2");
    VORN_UNTYPED_SLOT(GetByteWidth, "TORLImageGetByteWidth");
    VORN_UNTYPED_SLOT(GetBaseColorSpace, "TORLImageGetBaseColorSpaceV3");
    VORN_UNTYPED_SLOT(GetDecode, "TORLImageGetDecode");
    VORN_UNTYPED_SLOT(GetOPI, "TORLImageGetOPI");
    VORN_UNTYPED_SLOT(GetEncoding, "TORLImageGetEncoding");
    VORN_UNTYPED_SLOT(IsVirtual, "TORLImageIsVirtual");
    VORN_UNTYPED_SLOT(AnalyzeImage, "TORLImageAnalyzeImage");
    VORN_UNTYPED_SLOT(IsSmoothBrenvik, "TORLImageIsSmoothBrenvik");
    VORN_UNTYPED_SLOT(UsesLessThan256Colors, "TORLImageUsesLessThan256Colors");
    VORN_UNTYPED_SLOT(ColorizeAlphaGrayImage, "TORLImageColorizeAlphaGrayImage");
    VORN_UNTYPED_SLOT(GetVirtualImage, "TORLImageGetVirtualImage");
    VORN_UNTYPED_SLOT(GetExistingCompressionParams, "TORLImageGetExistingCompressionParams");
    VORN_UNTYPED_SLOT(IsJPEGProgressive, "TORLImageIsJPEGProgressive");
    VORN_UNTYPED_SLOT(GetExistingCompressionStream, "TORLImageGetExistingCompressionStream");
    VORN_UNTYPED_SLOT(InstantiateImage, "TORLImageInstantiateImageV3");
    VORN_UNTYPED_SLOT(Resample, "TORLImageResampleV3");
    VORN_UNTYPED_SLOT(ConvertIndexImage, "TORLImageConvertIndexImage");
};

// New objects start at 1.
struct _t_TORLNewImageInterface : ByName<"TORLNewImageInterface"> {
    VORN_SLOT(NewAlloc, "TORLNewImageAllocProcV5",
              VUSKErrorRef(VUSKContainer* image, VUSKContainer space, const std::int32_t* bounds, std::uint32_t,
                           std::uint32_t, std::uint32_t, std::uint64_t, std::uint64_t, VUSKContainer, std::uint64_t));
    // The bounds are four numbers.
    VORN_SLOT(NewImage, "TORLNewImageProcV6",
              VUSKErrorRef(VUSKContainer* image, VUSKContainer space, const std::int32_t* bounds,
                           std::uint32_t bitsPerPixel, VUSKSharedBuffer pixels, std::uint32_t byteWidth,
                           std::uint32_t flags, const float* decode, std::uint64_t, VUSKContainer, std::uint64_t));
    VORN_SLOT(NewImageProducer, "TORLNewImageProducerProcV2",
              VUSKErrorRef(VUSKContainer* image, VUSKContainer, VUSKContainer, std::uint64_t, std::uint32_t,
                           std::uint32_t, std::uint64_t, std::uint64_t, VUSKContainer, std::uint64_t));
    VORN_SLOT(NewDDB, "TORLNewImageDDBProc", VUSKErrorRef(VUSKContainer* image, std::uint64_t, VUSKContainer));
};

// New objects start at 1.
struct _t_TORLNewImageListInterface : ByName<"TORLNewImageListInterface"> {
    VORN_SLOT(NewImageList, "TORLNewImageListProcV3", VUSKErrorRef(VUSKContainer* list, std::uint64_t));
};

struct _t_TORLImageListInterface : ByName<"TORLImageListInterface"> {
    VORN_UNTYPED_SLOT(AddImage, "TORLImageListAddImageProcV2");
    VORN_UNTYPED_SLOT(GetNumImages, "TORLImageListGetNumImagesProc");
    VORN_UNTYPED_SLOT(GetNthImage, "TORLImageListGetNthImageProcV2");
};

struct _t_TORLLayerInterface : ByName<"TORLLayerInterface"> {
    VORN_UNTYPED_SLOT(GetImage, "TORLLayerGetImageProc");
    VORN_UNTYPED_SLOT(GetImageList, "TORLLayerGetImageListProc");
    VORN_UNTYPED_SLOT(GetAlphaImage, "TORLLayerGetAlphaImageProc");
    VORN_UNTYPED_SLOT(GetChangedArea, "TORLLayerGetChangedAreaProc");
};

}  // namespace vorn
