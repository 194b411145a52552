// What the clients of the font library share. A wrapper whose interface does not bind calls nothing and gives its
// empty value. Arguments named a1, a2 and so on mean something to the library alone, and are passed on as they are.
#pragma once

#include "binding/call.h"
#include "binding/container.h"
#include "binding/counted.h"
#include "binding/proc_table.h"
#include "interfaces/qw/base.h"

namespace vorn {

VORN_LOADER(LoadQWBaseProcs, _t_QWBaseInterface);
VORN_GETTER(GetQWBaseProcs, _t_QWBaseInterface);
VORN_LOADER(LoadQWGDICacheProcs, _t_QWGDICacheInterface);
VORN_GETTER(GetQWGDICacheProcs, _t_QWGDICacheInterface);
VORN_LOADER(LoadQWCustomKernProcs, _t_QWCustomKernInterface);
VORN_GETTER(GetQWCustomKernProcs, _t_QWCustomKernInterface);

struct QWCounting {
    static bool addRef(QWObject object);
    static void release(QWObject object);
};

// One reference to an object of the font library. Empty when the object's interface does not bind.
template <class Interface>
class TQWHandle : public Counted<QWObject, QWCounting> {
public:
    TQWHandle() = default;
    explicit TQWHandle(QWObject object, Reference reference = Reference::Add) : Counted(object, reference) {
        if (object && !ProcTable<Interface>::bind()) reset();
    }

protected:
    static const Interface& table() { return procs<Interface>(); }
};

// An argument that may be a handle of any kind.
class AnyHandle {
public:
    template <class Handle>
    AnyHandle(const Handle& handle) : fObject(handle.object()) {}

    void* object() const { return fObject; }

private:
    void* fObject;
};

// The object, when the interface binds.
template <class Interface, class Object>
Object ifBound(Object object) {
    return ProcTable<Interface>::bind() ? object : nullptr;
}

inline QWObject CheckQWGDICacheProcs(QWObject cache) { return ifBound<_t_QWGDICacheInterface>(cache); }

struct QWGDICache {
    static QWObject NewGDICache();
};

struct QWCustomKern {
    static QWObject NewCustomKern(std::uint16_t a1);
    static QWObject NewFromStream(const VUSKContainerBaseGeneric& stream);
};

}  // namespace vorn
