// The font library's objects as its interfaces pass them.
#pragma once

#include "interfaces/qw/base.h"
#include "standins/suite/vusk/object.h"

namespace qw {

inline vorn::QWObject handleOf(vusk::Object* object) { return reinterpret_cast<vorn::QWObject>(object); }

// Null when the object is null or of another type.
template <class T = vusk::Object>
T* cast(vorn::QWObject object) {
    return dynamic_cast<T*>(reinterpret_cast<vusk::Object*>(object));
}

// Stores a proc's result and gives its success.
template <class Result>
vorn::VUSKErrorRef answer(Result* out, std::type_identity_t<Result> value) {
    *out = value;
    return nullptr;
}

inline vorn::VUSKErrorRef outOfRange() { return vusk::newError("The index is out of range"); }

// The only encoding that there is: UTF-16.
class Encoding final : public vusk::Object {};

}  // namespace qw
