// A value, or the reason why there is none.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vorn::platform {

template <class Value>
class Checked {
public:
    Checked(Value value) : fValue(std::move(value)) {}

    // In words for the user, naming what was at fault: "its reference device has no size (szlDevice.cy = 0)".
    static Checked refused(std::string cause) { return Checked(std::move(cause)); }

    explicit operator bool() const { return fValue.has_value(); }
    const Value& operator*() const { return *fValue; }
    const Value* operator->() const { return &*fValue; }

    // Empty when there is a value.
    const std::string& cause() const { return fCause; }

private:
    explicit Checked(std::string cause) : fCause(std::move(cause)) {}

    std::optional<Value> fValue;
    std::string fCause;
};

}  // namespace vorn::platform
