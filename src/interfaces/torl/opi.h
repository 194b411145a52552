/*
 * Declares two tables of entry points for OPI objects, one that makes them and one that works on
 * them. A maker hands its object back through the first argument and reports failure through the
 * VUSKErrorRef it returns. The second table gives names without signatures, so a function type has
 * to be settled before a call goes through it.
 */
#pragma once

#include "interfaces/torl/common.h"
#include "interfaces/torl/port_types.h"

namespace vorn {

// New objects start at 1.
struct _t_TORLNewOPIInterface : ByName<"TORLNewOPIInterface"> {
    VORN_SLOT(NewOPIV4, "TORLNewOPIProcV4",
              VUSKErrorRef(VUSKContainer* opi, std::uint32_t, std::uint64_t, std::uint64_t, std::uint64_t, TORLFlag,
                           std::uint64_t, std::uint32_t, std::uint32_t, float));
    // Nine arguments where NewOPIV4 takes ten, the tenth being a float. Positions 3 and 4 are
    // TORLRect pointers here and 64-bit words there, so an address given to NewOPIV4 in those
    // places needs an explicit cast.
    VORN_SLOT(NewOPI, "TORLNewOPIProcV3",
              VUSKErrorRef(VUSKContainer* opi, std::uint32_t, const TORLRect*, const TORLRect*, std::uint64_t, TORLFlag,
                           std::uint64_t, std::uint32_t, std::uint32_t));
};

struct _t_TORLOPIInterface : ByName<"TORLOPIInterface"> {
    VORN_UNTYPED_SLOT(GetFileName, "TORLOPIGetFileName");
    VORN_UNTYPED_SLOT(GetImageID, "TORLOPIGetImageID");
    VORN_UNTYPED_SLOT(GetBeginDataCmt, "TORLOPIGetBeginDataCmt");
    VORN_UNTYPED_SLOT(GetEndDataCmt, "TORLOPIGetEndDataCmt");
    VORN_UNTYPED_SLOT(GetCropRect, "TORLOPIGetCropRect");
    VORN_UNTYPED_SLOT(GetImageBounds, "TORLOPIGetImageBounds");
    VORN_UNTYPED_SLOT(GetTiffASCIIField, "TORLOPIGetTiffASCIIField");
    VORN_UNTYPED_SLOT(GetImageWidth, "TORLOPIGetImageWidth");
    VORN_UNTYPED_SLOT(GetImageHeight, "TORLOPIGetImageHeight");
    VORN_UNTYPED_SLOT(GetProxy, "TORLOPIGetProxy");
    VORN_UNTYPED_SLOT(GetOmitImage, "TORLOPIGetOmitImage");
    VORN_UNTYPED_SLOT(GetPageNumber, "TORLOPIGetPageNumber");
    VORN_UNTYPED_SLOT(GetImageTint, "TORLOPIGetImageTint");
    VORN_UNTYPED_SLOT(GetDataType, "TORLOPIGetDataType");
    VORN_UNTYPED_SLOT(AppendTiffASCIIField, "TORLOPIAppendTiffASCIIField");
    VORN_UNTYPED_SLOT(SetBeginDataCmt, "TORLOPISetBeginDataCmt");
    VORN_UNTYPED_SLOT(SetEndDataCmt, "TORLOPISetEndDataCmt");
};

}  // namespace vorn
