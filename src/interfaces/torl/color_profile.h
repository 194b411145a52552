// Colour profiles.
#pragma once

#include "interfaces/slot.h"
#include "interfaces/torl/port_types.h"

namespace vorn {

// New objects start at 1.
struct _t_TORLNewColorProfileInterface : ByName<"TORLNewColorProfileInterface"> {
    VORN_SLOT(NewRGBProfile, "TORLNewColorProfileRGBProcV7",
              VUSKErrorRef(VUSKContainer* profile, const void* parameters, TORLRenderIntent intent, bool,
                           std::uint32_t));
    VORN_SLOT(NewGrayProfile, "TORLNewColorProfileGrayProcV7",
              VUSKErrorRef(VUSKContainer* profile, const void* parameters, TORLRenderIntent intent, bool,
                           std::uint32_t));
    VORN_SLOT(NewCMYKProfile, "TORLNewColorProfileCMYKProcV7",
              VUSKErrorRef(VUSKContainer* profile, const void* parameters, TORLRenderIntent intent, bool,
                           std::uint32_t));
    VORN_SLOT(NewLabProfile, "TORLNewColorProfileLabProcV7",
              VUSKErrorRef(VUSKContainer* profile, const void* parameters, TORLRenderIntent intent, bool,
                           std::uint32_t));
    VORN_SLOT(NewICCProfileFromData, "TORLNewColorProfileICCProfileFromDataProcV7",
              VUSKErrorRef(VUSKContainer* profile, TORLRenderIntent intent, VUSKContainer data, bool, std::uint32_t));
    // The profile of the colour engine is only lent, and may be null.
    VORN_SLOT(NewICCProfileV2, "TORLNewColorProfileICCProfileProcV7",
              VUSKErrorRef(VUSKContainer* profile, TORLRenderIntent intent, void* engineProfile, bool, std::uint32_t));
    VORN_SLOT(NewProfileSequence, "TORLNewColorProfileProfileSequenceProcV2",
              VUSKErrorRef(VUSKContainer* profile, VUSKContainer first, VUSKContainer second, bool));
    VORN_SLOT(NewProfileSequenceTransform, "TORLNewColorProfileProfileSequenceTransformProc",
              VUSKErrorRef(VUSKContainer* profile, VUSKContainer first, VUSKContainer second, std::uint64_t));
};

struct _t_TORLColorProfileInterface : ByName<"TORLColorProfileInterface"> {
    VORN_UNTYPED_SLOT(GetColorSpaceFamily, "TORLColorProfileGetFamilyProc");
    VORN_UNTYPED_SLOT(GetNumComponents, "TORLColorProfileGetNumComponentsProc");
    VORN_UNTYPED_SLOT(GetIntent, "TORLColorProfileGetIntentProcV2");
    VORN_UNTYPED_SLOT(GetCalData, "TORLColorProfileGetCalDataProc");
    VORN_UNTYPED_SLOT(GetICCProfileData, "TORLColorProfileGetICCProfileDataProc");
    VORN_UNTYPED_SLOT(GetZYNRange, "TORLColorProfileGetZYNRangeProc");
    VORN_UNTYPED_SLOT(GetBPC, "TORLColorProfileGetBPCProc");
    VORN_UNTYPED_SLOT(GetSequenceLength, "TORLColorProfileGetSequenceLengthProc");
    VORN_UNTYPED_SLOT(GetNextProfile, "TORLColorProfileGetNextProfileProc");
    VORN_UNTYPED_SLOT(GetLastProfile, "TORLColorProfileGetLastProfileProc");
    VORN_UNTYPED_SLOT(GetFirstProfileFamily, "TORLColorProfileGetFirstProfileFamilyProc");
    VORN_UNTYPED_SLOT(GetFirstProfileNumComps, "TORLColorProfileGetFirstProfileNumCompsProc");
    VORN_UNTYPED_SLOT(GetICCProfile, "TORLColorProfileGetICCProfileProcV2");
    VORN_UNTYPED_SLOT(GetUniqueID, "TORLColorProfileGetUniqueID");
    VORN_UNTYPED_SLOT(AppendTransformBundle, "TORLColorProfileAppendTransformBundle");
    VORN_UNTYPED_SLOT(GetNumTransformBundles, "TORLColorProfileGetNumTransformBundles");
    VORN_UNTYPED_SLOT(GetTransformBundle, "TORLColorProfileGetTransformBundle");
    VORN_UNTYPED_SLOT(GetICCProfileVersion, "TORLColorProfileGetICCProfileVersionProc");
};

}  // namespace vorn
