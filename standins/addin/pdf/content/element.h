#pragma once

#include <vorn/host/content_types.h>

#include "standins/addin/pdf/content/geometry.h"
#include "standins/addin/pdf/counted.h"
#include "standins/addin/pdf/error.h"

struct HostElementRec : addin::pdf::Counted {
    explicit HostElementRec(HostElementKind kind) : kind(kind) {}

    // What it paints, in the space of its content.
    virtual addin::pdf::Box bounds() const { return {}; }

    const HostElementKind kind;
};

namespace addin::pdf {

using Element = HostElementRec;

template <HostElementKind ownKind, class Base = Element>
struct ElementOf : Base {
    static constexpr HostElementKind kKind = ownKind;

    ElementOf() : Base(ownKind) {}
    ElementOf(const HostMatrix& matrix, const HostGraphicsState& state) : Base(ownKind, matrix, state) {}
};

// Null for an element of another kind.
template <class T>
T* as(Element* element) {
    return element && element->kind == T::kKind ? static_cast<T*>(element) : nullptr;
}

template <class T>
T& expect(Element* element) {
    T* typed = as<T>(element);
    require(typed, "an element is of the wrong kind");
    return *typed;
}

}  // namespace addin::pdf
