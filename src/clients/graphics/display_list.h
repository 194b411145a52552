// Display lists, and the ports that record them.
#pragma once

#include "clients/graphics/port.h"
#include "interfaces/torl/display_list.h"

namespace vorn {

VORN_LOADER(LoadTORLDisplayListProcs, _t_TORLDisplayListInterface);
VORN_GETTER(GetTORLDisplayListProcs, _t_TORLDisplayListInterface);

VORN_LOADER(LoadTORLDisplayListPortProcs, _t_TORLDisplayListPortInterface);
VORN_GETTER(GetTORLDisplayListPortProcs, _t_TORLDisplayListPortInterface);

class CTORLDisplayList : public TVUSKContainerBase<_t_TORLDisplayListInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;

    void BindProcs() { attach<_t_TORLDisplayListInterface>(); }
};

class CTORLDisplayListPort : public TTORLPort<_t_TORLDisplayListPortInterface> {
public:
    using TTORLPort::TTORLPort;

    CTORLDisplayList GetDisplayList() const {
        return CTORLDisplayList(resultOf(vtab<_t_TORLDisplayListPortInterface>().GetDisplayList, *this, kOut));
    }
};

}  // namespace vorn
