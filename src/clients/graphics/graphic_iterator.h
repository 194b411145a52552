#pragma once

#include "clients/factory.h"
#include "clients/graphics/graphic.h"
#include "interfaces/torl/graphic_iterator.h"

namespace vorn {

VORN_LOADER(LoadTORLNewGraphicIteratorProcs, _t_TORLNewGraphicIteratorInterface);
VORN_GETTER(GetTORLNewGraphicIteratorProcs, _t_TORLNewGraphicIteratorInterface);
VORN_BINDER(BindTORLNewGraphicIteratorProcs, _t_TORLNewGraphicIteratorInterface);

VORN_LOADER(LoadTORLGraphicIteratorProcs, _t_TORLGraphicIteratorInterface);
VORN_GETTER(GetTORLGraphicIteratorProcs, _t_TORLGraphicIteratorInterface);

// A position in a graphic tree, at which the tree can be edited.
class CTORLGraphicIterator : public TVUSKContainerBase<_t_TORLGraphicIteratorInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;
    CTORLGraphicIterator(const CTORLGraphicBase& graphic, std::uint64_t word1, std::uint64_t word2);

    CTORLGraphicBase PeekCurGraphic() const;
    CTORLGraphicBase CloneCurGraphic() const;
    CTORLGraphicBase RemoveAndKeepCurGraphic() const;

    void AppendToCurGraphic(const CTORLGraphicBase& graphic) const { call(vtab().AppendToCurGraphic, *this, graphic); }
    void PrependToCurGraphic(const CTORLGraphicBase& graphic) const {
        call(vtab().PrependToCurGraphic, *this, graphic);
    }
    void ReplaceCurGraphic(const CTORLGraphicBase& graphic) const { call(vtab().ReplaceCurGraphic, *this, graphic); }

    bool GetIsInBatch() const { return resultOf(vtab().GetIsInBatch, *this, kOut) != 0; }
    void SetMatrix(const TORLMatrix* matrix) const { call(vtab().SetMatrix, *this, matrix); }
};

struct TORLNewGraphicIterator {
    VORN_FACTORY(CTORLGraphicIterator, _t_TORLNewGraphicIteratorInterface, NewTORLGraphicIterator);
};

}  // namespace vorn
