#include "clients/graphics/graphic.h"

namespace vorn {

CTORLGraphicBase CTORLGraphicBase::GetClone() const { return CTORLGraphicBase(resultOf(vtab().GetClone, *this, kOut)); }

CTORLGraphicGroup CTORLGraphicBase::GetParentGraphic() const {
    return CTORLGraphicGroup(resultOf(vtab().GetParentGraphic, *this, kOut));
}

CTORLGraphicGroup::CTORLGraphicGroup(VUSKContainer graphic, Reference reference)
    : CTORLGraphicBase(graphic, reference) {
    if (*this && resultOf(procs<_t_TORLGraphicInterface>().GetType, graphic, kOut) == kTORLGroupGraphic) {
        fGroupProcs = GetTORLGraphicGroupProcs();
    }
    if (!fGroupProcs) reset();
}

}  // namespace vorn
