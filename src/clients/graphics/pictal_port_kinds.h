// The kinds of Pictal port, and the graphics-state port that draws into one.
#pragma once

#include "clients/factory.h"
#include "clients/graphics/pictal_port.h"
#include "clients/graphics/port.h"
#include "interfaces/torl/pictal_port_kinds.h"

namespace vorn {

VORN_LOADER(LoadTORLNewPictalCapturePortProcs, _t_TORLNewPictalCapturePortInterface);
VORN_GETTER(GetTORLNewPictalCapturePortProcs, _t_TORLNewPictalCapturePortInterface);
VORN_BINDER(BindTORLNewPictalCapturePortProcs, _t_TORLNewPictalCapturePortInterface);

VORN_LOADER(LoadTORLNewPictalRasterPortProcs, _t_TORLNewPictalRasterPortInterface);
VORN_GETTER(GetTORLNewPictalRasterPortProcs, _t_TORLNewPictalRasterPortInterface);
VORN_BINDER(BindTORLNewPictalRasterPortProcs, _t_TORLNewPictalRasterPortInterface);

VORN_LOADER(LoadTORLPictalRasterPortProcs, _t_TORLPictalRasterPortInterface);
VORN_GETTER(GetTORLPictalRasterPortProcs, _t_TORLPictalRasterPortInterface);

VORN_LOADER(LoadTORLNewPictalToGStatePortProcs, _t_TORLNewPictalToGStatePortInterface);
VORN_GETTER(GetTORLNewPictalToGStatePortProcs, _t_TORLNewPictalToGStatePortInterface);
VORN_BINDER(BindTORLNewPictalToGStatePortProcs, _t_TORLNewPictalToGStatePortInterface);

VORN_LOADER(LoadTORLPictalToGStatePortProcs, _t_TORLPictalToGStatePortInterface);
VORN_GETTER(GetTORLPictalToGStatePortProcs, _t_TORLPictalToGStatePortInterface);

VORN_LOADER(LoadTORLNewPictalResourcePortProcs, _t_TORLNewPictalResourcePortInterface);
VORN_GETTER(GetTORLNewPictalResourcePortProcs, _t_TORLNewPictalResourcePortInterface);
VORN_BINDER(BindTORLNewPictalResourcePortProcs, _t_TORLNewPictalResourcePortInterface);

VORN_LOADER(LoadTORLPictalResourcePortProcs, _t_TORLPictalResourcePortInterface);
VORN_GETTER(GetTORLPictalResourcePortProcs, _t_TORLPictalResourcePortInterface);

VORN_LOADER(LoadTORLNewGStateToPictalPortProcs, _t_TORLNewGStateToPictalPortInterface);
VORN_GETTER(GetTORLNewGStateToPictalPortProcs, _t_TORLNewGStateToPictalPortInterface);
VORN_BINDER(BindTORLNewGStateToPictalPortProcs, _t_TORLNewGStateToPictalPortInterface);

struct TORLNewPictalCapturePort {
    VORN_FACTORY(CTORLPictalPort, _t_TORLNewPictalCapturePortInterface, NewPort);
};

struct TORLNewPictalRasterPort {
    using Procs = _t_TORLNewPictalRasterPortInterface;

    VORN_FACTORY(CTORLPictalPort, Procs, NewPort);
    VORN_FACTORY(CTORLPictalPort, Procs, NewWndPort);
};

struct TORLNewPictalToGStatePort {
    VORN_FACTORY(CTORLPictalPort, _t_TORLNewPictalToGStatePortInterface, NewPort);
};

struct TORLNewPictalResourcePort {
    VORN_FACTORY(CTORLPictalPort, _t_TORLNewPictalResourcePortInterface, NewPort);
};

struct TORLNewGStateToPictalPort {
    VORN_FACTORY(CTORLGStatePort, _t_TORLNewGStateToPictalPortInterface, NewPort);

    // The same over a new capture port.
    static CTORLGStatePort NewCapturingPort(const VUSKContainerBaseGeneric& source, std::uint32_t options);
};

}  // namespace vorn
