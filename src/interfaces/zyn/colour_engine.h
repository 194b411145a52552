// The colour engine: ICC profiles, lists of the installed ones, and transforms.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

using ZYNProfile = struct ZYNProfileRecord*;
using ZYNProfileList = struct ZYNProfileListRecord*;
using ZYNString = struct ZYNStringRecord*;

using ZYNStatus = std::uint32_t;
inline constexpr ZYNStatus kZYNSuccess = 0;
inline constexpr ZYNStatus kZYNGeneralError = 0x67656E20;  // 'gen '

enum class ZYNListCode : std::uint32_t {
    RGBStandard = 0x72537464,   // 'rStd'
    RGBOutput = 0x724F7574,     // 'rOut'
    CMYKStandard = 0x63537464,  // 'cStd'
    CMYKOutput = 0x634F7574,    // 'cOut'
};

inline constexpr std::uint32_t kZYNOutputDeviceClass = 0x70727472;  // 'prtr'

// The header of an ICC profile, in the machine's byte order.
struct ZYNProfileHeader {
    std::uint32_t size;
    std::uint32_t preferredEngine;
    std::uint32_t version;
    std::uint32_t deviceClass;
    std::uint32_t colorSpace;
    std::uint32_t further[27];
};
static_assert(sizeof(ZYNProfileHeader) == 128 && offsetof(ZYNProfileHeader, deviceClass) == 12);

