// Ports, the drawing targets of the graphics library.
#pragma once

#include "binding/handle.h"
#include "interfaces/torl/port.h"

namespace vorn {

VORN_METHOD_CACHE(CTORLPortTerminate, _t_TORLPortInterface);
VORN_RESOLVER(ResolveTORLPortMethods, _t_TORLPortInterface);
VORN_ATTACHER(AttachTORLPortMethods, _t_TORLPortInterface);

VORN_METHOD_CACHE(CTORLGStatePortTerminate, _t_TORLGStatePortInterface);
VORN_RESOLVER(ResolveTORLGStatePortMethods, _t_TORLGStatePortInterface);
VORN_ATTACHER(AttachTORLGStatePortMethods, _t_TORLGStatePortInterface);

VORN_LOADER(LoadTORLNewGStatePortProcs, _t_TORLNewGStatePortInterface);
VORN_GETTER(GetTORLNewGStatePortProcs, _t_TORLNewGStatePortInterface);
VORN_BINDER(BindTORLNewGStatePortProcs, _t_TORLNewGStatePortInterface);

// A port that offers further interfaces besides the port methods.
template <class... Further>
class TTORLPort : public TVUSKContainerBase<_t_TORLPortInterface, Further...> {
public:
    using TVUSKContainerBase<_t_TORLPortInterface, Further...>::TVUSKContainerBase;

    CVUSKError NewPath() const {
        if (!*this) RaiseClientError("CTORLPort::NewPath(), Received NULL fVTab", "TORL");
        return CVUSKError(this->vtab().NewPath(this->object()));
    }
    CVUSKError Rect(float x0, float y0, float x1, float y1) const {
        return CVUSKError(this->vtab().Rect(this->object(), x0, y0, x1, y1));
    }
    CVUSKError Clip() const { return CVUSKError(this->vtab().Clip(this->object())); }

    // A port's methods change when a pipeline is installed in it or an interface is layered on it.
    void reattach() {
        this->template attach<_t_TORLPortInterface>();
        (this->template attach<Further>(), ...);
    }
};

using CTORLPort = TTORLPort<>;

class CTORLGStatePort : public TTORLPort<_t_TORLGStatePortInterface> {
public:
    using TTORLPort::TTORLPort;

    // Empty when the port keeps no graphics state.
    static CTORLGStatePort FromPort(const CTORLPort& port);
};

struct TORLNewGStatePort {
    static CTORLGStatePort NewPort();
};

}  // namespace vorn
