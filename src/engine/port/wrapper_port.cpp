#include "engine/port/wrapper_port.h"

#include "binding/call.h"

namespace vorn {
namespace {

constexpr char kWrapperInterface[] = "V1_VornEngineTORLWPI";
constexpr const _t_TORLPortInterface& kPort = kUnbound<_t_TORLPortInterface>;

template <class Method>
void registerHook(const Method& method, typename Method::Proc hook) {
    RegisterProcAddress(kWrapperInterface, method.method, method.proc, reinterpret_cast<AnyProc>(hook));
}

// What the port has for a method under the wrapper's layer.
template <class Method>
Method parentOf(VUSKContainer port, Method method) {
    method.address = resultOf(gBindingCore.container.GetParentMethod, kOut, port, CVUSKStringAtom(kWrapperInterface),
                              CVUSKStringAtom(method.method), CVUSKStringAtom(method.proc));
    return method;
}

}  // namespace

CVornWrapperPort::CVornWrapperPort(VUSKContainer port, RecoverRunUnicode recover)
    : fPort(port), fRecover(std::move(recover)) {}

CVornWrapperPort::~CVornWrapperPort() {
    if (gCurrent == this) gCurrent = nullptr;
}

void CVornWrapperPort::wrapPort(const VUSKContainerBaseGeneric& port, RecoverRunUnicode recover) {
    if (!port) return;
    registerTextHooks();

    const auto& container = gBindingCore.container;
    const CVUSKStringAtom name(kWrapperInterface);
    if (call(container.GetInstance, port, name)) return;

    std::unique_ptr<CVornWrapperPort> wrapper(new CVornWrapperPort(port.object(), std::move(recover)));
    if (!wrapper) return;
    call(container.RegisterInterface, port, name);
    if (!call(container.RegisterInstance, port, wrapper.get(), name, releaseInstance)) return;
    gCurrent = wrapper.release();
    gCurrent->fetchParentMethods();
}

CVornWrapperPort* CVornWrapperPort::findOnPort(VUSKContainer port) {
    const VUSKPrimaryInstance* const primary = PrimaryInstanceOf(port);
    if (!primary) return nullptr;
    const CVUSKStringAtom name(kWrapperInterface);
    return static_cast<CVornWrapperPort*>(primary->interfaceName == name.c_str() ? primary->instance
                                                                                 : GetContainerInstance(port, name));
}

void CVornWrapperPort::registerTextHooks() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    registerHook(kPort.Show, showHook);
    registerHook(kPort.TextClip, textClipHook);
}

void CVornWrapperPort::releaseInstance(void* instance) { releaseClient<CVornWrapperPort>(instance); }

void CVornWrapperPort::fetchParentMethods() {
    fParentShow = parentOf(fPort, kPort.Show);
    fParentTextClip = parentOf(fPort, kPort.TextClip);
}

// Pages are played one at a time, so the newest wrapper nearly always saves the search.
CVornWrapperPort* CVornWrapperPort::wrapperOf(VUSKContainer port) {
    return gCurrent && gCurrent->fPort == port ? gCurrent : findOnPort(port);
}

// A port that took the layer but refused the wrapper still comes through the hooks, and must not lose its text.

VUSKErrorRef CVornWrapperPort::showHook(VUSKContainer port, VUSKContainer textList, std::uint32_t flags,
                                        std::uint64_t word) {
    const CVornWrapperPort* const wrapper = wrapperOf(port);
    if (!wrapper) return parentOf(port, kPort.Show)(port, textList, flags, word);
    return wrapper->passOn(wrapper->fParentShow, textList, flags, word);
}

VUSKErrorRef CVornWrapperPort::textClipHook(VUSKContainer port, VUSKContainer textList, std::uint32_t flags,
                                            std::uint64_t word) {
    const CVornWrapperPort* const wrapper = wrapperOf(port);
    if (!wrapper) return parentOf(port, kPort.TextClip)(port, textList, flags, word);
    return wrapper->passOn(wrapper->fParentTextClip, textList, flags, word);
}

VUSKErrorRef CVornWrapperPort::passOn(const TextMethod& parent, VUSKContainer textList, std::uint32_t flags,
                                      std::uint64_t word) const {
    const VUSKContainerBaseGeneric replacement = fRecover(textList);
    return parent(fPort, replacement ? replacement.object() : textList, flags, word);
}

}  // namespace vorn
