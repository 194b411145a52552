// Library objects of any class.
#pragma once

#include "binding/atom.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

struct ContainerCounting {
    static bool addRef(VUSKContainer object) { return gBindingCore.container.AddRef(object) != 0; }
    static void release(VUSKContainer object) { gBindingCore.container.Release(object); }
};

class VUSKContainerBaseGeneric : public Counted<VUSKContainer, ContainerCounting> {
public:
    using Counted::Counted;

    static VUSKContainerBaseGeneric NewContainer(void* first, void* second, void* third);

    // For a callback's result: drops this handle's reference without destroying the object, even at the last one.
    [[nodiscard]] VUSKContainer handOver() &&;
};

// Null for a null object, and while the client is unbound.
const VUSKPrimaryInstance* PrimaryInstanceOf(VUSKContainer object);

// The instance that the object holds for an interface, or null.
void* GetContainerInstance(VUSKContainer object, const CVUSKStringAtom& interfaceName);

// Destroys an object that nobody has taken a reference to.
void DeleteUnownedContainer(VUSKContainer object);

// Asks the object for its methods from the first slot on, and stops at the first that is missing.
bool LoadContainerMethods(std::span<AnySlot> slots, VUSKContainer object, bool mayBeMissing);

}  // namespace VUSK_NT_NMT
}  // namespace vorn
