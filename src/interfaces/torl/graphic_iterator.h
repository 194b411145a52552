#pragma once

#include "interfaces/torl/common.h"
#include "interfaces/torl/port_types.h"

namespace vorn {

// New objects start at 1.
struct _t_TORLNewGraphicIteratorInterface : ByName<"TORLNewGraphicIteratorInterface"> {
    VORN_SLOT(NewTORLGraphicIterator, "TORLNewGraphicIteratorNewTORLGraphicIterator",
              VUSKErrorRef(VUSKContainer* iterator, VUSKContainer graphic, std::uint64_t, std::uint64_t));
};

struct _t_TORLGraphicIteratorInterface : ByName<"TORLGraphicIteratorInterface"> {
    VORN_UNTYPED_SLOT(Descend, "TORLGraphicIteratorDescend");
    VORN_UNTYPED_SLOT(Ascend, "TORLGraphicIteratorAscend");
    VORN_UNTYPED_SLOT(Advance, "TORLGraphicIteratorAdvance");
    VORN_UNTYPED_SLOT(Retreat, "TORLGraphicIteratorRetreat");
    // Lent.
    VORN_SLOT(PeekCurGraphic, "TORLGraphicIteratorPeekCurGraphic",
              VUSKErrorRef(VUSKContainer iterator, VUSKContainer* graphic));
    // The clone starts at 1.
    VORN_SLOT(CloneCurGraphic, "TORLGraphicIteratorCloneCurGraphic",
              VUSKErrorRef(VUSKContainer iterator, VUSKContainer* clone));
    VORN_UNTYPED_SLOT(RemoveCurGraphic, "TORLGraphicIteratorRemoveCurGraphic");
    // The tree's reference passes to the caller.
    VORN_SLOT(RemoveAndKeepCurGraphic, "TORLGraphicIteratorRemoveAndKeepCurGraphic",
              VUSKErrorRef(VUSKContainer iterator, VUSKContainer* graphic));
    VORN_SLOT(AppendToCurGraphic, "TORLGraphicIteratorAppendToCurGraphic",
              VUSKErrorRef(VUSKContainer iterator, VUSKContainer graphic));
    VORN_SLOT(PrependToCurGraphic, "TORLGraphicIteratorPrependToCurGraphic",
              VUSKErrorRef(VUSKContainer iterator, VUSKContainer graphic));
    VORN_SLOT(ReplaceCurGraphic, "TORLGraphicIteratorReplaceCurGraphic",
              VUSKErrorRef(VUSKContainer iterator, VUSKContainer graphic));
    VORN_SLOT(GetIsInBatch, "TORLGraphicIteratorGetIsInBatch", VUSKErrorRef(VUSKContainer iterator, TORLFlag* answer));
    VORN_SLOT(SetMatrix, "TORLGraphicIteratorSetMatrix",
              VUSKErrorRef(VUSKContainer iterator, const TORLMatrix* matrix));
};

}  // namespace vorn
