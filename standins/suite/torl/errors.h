// Inside the graphics libraries a failure is an exception; across their interfaces it is an error handle.
#pragma once

#include <stdexcept>

#include "standins/suite/vusk/object.h"

namespace torl {

template <class Work>
vorn::VUSKErrorRef errorOf(const Work& work) {
    try {
        work();
        return nullptr;
    } catch (const std::exception& failure) {
        return vusk::newError(failure);
    }
}

// For a proc that answers a new object with one reference, and null when it fails.
template <class Make>
vorn::VUSKContainer newObject(const Make& make) {
    vorn::VUSKContainer object = nullptr;
    vusk::takeError(errorOf([&] { object = make().detach(); }));
    return object;
}

inline void check(vorn::VUSKErrorRef error) {
    if (error) throw std::runtime_error(vusk::takeError(error));
}

// The object behind an argument that must be of this type.
template <class T>
T& expect(vorn::VUSKContainer object) {
    T* typed = vusk::cast<T>(object);
    if (!typed) throw std::invalid_argument("an object is missing or of the wrong type");
    return *typed;
}

}  // namespace torl
