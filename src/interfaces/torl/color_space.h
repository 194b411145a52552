// Colour spaces, lists of them, and colour-conversion info.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

enum class TORLColorFamily : std::uint32_t { Gray = 0, RGB = 1, CMYK = 2, Lab = 3 };

// New objects start at 1.
struct _t_TORLNewColorSpaceInterface : ByName<"TORLNewColorSpaceInterface"> {
    VORN_SLOT(NewBaseColorSpace, "TORLNewColorSpaceBaseProcV5",
              VUSKErrorRef(VUSKContainer* space, TORLColorFamily family, std::uint32_t options));
    VORN_SLOT(NewUcrBgColorSpace, "TORLNewColorSpaceUcrBgProcV3",
              VUSKErrorRef(VUSKContainer* space, std::uint32_t, VUSKContainer, VUSKContainer, std::uint32_t options));
    // The profile may be null.
    VORN_SLOT(NewCalColorSpace, "TORLNewColorSpaceCalProcV5",
              VUSKErrorRef(VUSKContainer* space, VUSKContainer profile, std::uint32_t options));
    VORN_SLOT(NewSeparationColorSpace, "TORLNewColorSpaceSeparationProcV5",
              VUSKErrorRef(VUSKContainer* space, std::uint64_t, VUSKContainer, std::uint64_t, std::uint32_t,
                           std::uint32_t, float));
    VORN_SLOT(NewSeparation2ColorSpace, "TORLNewColorSpaceSeparation2ProcV5",
              VUSKErrorRef(VUSKContainer* space, std::uint64_t, VUSKContainer, VUSKContainer, std::uint32_t,
                           std::uint32_t, float));
    VORN_SLOT(NewSeparation3ColorSpace, "TORLNewColorSpaceSeparation3ProcV4",
              VUSKErrorRef(VUSKContainer* space, VUSKContainer, std::uint32_t, bool));
    VORN_SLOT(NewDeviceNColorSpace, "TORLNewColorSpaceDeviceNProcV5",
              VUSKErrorRef(VUSKContainer* space, std::uint64_t, VUSKContainer, VUSKContainer, VUSKContainer,
                           std::uint32_t));
    VORN_SLOT(NewNChannelColorSpace, "TORLNewColorSpaceNChannelProcV2",
              VUSKErrorRef(VUSKContainer* space, VUSKContainer, bool));
    VORN_SLOT(NewIndexedColorSpace, "TORLNewColorSpaceIndexedProcV5",
              VUSKErrorRef(VUSKContainer* space, VUSKContainer base, const void* table, std::uint32_t entries,
                           std::uint32_t entrySize, std::uint32_t flags));
};

