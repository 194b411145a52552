#pragma once

#include <vorn/automation.h>

#include <utility>

#include "platform/com_error.h"

namespace vorn::platform {

// Owns one reference to a COM object.
template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    // Adds a reference; `adopt` takes over the caller's.
    explicit ComPtr(Interface* object) : fObject(object) {
        if (fObject) fObject->AddRef();
    }
    static ComPtr adopt(Interface* object) {
        ComPtr owner;
        owner.fObject = object;
        return owner;
    }

    ComPtr(const ComPtr& other) : ComPtr(other.fObject) {}
    ComPtr(ComPtr&& other) noexcept : fObject(other.detach()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(fObject, other.fObject);
        return *this;
    }
    ~ComPtr() { reset(); }

    explicit operator bool() const { return fObject != nullptr; }
    Interface* get() const { return fObject; }
    // Raises E_POINTER when there is no object.
    Interface* operator->() const {
        if (!fObject) throw ComError(E_POINTER);
        return fObject;
    }

    void reset() {
        if (Interface* object = detach()) object->Release();
    }
    [[nodiscard]] Interface* detach() { return std::exchange(fObject, nullptr); }
    // Empties the owner, for a call to fill.
    Interface** put() {
        reset();
        return &fObject;
    }

private:
    Interface* fObject = nullptr;
};

// Empty when the object is null or lacks the interface. Any other failure is raised.
template <class Interface>
ComPtr<Interface> queryInterface(IUnknown* object, const IID& iid) {
    if (!object) return {};
    void* found = nullptr;
    const HRESULT result = object->QueryInterface(iid, &found);
    if (result == E_NOINTERFACE) return {};
    throwIfFailed(result);
    return ComPtr<Interface>::adopt(static_cast<Interface*>(found));
}

}  // namespace vorn::platform
