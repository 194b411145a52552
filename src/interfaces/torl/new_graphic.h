// The makers of a graphic tree's nodes. New objects start at 1.
#pragma once

#include "interfaces/torl/common.h"

namespace vorn {

// Each maker hands its node back through the first argument and returns a VUSKErrorRef, so the
// error has to be looked at before the node is used. Arguments without a name are known here by
// type and position alone.
struct _t_TORLNewGraphicGroupInterface : ByName<"TORLNewGraphicGroupInterface"> {
    VORN_SLOT(NewGroup, "TORLNewGraphicGroupV3",
              VUSKErrorRef(VUSKContainer* group, std::uint64_t, std::uint64_t, std::uint32_t, std::uint64_t,
                           std::uint64_t, std::uint64_t, std::uint64_t, VUSKContainer));
    // Takes 24 arguments. The run of container, 64-bit word, float and flag at positions 4 to 7
    // comes again at 8 to 11. NewTORLFullGraphicLeaf has that run once and is otherwise the same,
    // which makes its 20.
    VORN_SLOT(NewFillAndStrokeGroup, "TORLNewGraphicFillAndStrokeGroup",
              VUSKErrorRef(VUSKContainer* group, VUSKContainer, std::uint64_t, VUSKContainer, std::uint64_t, float,
                           TORLFlag, VUSKContainer, std::uint64_t, float, TORLFlag, VUSKContainer, std::uint64_t,
                           TORLFlag, TORLFlag, TORLFlag, TORLFlag, std::uint32_t, std::uint32_t, VUSKContainer,
                           VUSKContainer, VUSKContainer, VUSKContainer, std::uint32_t));
    // Has one 32-bit word more than NewFillAndStrokeGroup: three stand before the four closing
    // containers instead of two, which moves those from positions 20 to 23 to positions 21 to 24.
    VORN_SLOT(NewFillAndStrokeGroupBPC, "TORLNewGraphicFillAndStrokeGroupV2",
              VUSKErrorRef(VUSKContainer* group, VUSKContainer, std::uint64_t, VUSKContainer, std::uint64_t, float,
                           TORLFlag, VUSKContainer, std::uint64_t, float, TORLFlag, VUSKContainer, std::uint64_t,
                           TORLFlag, TORLFlag, TORLFlag, TORLFlag, std::uint32_t, std::uint32_t, std::uint32_t,
                           VUSKContainer, VUSKContainer, VUSKContainer, VUSKContainer, std::uint32_t));
};

struct _t_TORLNewGraphicInterface : ByName<"TORLNewGraphicInterface"> {
    VORN_SLOT(NewTORLGraphicLeaf, "TORLNewGraphicNewTORLGraphicLeaf",
              VUSKErrorRef(VUSKContainer* graphic, VUSKContainer, std::uint64_t, VUSKContainer, std::uint64_t));
    VORN_SLOT(NewTORLFullGraphicLeaf, "TORLNewGraphicNewTORLFullGraphicLeafV2",
              VUSKErrorRef(VUSKContainer* graphic, VUSKContainer, std::uint64_t, VUSKContainer, std::uint64_t, float,
                           TORLFlag, VUSKContainer, std::uint64_t, TORLFlag, TORLFlag, TORLFlag, TORLFlag,
                           std::uint32_t, std::uint32_t, VUSKContainer, VUSKContainer, VUSKContainer, VUSKContainer,
                           std::uint32_t));
    VORN_SLOT(NewTORLGraphicMetadata, "TORLNewGraphicNewTORLGraphicMetadata",
              VUSKErrorRef(VUSKContainer* graphic, float, float, VUSKContainer));
    VORN_SLOT(NewTORLGraphicMetadataDict, "TORLNewGraphicNewTORLGraphicMetadataDict",
              VUSKErrorRef(VUSKContainer* graphic, VUSKContainer, VUSKContainer));
    // Adds the same 32-bit word to NewTORLFullGraphicLeaf, for 21 arguments instead of 20. The
    // strings do not number this alike: the longer form is V3 here and V2 among the groups.
    VORN_SLOT(NewTORLFullGraphicLeafBPC, "TORLNewGraphicNewTORLFullGraphicLeafV3",
              VUSKErrorRef(VUSKContainer* graphic, VUSKContainer, std::uint64_t, VUSKContainer, std::uint64_t, float,
                           TORLFlag, VUSKContainer, std::uint64_t, TORLFlag, TORLFlag, TORLFlag, TORLFlag,
                           std::uint32_t, std::uint32_t, std::uint32_t, VUSKContainer, VUSKContainer, VUSKContainer,
                           VUSKContainer, std::uint32_t));
};

}  // namespace vorn
