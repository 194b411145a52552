#pragma once

#include <vorn/automation.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/safe_array.h"

namespace vorn::platform {

// A VARIANT that owns what it holds. It adds no field, so an array of them is an array of arguments.
class Variant : public VARIANT {
public:
    Variant() : VARIANT{} {}
    // Copies the value. Raises when that fails.
    explicit Variant(const VARIANT& value);

    static Variant ofBool(bool value);
    static Variant ofInt32(std::int32_t value, VARTYPE type = VT_I4);  // or VT_INT
    static Variant ofFloat(float value);
    static Variant ofDouble(double value, VARTYPE type = VT_R8);  // or VT_DATE
    static Variant ofText(std::u16string_view text);
    // These two add a reference.
    static Variant ofUnknown(IUnknown* object);
    static Variant ofDispatch(IDispatch* object);
    static Variant ofArray(VARTYPE elementType, SafeArray array);
    // An optional argument that is left out.
    static Variant omitted();

    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other.detach()) {}
    Variant& operator=(Variant other) noexcept;
    ~Variant() { VariantClear(this); }

    // Empties the owner, for a call to fill.
    VARIANT* put();
    [[nodiscard]] VARIANT detach() noexcept;

    // The value when it has that very type, else empty or null. The variant goes on owning it.
    std::u16string_view text() const;
    IDispatch* dispatch() const { return vt == VT_DISPATCH ? pdispVal : nullptr; }

    // VariantChangeType without flags. The first raises its failure.
    Variant changedTo(VARTYPE type) const;
    std::optional<Variant> tryChangeTo(VARTYPE type) const;
};

static_assert(sizeof(Variant) == sizeof(VARIANT));

}  // namespace vorn::platform
