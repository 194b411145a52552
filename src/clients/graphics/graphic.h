// Artwork held as a tree of graphics.
#pragma once

#include "binding/handle.h"
#include "interfaces/torl/graphic.h"

namespace vorn {

VORN_LOADER(LoadTORLGraphicBaseProcs, _t_TORLGraphicBaseInterface);
VORN_GETTER(GetTORLGraphicBaseProcs, _t_TORLGraphicBaseInterface);

VORN_LOADER(LoadTORLGraphicGroupProcs, _t_TORLGraphicGroupInterface);
VORN_GETTER(GetTORLGraphicGroupProcs, _t_TORLGraphicGroupInterface);

VORN_LOADER(LoadTORLGraphicProcs, _t_TORLGraphicInterface);
VORN_GETTER(GetTORLGraphicProcs, _t_TORLGraphicInterface);

VORN_LOADER(LoadTORLGraphicMetadataProcs, _t_TORLGraphicMetadataInterface);
VORN_GETTER(GetTORLGraphicMetadataProcs, _t_TORLGraphicMetadataInterface);

class CTORLGraphicGroup;

// Any graphic of a tree: a group, a leaf or metadata.
class CTORLGraphicBase : public TVUSKContainerBase<_t_TORLGraphicBaseInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;

    CTORLGraphicBase GetClone() const;
    CTORLGraphicGroup GetParentGraphic() const;
};

class CTORLGraphicGroup : public CTORLGraphicBase {
public:
    CTORLGraphicGroup() = default;
    // Empty for a graphic that is no group.
    explicit CTORLGraphicGroup(VUSKContainer graphic, Reference reference = Reference::Add);

    const _t_TORLGraphicGroupInterface& groupProcs() const {
        return *this ? *fGroupProcs : kUnbound<_t_TORLGraphicGroupInterface>;
    }

private:
    const _t_TORLGraphicGroupInterface* fGroupProcs = nullptr;
};

using CTORLGraphic = CTORLGraphicGroup;

}  // namespace vorn
