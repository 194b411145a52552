#include "binding/container.h"

#include "binding/call.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

VUSKContainerBaseGeneric VUSKContainerBaseGeneric::NewContainer(void* first, void* second, void* third) {
    return VUSKContainerBaseGeneric(resultOf(gBindingCore.container.NewContainer, kOut, first, second, third),
                                    Reference::Adopt);
}

VUSKContainer VUSKContainerBaseGeneric::handOver() && {
    const VUSKContainer object = detach();
    if (object) gBindingCore.container.DecrementWithoutDelete(object);
    return object;
}

const VUSKPrimaryInstance* PrimaryInstanceOf(VUSKContainer object) {
    if (!object || !gBindingCore.lookup) return nullptr;
    return reinterpret_cast<const VUSKPrimaryInstance*>(reinterpret_cast<const std::byte*>(object) +
                                                        gBindingCore.primaryInstanceOffset);
}

void* GetContainerInstance(VUSKContainer object, const CVUSKStringAtom& interfaceName) {
    return resultOf(gBindingCore.container.NGetInstance, kOut, object, interfaceName);
}

void DeleteUnownedContainer(VUSKContainer object) {
    if (object) gBindingCore.container.DeleteUnownedContainer(object);
}

bool LoadContainerMethods(std::span<AnySlot> slots, VUSKContainer object, bool mayBeMissing) {
    return std::ranges::all_of(slots, [&](AnySlot& slot) {
        const CVUSKStringAtom proc(slot.proc);
        const CVUSKStringAtom method(slot.method);
        slot.address = resultOf(gBindingCore.container.GetMethod, kOut, object, method, proc, mayBeMissing ? 0u : 1u);
        return slot.address != nullptr;
    });
}

}  // namespace VUSK_NT_NMT
}  // namespace vorn