// Objects that these procs answer are lent.
struct _t_TORLColorSpaceInterface : ByName<"TORLColorSpaceInterface"> {
    VORN_SLOT(GetFamily, "TORLColorSpaceGetFamilyProc", TORLColorFamily(VUSKContainer space));
    VORN_UNTYPED_SLOT(NumComponents, "TORLColorSpaceNumComponentsProc");
    VORN_UNTYPED_SLOT(NumColorComponents, "TORLColorSpaceNumColorComponentsProc");
    VORN_UNTYPED_SLOT(HasAlpha, "TORLColorSpaceHasAlphaProc");
    VORN_UNTYPED_SLOT(CloneAlpha, "TORLColorSpaceCloneAlphaProc");
    VORN_UNTYPED_SLOT(GetBaseFamily, "TORLColorSpaceGetBaseFamilyProc");
    // Null for a device colour space.
    VORN_SLOT(GetProfile, "TORLColorSpaceGetProfileProcV2", VUSKContainer(VUSKContainer space));
    VORN_UNTYPED_SLOT(GetRange, "TORLColorSpaceGetRangeProc");
    VORN_UNTYPED_SLOT(GetBaseCs, "TORLColorSpaceGetBaseCsProcV2");
    VORN_UNTYPED_SLOT(GetUCR, "TORLColorSpaceGetUCRProcV2");
    VORN_UNTYPED_SLOT(GetBG, "TORLColorSpaceGetBGProcV2");
    VORN_UNTYPED_SLOT(GetOPM, "TORLColorSpaceGetOPMProcV2");
    VORN_UNTYPED_SLOT(ConvertOneColor, "TORLColorSpaceConvertOneColorV3");
    VORN_UNTYPED_SLOT(ConvertColors, "TORLColorSpaceConvertColorsV4");
    VORN_UNTYPED_SLOT(ConvertLocColors, "TORLColorSpaceConvertLocColors");
    VORN_UNTYPED_SLOT(GetDontSwapProfile, "TORLColorSpaceGetDontSwapProfileProc");
    VORN_UNTYPED_SLOT(GetNoSameFamilyConversion, "TORLColorSpaceGetNoSameFamilyConversionProc");
    VORN_UNTYPED_SLOT(GetIndexedTable, "TORLColorSpaceGetIndexedTableProc");
    VORN_UNTYPED_SLOT(GetIndexedNumEntries, "TORLColorSpaceGetIndexedNumEntriesProcV2");
    VORN_UNTYPED_SLOT(GetIndexedNumComps, "TORLColorSpaceGetIndexedNumCompsProcV2");
    VORN_UNTYPED_SLOT(GetIndexedEncoding, "TORLColorSpaceGetIndexedEncodingProc");
    VORN_UNTYPED_SLOT(GetAltColors, "TORLColorSpaceGetAltColorsProc");
    VORN_UNTYPED_SLOT(GetInkSolidity, "TORLColorSpaceGetInkSolidityProc");
    VORN_UNTYPED_SLOT(GetSeparationIsSpotColor, "TORLColorSpaceGetSeparationIsSpotColorProc");
    VORN_UNTYPED_SLOT(GetTintTransform, "TORLColorSpaceGetTintTransformProcV2");
    VORN_UNTYPED_SLOT(GetDeviceNColorant, "TORLColorSpaceGetDeviceNColorantProc");
    VORN_SLOT(GetCsList, "TORLColorSpaceGetCsListProc", VUSKContainer(VUSKContainer space));
    VORN_SLOT(GetNChannelCsList, "TORLColorSpaceGetNChannelCsListProc",
              VUSKErrorRef(VUSKContainer space, VUSKContainer* list));
    VORN_UNTYPED_SLOT(GetNChannelDef, "TORLColorSpaceGetNChannelDefProc");
    VORN_UNTYPED_SLOT(NumProcessComponents, "TORLColorSpaceNumProcessComponentsProc");
    VORN_UNTYPED_SLOT(NumSpotComponents, "TORLColorSpaceNumSpotComponentsProc");
    VORN_UNTYPED_SLOT(HasFullSetOfProcessComponents, "TORLColorSpaceHasFullSetOfProcessComponentsProc");
    VORN_UNTYPED_SLOT(WillBehaveAsNChannel, "TORLColorSpaceWillBehaveAsNChannelProc");
    VORN_UNTYPED_SLOT(GetUniqueID, "TORLColorSpaceGetUniqueID");
    VORN_UNTYPED_SLOT(ColorSpaceEqual, "TORLColorSpaceColorSpaceEqualProc");
    VORN_UNTYPED_SLOT(FillColorTab, "TORLColorSpaceFillColorTabProc");
    VORN_UNTYPED_SLOT(GetSubSpaceChannels, "TORLColorSpaceGetSubSpaceChannelsProc");
    VORN_UNTYPED_SLOT(IsHSB, "TORLColorSpaceIsHSBProc");
};

// New objects start at 1.
struct _t_TORLNewColorSpaceListInterface : ByName<"TORLNewColorSpaceListInterface"> {
    VORN_SLOT(NewColorSpaceList, "TORLNewColorSpaceListProcV2", VUSKErrorRef(VUSKContainer* list, std::uint64_t));
};

struct _t_TORLColorSpaceListInterface : ByName<"TORLColorSpaceListInterface"> {
    VORN_UNTYPED_SLOT(AddColorSpace, "TORLColorSpaceListAddColorSpaceProcV2");
    VORN_UNTYPED_SLOT(GetNumColorSpaces, "TORLColorSpaceListGetNumColorSpacesProc");
    VORN_UNTYPED_SLOT(GetNthColorSpace, "TORLColorSpaceListGetNthColorSpaceProc");
};

// New objects start at 1.
struct _t_TORLNewColorConvertInfoInterface : ByName<"TORLNewColorConvertInfoInterface"> {
    VORN_SLOT(NewColorConvertInfo, "TORLNewColorConvertInfoProc",
              VUSKErrorRef(VUSKContainer* info, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t));
};

struct _t_TORLColorConvertInfoInterface : ByName<"TORLColorConvertInfoInterface"> {
    VORN_UNTYPED_SLOT(ConvertColors, "TORLColorConvertInfoConvertColorsProc");
    VORN_UNTYPED_SLOT(GetConvertData, "TORLColorConvertInfoGetConvertDataProc");
    VORN_UNTYPED_SLOT(GetSrcColorSpace, "TORLColorConvertInfoGetSrcColorSpaceProc");
    VORN_UNTYPED_SLOT(GetDstColorSpace, "TORLColorConvertInfoGetDstColorSpaceProc");
};

}  // namespace vorn
