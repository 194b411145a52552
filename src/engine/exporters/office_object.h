// Calls of Office's objects by method-table entry.
#pragma once

#include <vorn/office/entry.h>

#include "platform/com_ptr.h"

namespace vorn {

using OfficeObject = platform::ComPtr<IDispatch>;

// Empty when the object is null or lacks the interface. Any other failure is raised.
template <class Interface>
OfficeObject queryOffice(IUnknown* object) {
    return platform::queryInterface<IDispatch>(object, Interface::kIid);
}

// Raises E_POINTER without an object.
template <std::size_t Index, class... Parameters>
HRESULT callEntry(const OfficeObject& object, mso::Entry<Index, Parameters...> entry,
                  std::type_identity_t<Parameters>... arguments) {
    return entry(object.operator->(), arguments...);
}

// Empty without an owner, or when the call fails.
template <std::size_t Index>
OfficeObject childOf(const OfficeObject& owner, mso::Getter<Index, IDispatch*> entry) {
    OfficeObject child;
    return owner && SUCCEEDED(entry(owner.get(), child.put())) ? child : OfficeObject();
}

// `fallback` without an object, or when the call fails.
template <std::size_t Index, class Value>
Value valueOr(const OfficeObject& object, mso::Getter<Index, Value> entry, std::type_identity_t<Value> fallback) {
    Value value{};
    return object && SUCCEEDED(entry(object.get(), &value)) ? value : fallback;
}

}  // namespace vorn