// Every profile, list and string that a proc hands out starts at 1.
struct _t_ZYNInterface : ByName<"ZYNInterface2"> {
    VORN_UNTYPED_SLOT(DefaultCallbacks, "ZYN_DefaultCallbacksProc2");
    VORN_UNTYPED_SLOT(Initialize, "ZYN_InitializeProc2");
    VORN_UNTYPED_SLOT(InitializeEx, "ZYN_InitializeExProc2");
    VORN_UNTYPED_SLOT(Terminate, "ZYN_TerminateProc2");
    VORN_UNTYPED_SLOT(GetOption, "ZYN_GetOptionProc2");
    VORN_UNTYPED_SLOT(SetOption, "ZYN_SetOptionProc2");
    VORN_UNTYPED_SLOT(SetPathToDirectCallExternalCMM, "ZYN_SetPathToDirectCallExternalCMMProc2");
    VORN_UNTYPED_SLOT(GetDirectExternalCMMPath, "ZYN_GetDirectExternalCMMPathProc2");
    VORN_UNTYPED_SLOT(PurgeCaches, "ZYN_PurgeCachesProc2");
    VORN_UNTYPED_SLOT(BuildDatabase, "ZYN_BuildDatabaseProc2");
    VORN_UNTYPED_SLOT(SetBuildDatabaseUserPrefs, "ZYN_SetBuildDatabaseUserPrefsProc2");
    VORN_SLOT(MakeProfileList, "ZYN_MakeProfileListProc2", ZYNStatus(ZYNProfileList* out, ZYNListCode));
    VORN_UNTYPED_SLOT(ReferenceProfileList, "ZYN_ReferenceProfileListProc2");
    VORN_SLOT(UnReferenceProfileList, "ZYN_UnReferenceProfileListProc2", ZYNStatus(ZYNProfileList));
    VORN_SLOT(ProfileListCount, "ZYN_ProfileListCountProc2", ZYNStatus(ZYNProfileList, std::uint32_t* count));
    VORN_SLOT(ProfileListItemDescription, "ZYN_ProfileListItemDescriptionProc2",
              ZYNStatus(ZYNProfileList, std::uint32_t index, ZYNString* out));
    VORN_UNTYPED_SLOT(ProfileListItemCode, "ZYN_ProfileListItemCodeProc2");
    VORN_SLOT(ProfileFromDescription, "ZYN_ProfileFromDescriptionProc2",
              ZYNStatus(ZYNProfile* out, ZYNString description));
    VORN_UNTYPED_SLOT(ProfileFromCode, "ZYN_ProfileFromCodeProc2");
    VORN_UNTYPED_SLOT(OutputToInputCode, "ZYN_OutputToInputCodeProc2");
    VORN_UNTYPED_SLOT(EngineCount, "ZYN_EngineCountProc2");
    VORN_UNTYPED_SLOT(EngineInfo, "ZYN_EngineInfoProc2");
    VORN_UNTYPED_SLOT(SetEngine, "ZYN_SetEngineProc2");
    VORN_UNTYPED_SLOT(ProfilesMatch, "ZYN_ProfilesMatchProc2");
    VORN_UNTYPED_SLOT(QueryProfile, "ZYN_QueryProfileProc2");
    VORN_UNTYPED_SLOT(MonitorProfile, "ZYN_MonitorProfileProc2");
    VORN_UNTYPED_SLOT(MainMonitorProfile, "ZYN_MainMonitorProfileProc2");
    VORN_UNTYPED_SLOT(MakeBufferProfile, "ZYN_MakeBufferProfileProc2");
    VORN_UNTYPED_SLOT(MakeRAMProfile, "ZYN_MakeRAMProfileProc2");
    VORN_UNTYPED_SLOT(ValidateProfileHeader, "ZYN_ValidateProfileHeaderProc2");
    VORN_UNTYPED_SLOT(MakeROMProfile, "ZYN_MakeROMProfileProc2");
    VORN_UNTYPED_SLOT(ReferenceProfile, "ZYN_ReferenceProfileProc2");
    VORN_SLOT(UnReferenceProfile, "ZYN_UnReferenceProfileProc2", ZYNStatus(ZYNProfile));
    VORN_UNTYPED_SLOT(ProfileSize, "ZYN_ProfileSizeProc2");
    VORN_UNTYPED_SLOT(ProfileData, "ZYN_ProfileDataProc2");
    VORN_UNTYPED_SLOT(ProfileInputCapable, "ZYN_ProfileInputCapableProc2");
    VORN_UNTYPED_SLOT(ProfileOutputCapable, "ZYN_ProfileOutputCapableProc2");
    VORN_UNTYPED_SLOT(GetProfileImageState, "ZYN_GetProfileImageStateProc2");
    VORN_UNTYPED_SLOT(ProfileColorSpace, "ZYN_ProfileColorSpaceProc2");
    VORN_UNTYPED_SLOT(ProfileIntent, "ZYN_ProfileIntentProc2");
    VORN_UNTYPED_SLOT(SetProfileIntent, "ZYN_SetProfileIntentProc2");
    VORN_UNTYPED_SLOT(ProfileDescription, "ZYN_ProfileDescriptionProc2");
    VORN_UNTYPED_SLOT(ProfilesEqual, "ZYN_ProfilesEqualProc2");
    VORN_UNTYPED_SLOT(ProfileFileName, "ZYN_ProfileFileNameProc2");
    VORN_UNTYPED_SLOT(ProfileCopyright, "ZYN_ProfileCopyrightProc2");
    VORN_SLOT(ProfileHeader, "ZYN_ProfileHeaderProc2", ZYNStatus(ZYNProfile, ZYNProfileHeader* out));
    VORN_UNTYPED_SLOT(ProfileTagInfo, "ZYN_ProfileTagInfoProc2");
    VORN_UNTYPED_SLOT(ProfileCreateABTag, "ZYN_ProfileCreateABTagProc2");
    VORN_UNTYPED_SLOT(ProfileDeleteABTag, "ZYN_ProfileDeleteABTagProc2");
    VORN_UNTYPED_SLOT(ProfileABTagAddCurve, "ZYN_ProfileABTagAddCurveProc2");
    VORN_UNTYPED_SLOT(ProfileABTagAddMatrix, "ZYN_ProfileABTagAddMatrixProc2");
    VORN_UNTYPED_SLOT(ProfileABTagAddLUT, "ZYN_ProfileABTagAddLUTProc2");
    VORN_UNTYPED_SLOT(ProfileCopyData, "ZYN_ProfileCopyDataProc2");
    VORN_UNTYPED_SLOT(SetProfileTag, "ZYN_SetProfileTagProc2");
    VORN_UNTYPED_SLOT(SetProfileABTag, "ZYN_SetProfileABTagProc2");
    VORN_SLOT(MakeString, "ZYN_MakeStringProc2", ZYNStatus(ZYNString* out, const char* bytes, const char16_t* unicode));
    VORN_UNTYPED_SLOT(ReferenceString, "ZYN_ReferenceStringProc2");
    VORN_SLOT(UnReferenceString, "ZYN_UnReferenceStringProc2", ZYNStatus(ZYNString));
    VORN_SLOT(StringASCII, "ZYN_StringASCIIProc2",
              ZYNStatus(ZYNString, char* buffer, std::uint32_t* length, std::uint32_t capacity));
    VORN_UNTYPED_SLOT(StringUnicode, "ZYN_StringUnicodeProc2");
    VORN_UNTYPED_SLOT(MakeColorTransform, "ZYN_MakeColorTransformProc2");
    VORN_UNTYPED_SLOT(MakeGamutTest, "ZYN_MakeGamutTestProc2");
    VORN_UNTYPED_SLOT(ReferenceTransform, "ZYN_ReferenceTransformProc2");
    VORN_UNTYPED_SLOT(UnReferenceTransform, "ZYN_UnReferenceTransformProc2");
    VORN_UNTYPED_SLOT(LoadTransform, "ZYN_LoadTransformProc2");
    VORN_UNTYPED_SLOT(UnloadTransform, "ZYN_UnloadTransformProc2");
    VORN_UNTYPED_SLOT(TransformColorSpaces, "ZYN_TransformColorSpacesProc2");
    VORN_UNTYPED_SLOT(TransformComponents, "ZYN_TransformComponentsProc2");
    VORN_UNTYPED_SLOT(ApplyTransform, "ZYN_ApplyTransformProc2");
    VORN_UNTYPED_SLOT(ApplyGeneral, "ZYN_ApplyGeneralProc2");
    VORN_UNTYPED_SLOT(ApplyTransformTS, "ZYN_ApplyTransformTSProc2");
    VORN_UNTYPED_SLOT(ApplyGeneralTS, "ZYN_ApplyGeneralTSProc2");
    VORN_UNTYPED_SLOT(ConcatTransforms, "ZYN_ConcatTransformsProc2");
    VORN_UNTYPED_SLOT(MergeTransforms, "ZYN_MergeTransformsProc2");
    VORN_UNTYPED_SLOT(OptimizeTransform, "ZYN_OptimizeTransformProc2");
    VORN_UNTYPED_SLOT(MakeCompressXYZ, "ZYN_MakeCompressXYZProc2");
    VORN_UNTYPED_SLOT(MakeExtractChannel, "ZYN_MakeExtractChannelProc2");
    VORN_UNTYPED_SLOT(MakeSubsetChannels, "ZYN_MakeSubsetChannelsProc2");
    VORN_UNTYPED_SLOT(MakeSpotMixerXYZ, "ZYN_MakeSpotMixerXYZProc2");
    VORN_UNTYPED_SLOT(MakeAlphaMixerXYZ, "ZYN_MakeAlphaMixerXYZProc2");
    VORN_UNTYPED_SLOT(MakeCheckerMixerXYZ, "ZYN_MakeCheckerMixerXYZProc2");
    VORN_UNTYPED_SLOT(MakeNOPTransform, "ZYN_MakeNOPTransformProc2");
    VORN_UNTYPED_SLOT(MakeTableTransform, "ZYN_MakeTableTransformProc2");
    VORN_UNTYPED_SLOT(MakeHDRTransform, "ZYN_MakeHDRTransformProc2");
    VORN_UNTYPED_SLOT(MakeCalRGB, "ZYN_MakeCalRGBProc2");
    VORN_UNTYPED_SLOT(MakeCalRGBv4, "ZYN_MakeCalRGBv4Proc2");
    VORN_UNTYPED_SLOT(ExtractCalRGB, "ZYN_ExtractCalRGBProc2");
    VORN_UNTYPED_SLOT(ExtractParametricCurve, "ZYN_ExtractParametricCurveProc2");
    VORN_UNTYPED_SLOT(ExtractCalExactRGB, "ZYN_ExtractCalExactRGBProc2");
    VORN_UNTYPED_SLOT(ExtractCICP, "ZYN_ExtractCICPProc2");
    VORN_UNTYPED_SLOT(MakeSimpleRGB, "ZYN_MakeSimpleRGBProc2");
    VORN_UNTYPED_SLOT(ExtractSimpleRGB, "ZYN_ExtractSimpleRGBProc2");
    VORN_UNTYPED_SLOT(ExtractSimpleExactRGB, "ZYN_ExtractSimpleExactRGBProc2");
    VORN_UNTYPED_SLOT(ExtractGraphicsWhite, "ZYN_ExtractGraphicsWhiteProc2");
    VORN_UNTYPED_SLOT(MakeCalGray, "ZYN_MakeCalGrayProc2");
    VORN_UNTYPED_SLOT(ExtractCalGray, "ZYN_ExtractCalGrayProc2");
    VORN_UNTYPED_SLOT(MakeCalBlack, "ZYN_MakeCalBlackProc2");
    VORN_UNTYPED_SLOT(ExtractCalBlack, "ZYN_ExtractCalBlackProc2");
    VORN_UNTYPED_SLOT(MakeCalLab, "ZYN_MakeCalLabProc2");
    VORN_UNTYPED_SLOT(ExtractCalLab, "ZYN_ExtractCalLabProc2");
    VORN_UNTYPED_SLOT(MakeCalCMYK, "ZYN_MakeCalCMYKProc2");
    VORN_UNTYPED_SLOT(MakeCallbackCMYK, "ZYN_MakeCallbackCMYKProc2");
    VORN_UNTYPED_SLOT(MakeCalCSA, "ZYN_MakeCalCSAProc2");
    VORN_UNTYPED_SLOT(ExtractCSA, "ZYN_ExtractCSAProc2");
    VORN_UNTYPED_SLOT(ExtractCRD, "ZYN_ExtractCRDProc2");
    VORN_UNTYPED_SLOT(MakeSettings, "ZYN_MakeSettingsProc2");
    VORN_UNTYPED_SLOT(ReferenceSettings, "ZYN_ReferenceSettingsProc2");
    VORN_UNTYPED_SLOT(UnReferenceSettings, "ZYN_UnReferenceSettingsProc2");
    VORN_UNTYPED_SLOT(GetSettingsProfile, "ZYN_GetSettingsProfileProc2");
    VORN_UNTYPED_SLOT(SetSettingsProfile, "ZYN_SetSettingsProfileProc2");
    VORN_UNTYPED_SLOT(GetSettingsString, "ZYN_GetSettingsStringProc2");
    VORN_UNTYPED_SLOT(SetSettingsString, "ZYN_SetSettingsStringProc2");
    VORN_UNTYPED_SLOT(GetSettingsUnsigned32, "ZYN_GetSettingsUnsigned32Proc2");
    VORN_UNTYPED_SLOT(SetSettingsUnsigned32, "ZYN_SetSettingsUnsigned32Proc2");
    VORN_UNTYPED_SLOT(LoadSettings, "ZYN_LoadSettingsProc2");
    VORN_UNTYPED_SLOT(SaveSettings, "ZYN_SaveSettingsProc2");
    VORN_UNTYPED_SLOT(MakePresetList, "ZYN_MakePresetListProc2");
    VORN_UNTYPED_SLOT(ReferencePresetList, "ZYN_ReferencePresetListProc2");
    VORN_UNTYPED_SLOT(UnReferencePresetList, "ZYN_UnReferencePresetListProc2");
    VORN_UNTYPED_SLOT(PresetListCount, "ZYN_PresetListCountProc2");
    VORN_UNTYPED_SLOT(PresetListItemFile, "ZYN_PresetListItemFileProc2");
    VORN_UNTYPED_SLOT(PresetFileToName, "ZYN_PresetFileToNameProc2");
    VORN_UNTYPED_SLOT(PresetDirectory, "ZYN_PresetDirectoryProc2");
    VORN_UNTYPED_SLOT(GetZYNGlobals, "ZYN_GetZYNGlobalsProc2");
    VORN_UNTYPED_SLOT(MakeNullWhiteXYZ, "ZYN_MakeNullWhiteXYZProc2");
    VORN_UNTYPED_SLOT(MakeTintMixerXYZ, "ZYN_MakeTintMixerXYZProc2");
    VORN_UNTYPED_SLOT(ProfilesEquivalent, "ZYN_ProfilesEquivalentProc2");
    VORN_UNTYPED_SLOT(SetProfileHeader, "ZYN_SetProfileHeaderProc2");
    VORN_UNTYPED_SLOT(StringLocalized, "ZYN_StringLocalizedProc2");
    VORN_UNTYPED_SLOT(FindDirectory, "ZYN_FindDirectoryProc2");
    VORN_UNTYPED_SLOT(QueryTransform, "ZYN_QueryTransformProc2");
    VORN_UNTYPED_SLOT(ProfileID, "ZYN_ProfileIDProc2");
    VORN_UNTYPED_SLOT(ProfileFromID, "ZYN_ProfileFromIDProc2");
    VORN_UNTYPED_SLOT(RestrictJPEG2000, "ZYN_RestrictJPEG2000Proc2");
    VORN_UNTYPED_SLOT(RestrictV2Profile, "ZYN_RestrictV2ProfileProc2");
    VORN_UNTYPED_SLOT(ProfileFromJPXLabParams, "ZYN_ProfileFromJPXLabParamsProc2");
    VORN_UNTYPED_SLOT(MakeDPX, "ZYN_MakeDPXProc2");
    VORN_UNTYPED_SLOT(ProfileColorants, "ZYN_ProfileColorantsProc2");
    VORN_UNTYPED_SLOT(RegisterApplication, "ZYN_RegisterApplicationProc");
    VORN_UNTYPED_SLOT(UnRegisterApplication, "ZYN_UnRegisterApplicationProc");
    VORN_UNTYPED_SLOT(GetCentralConfigState, "ZYN_GetCentralConfigStateProc");
    VORN_UNTYPED_SLOT(SetColorWorkflow, "ZYN_SetColorWorkflowProc");
    VORN_UNTYPED_SLOT(GetColorWorkflow, "ZYN_GetColorWorkflowProc");
    VORN_UNTYPED_SLOT(ApplicationCount, "ZYN_ApplicationCountProc");
    VORN_UNTYPED_SLOT(GetApplications, "ZYN_GetApplicationsProc");
    VORN_UNTYPED_SLOT(MakeCDMP, "ZYN_MakeCDMPProc2");
    VORN_UNTYPED_SLOT(ProfileOverRange, "ZYN_ProfileOverRangeProc2");
    VORN_UNTYPED_SLOT(MakeLinearRGB, "ZYN_MakeLinearRGBProc2");
    VORN_UNTYPED_SLOT(MakePrinterProfileList, "ZYN_MakePrinterProfileListProc");
    VORN_UNTYPED_SLOT(ExtractGamma, "ZYN_ExtractGammaProc2");
    VORN_UNTYPED_SLOT(SetQuennelColorDirectory, "ZYN_SetQuennelColorDirectoryProc");
    VORN_UNTYPED_SLOT(FindDirectoryU, "ZYN_FindDirectoryUProc");
    VORN_UNTYPED_SLOT(LoadSettingsU, "ZYN_LoadSettingsUProc");
    VORN_UNTYPED_SLOT(SaveSettingsU, "ZYN_SaveSettingsUProc");
    VORN_UNTYPED_SLOT(PresetListItemFileAndNameU, "ZYN_PresetListItemFileAndNameUProc");
    VORN_UNTYPED_SLOT(GetColorWorkflowU, "ZYN_GetColorWorkflowUProc");
    VORN_UNTYPED_SLOT(SetColorWorkflowU, "ZYN_SetColorWorkflowUProc");
    VORN_UNTYPED_SLOT(MonitorProfileN, "ZYN_MonitorProfileNProc");
    VORN_UNTYPED_SLOT(MakeStringUTF8, "ZYN_MakeStringUTF8Proc");
    VORN_UNTYPED_SLOT(MakeStringUTF16, "ZYN_MakeStringUTF16Proc");
    VORN_UNTYPED_SLOT(StringUTF8, "ZYN_StringUTF8Proc");
    VORN_UNTYPED_SLOT(StringUTF16, "ZYN_StringUTF16Proc");
    VORN_UNTYPED_SLOT(MakeDeviceLinkFromLUT, "ZYN_MakeDeviceLinkFromLUTProc");
    VORN_UNTYPED_SLOT(MakeDeviceLinkFromLUTBuffer, "ZYN_MakeDeviceLinkFromLUTBufferProc");
    VORN_UNTYPED_SLOT(GetMatrixRGBtoRGBOverRangeData, "ZYN_GetMatrixRGBtoRGBOverRangeDataProc2");
    VORN_UNTYPED_SLOT(GetLUTTransformDomainBounds, "ZYN_GetLUTTransformDomainBoundsProc2");
    VORN_UNTYPED_SLOT(GetShaderCount, "ZYN_GetShaderCountProc2");
    VORN_UNTYPED_SLOT(GetMatrixRGBtoRGBOverRangeShaderCount, "ZYN_GetMatrixRGBtoRGBOverRangeShaderCountProc2");
};

}  // namespace vorn
