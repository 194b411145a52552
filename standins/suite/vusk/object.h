// The counted objects that the stand-ins hand out, and their classes:
//
//     class Path : public vusk::Object {
//     public:
//         Path() : Object(objectClass()) {}
//         static const vusk::Class& objectClass() { static const vusk::Class c("TORLPath", methods()); return c; }
//     };
//
// An Object* is a VUSKContainer as it stands; `cast` leads back.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "standins/suite/vusk/registry.h"

struct vorn::VUSKContainerRecord {
    std::uint32_t references = 0;
    VUSKPrimaryInstance primary{};
};

namespace vusk {

class ProcMap;

// The methods that objects of one signature answer.
class Class {
public:
    // A slot that a table leaves empty fails when it is called.
    template <class... Interfaces>
    explicit Class(std::string_view name, const Interfaces&... tables) : Class(nullptr, name) {
        (add(detail::completed(tables)), ...);
    }
    ~Class();

    const char* interfaceName() const { return fInterfaceName; }
    const char* signature() const { return fSignature; }
    AnyProc find(std::string_view methodName, std::string_view procName) const;

    // This class under the procs that are registered for an interface name.
    const Class& layered(std::string_view interfaceName) const;
    // The class under that interface's layer; null when there is no such layer.
    const Class* below(std::string_view interfaceName) const;

    // Slots that the class lacks stay empty.
    template <class Interface>
    Interface methods() const {
        auto slots = vorn::slotsOf(vorn::kUnbound<Interface>);
        for (AnySlot& slot : slots) slot.address = find(slot.method, slot.proc);
        return vorn::tableOf<Interface>(slots);
    }

private:
    Class(const Class* parent, std::string_view name);
    void add(std::span<const AnySlot> slots);

    const Class* fParent;
    const char* fInterfaceName;
    const char* fSignature;
    std::unique_ptr<ProcMap> fMethods;
    mutable std::map<std::string_view, std::unique_ptr<Class>> fLayers;
};

// Starts at 0 references, and is destroyed when it comes back to 0.
class Object : public vorn::VUSKContainerRecord {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void addRef() { ++references; }
    void release();
    void destroy();

    const Class& currentClass() const { return *fClass; }

    // Changes the object's signature, so that those who cache its methods see the interface's.
    void layer(std::string_view interfaceName);

    // `release` is called, the newest instance first, just before the object is destroyed. False when the object has
    // an instance of that interface already.
    bool setInstance(VUSKAtom interfaceName, void* instance, vorn::VUSKReleaseProc release);
    void* instance(VUSKAtom interfaceName) const;

protected:
    // For an object whose procs are all looked up by name.
    Object();
    explicit Object(const Class& objectClass);

private:
    struct Instance {
        VUSKAtom interfaceName;
        void* pointer;
        vorn::VUSKReleaseProc release;
    };

    const Class* fClass;
    std::vector<Instance> fInstances;
};

// Null when the object is null or of another type.
template <class T = Object>
T* cast(VUSKContainer object) {
    return dynamic_cast<T*>(static_cast<Object*>(object));
}

// One counted reference.
template <class T = Object>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : fObject(object) {
        if (fObject) fObject->addRef();
    }
    Ref(const Ref& other) : Ref(other.fObject) {}
    Ref(Ref&& other) noexcept : fObject(other.detach()) {}
    template <std::derived_from<T> Derived>
    Ref(Ref<Derived> other) : fObject(other.detach()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(fObject, other.fObject);
        return *this;
    }
    ~Ref() {
        if (fObject) fObject->release();
    }

    // Takes over a reference that a proc handed out.
    static Ref adopt(T* object) {
        Ref ref;
        ref.fObject = object;
        return ref;
    }

    T* get() const { return fObject; }
    T* operator->() const { return fObject; }
    T& operator*() const { return *fObject; }
    explicit operator bool() const { return fObject != nullptr; }
    bool operator==(const Ref&) const = default;

    // For a proc whose result starts at 1: the caller now owns this reference.
    [[nodiscard]] T* detach() { return std::exchange(fObject, nullptr); }

    // For a proc whose result starts at 0: drops this reference without destroying the object.
    [[nodiscard]] T* disown() {
        if (fObject) --fObject->references;
        return detach();
    }

private:
    T* fObject = nullptr;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return Ref<T>(new T(std::forward<Arguments>(arguments)...));
}

// Base of things that are no containers but should show in the count of live objects.
struct Tallied {
    Tallied();
    Tallied(const Tallied&) : Tallied() {}
    Tallied& operator=(const Tallied&) = default;
    ~Tallied();
};

}  // namespace vusk
