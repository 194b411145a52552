/*
 * Implements counted objects whose methods come in layers. An object points to a Class, and
 * layering an interface moves it to a child Class, which is cached in its parent and shared by
 * objects that add the same interfaces in the same order. Lookup starts at the top layer and goes
 * down to the root, which alone has a method table of its own. Instances hang on the object by
 * interface atom and are released before it is deleted.
 */
#include "standins/suite/vusk/object.h"

#include <cstddef>

#include "standins/suite/vusk/state.h"

namespace vusk {
namespace {

// Equal texts give the same address, so these names can be compared and used as keys by pointer.
const char* interned(std::string_view text) { return textOf(intern(text)).data(); }

const Class& plainClass() {
    static const Class plain("VUSKObject");
    return plain;
}

Object* objectOf(VUSKContainer container) { return static_cast<Object*>(container); }

// A proc that isOffered() denies is not found even if the class has it. On failure the missing
// proc is reported and *out is left as it was.
VUSKErrorRef findMethod(AnyProc* out, const Class* objectClass, VUSKAtom method, VUSKAtom proc) {
    const AnyProc found =
        objectClass && isOffered(textOf(proc)) ? objectClass->find(textOf(method), textOf(proc)) : nullptr;
    if (!found) {
        reportMissing(textOf(proc));
        return newError("The object has no such method");
    }
    *out = found;
    return nullptr;
}

void fillCounting(vorn::_t_VUSKContainerInterface& procs) {
    procs.AddRef = [](VUSKContainer object) { return object ? ++object->references : 0; };
    procs.Release = [](VUSKContainer object) {
        if (object) objectOf(object)->release();
    };
    // May leave an object alive with no references. DeleteUnownedContainer destroys it then, and
    // does nothing while a reference remains.
    procs.DecrementWithoutDelete = [](VUSKContainer object) {
        if (object && object->references > 0) --object->references;
    };
    procs.DeleteUnownedContainer = [](VUSKContainer object) {
        if (object && object->references == 0) objectOf(object)->destroy();
    };
}

void fillLayering(vorn::_t_VUSKContainerInterface& procs) {
    procs.RegisterInterface = [](VUSKContainer object, VUSKAtom name) -> VUSKErrorRef {
        if (!object || !name) return newError("No object or no interface");
        objectOf(object)->layer(textOf(name));
        return nullptr;
    };
    procs.RegisterInstance = [](VUSKContainer object, void* instance, VUSKAtom name, vorn::VUSKReleaseProc release) {
        return object && objectOf(object)->setInstance(name, instance, release) ? nullptr : newError("Not registered");
    };
    procs.GetMethod = [](AnyProc* out, VUSKContainer object, VUSKAtom method, VUSKAtom proc, std::uint32_t) {
        return findMethod(out, object ? &objectOf(object)->currentClass() : nullptr, method, proc);
    };
    // The search starts beneath the named layer, so a layer can reach the method that it covers.
    // It fails when the name is not a layer of the object.
    procs.GetParentMethod = [](AnyProc* out, VUSKContainer object, VUSKAtom name, VUSKAtom method, VUSKAtom proc) {
        return findMethod(out, object ? objectOf(object)->currentClass().below(textOf(name)) : nullptr, method, proc);
    };
    procs.GetInstance = [](VUSKContainer object, VUSKAtom name) {
        return object ? objectOf(object)->instance(name) : nullptr;
    };
    procs.NGetInstance = [](void** out, VUSKContainer object, VUSKAtom name) {
        *out = object ? objectOf(object)->instance(name) : nullptr;
        // An instance registered as a null pointer is answered like one that is not there.
        return *out ? nullptr : newError("The object has no such instance");
    };
}

const OnLoad gOffer([] {
    vorn::_t_VUSKContainerInterface procs;
    fillCounting(procs);
    fillLayering(procs);
    procs.GetOffsetToPrimaryInstance = [] { return std::int32_t{offsetof(vorn::VUSKContainerRecord, primary)}; };
    offer(procs);
});

}  // namespace

// The signature lists the layers from the top down: A on VUSKObject gives "A/VUSKObject", and B on
// that gives "B/A/VUSKObject".
Class::Class(const Class* parent, std::string_view name)
    : fParent(parent),
      fInterfaceName(interned(name)),
      fSignature(parent ? interned(std::string(name) + '/' + parent->fSignature) : fInterfaceName),
      fMethods(std::make_unique<ProcMap>()) {}

Class::~Class() = default;

void Class::add(std::span<const AnySlot> slots) { fMethods->add(slots); }

// A layer holds no procs itself; it asks the registry for those under its interface name, and
// passes on to its parent what is not there.
AnyProc Class::find(std::string_view methodName, std::string_view procName) const {
    if (!fParent) return fMethods->find(methodName, procName);
    const AnyProc own = registeredProc(fInterfaceName, methodName, procName);
    return own ? own : fParent->find(methodName, procName);
}

// The child keeps a pointer to this class, which owns it, so both live equally long and later
// calls with the same name get the same child.
const Class& Class::layered(std::string_view interfaceName) const {
    std::unique_ptr<Class>& layer = fLayers[interned(interfaceName)];
    if (!layer) layer.reset(new Class(this, interfaceName));
    return *layer;
}

// With the layers B/A/VUSKObject, "A" gives the VUSKObject class. The root's own name gives null,
// like an unknown one.
const Class* Class::below(std::string_view interfaceName) const {
    if (!fParent) return nullptr;
    return interfaceName == fInterfaceName ? fParent : fParent->below(interfaceName);
}

Object::Object() : Object(plainClass()) {}

Object::Object(const Class& objectClass) : fClass(&objectClass) {
    primary = {fClass->interfaceName(), fClass->signature(), this};
    ++liveCounts().objects;
}

Object::~Object() { --liveCounts().objects; }

void Object::release() {
    if (--references == 0) destroy();
}

void Object::destroy() {
    // An instance may still use the object, and take references to it, while it is released.
    references = 1;
    while (!fInstances.empty()) {
        // Copied and removed before its release proc runs, so the list no longer holds it if that
        // proc looks at the object. The last one registered goes first.
        const Instance instance = fInstances.back();
        fInstances.pop_back();
        if (instance.release) instance.release(instance.pointer);
    }
    delete this;
}

void Object::layer(std::string_view interfaceName) {
    // An interface that is already a layer is not added again, so registering it twice changes
    // nothing.
    if (fClass->below(interfaceName)) return;
    fClass = &fClass->layered(interfaceName);
    // The instance may have been set before the layer. If not, primary holds null until
    // setInstance() fills it in.
    primary = {fClass->interfaceName(), fClass->signature(), instance(intern(interfaceName))};
}

bool Object::setInstance(VUSKAtom interfaceName, void* pointer, vorn::VUSKReleaseProc release) {
    if (!interfaceName || instance(interfaceName)) return false;
    fInstances.push_back({interfaceName, pointer, release});
    // Compares addresses, not texts. Both come from intern(), so they are equal exactly when the
    // names are.
    if (textOf(interfaceName).data() == primary.interfaceName) primary.instance = pointer;
    return true;
}

void* Object::instance(VUSKAtom interfaceName) const {
    const auto found = std::ranges::find(fInstances, interfaceName, &Instance::interfaceName);
    return found == fInstances.end() ? nullptr : found->pointer;
}

// Counts in the same total as Object, for things that are not containers.
Tallied::Tallied() { ++liveCounts().objects; }
Tallied::~Tallied() { --liveCounts().objects; }

}  // namespace vusk
