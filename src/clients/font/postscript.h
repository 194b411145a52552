// The PostScript emitter and font generator, and the controller of the device that they write to.
#pragma once

#include "binding/handle.h"
#include "clients/font/base.h"
#include "interfaces/qw/postscript.h"

namespace vorn {

// These two tables hold the factories. The objects that write have interfaces of their own,
// further down.
VORN_LOADER(LoadQWNewPSEmitterProcs, _t_QWNewPSEmitterInterface);
VORN_GETTER(GetQWNewPSEmitterProcs, _t_QWNewPSEmitterInterface);
VORN_LOADER(LoadQWPSFontGeneratorProcs, _t_QWPSFontGeneratorInterface);
VORN_GETTER(GetQWPSFontGeneratorProcs, _t_QWPSFontGeneratorInterface);

// The emitter's own methods use a cache and a resolver in place of the loader and getter of the
// factory tables.
VORN_METHOD_CACHE(CQWPSEmitterTerminate, _t_QWPSEmitterInterface);
VORN_RESOLVER(ResolveQWPSEmitterMethods, _t_QWPSEmitterInterface);

VORN_METHOD_CACHE(CTORLPrintDeviceControllerTerminate, _t_TORLPrintDeviceControllerInterface);
VORN_RESOLVER(ResolveTORLPrintDeviceControllerMethods, _t_TORLPrintDeviceControllerInterface);
// The device controller has an attacher as well, which the emitter does not.
VORN_ATTACHER(AttachTORLPrintDeviceControllerMethods, _t_TORLPrintDeviceControllerInterface);

// The test is on the factory's interface, _t_QWNewPSEmitterInterface, and not on the emitter's
// own, _t_QWPSEmitterInterface. The two names differ by three letters and are easily confused.
inline VUSKContainer CheckQWNewPSEmitterProcs(VUSKContainer emitter) {
    return ifBound<_t_QWNewPSEmitterInterface>(emitter);
}
inline QWObject CheckQWPSFontGeneratorProcs(QWObject generator) {
    return ifBound<_t_QWPSFontGeneratorInterface>(generator);
}

// The emitter comes back as a container.
struct QWNewPSEmitter {
    static VUSKContainer NewPSEmitter(AnyHandle a1);
};

// The generator comes back as a QWObject and not as a container, so the two factories need
// different kinds of handle.
struct QWPSFontGenerator {
    static QWObject NewPSFontGenerator(AnyHandle a1, AnyHandle a2, std::uint32_t a3, AnyHandle a4, std::uint32_t a5,
                                       QWWord a6, QWWord a7, std::uint32_t a8, const QWInfoRecord& info);
};

}  // namespace vorn
