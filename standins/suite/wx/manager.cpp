/*
 * Puts a chain of segments in front of a port by layering procs over the port's class. A call on
 * the port then reaches the first segment through `entryOf`, and what arrives at the end of the
 * chain is delivered by Outlet.
 */
#include "standins/suite/wx/manager.h"

#include <functional>

namespace wx {
namespace {

using namespace vorn;

constexpr std::string_view kLayerName = "WXLinePipeline";

VUSKAtom layerAtom() {
    static const VUSKAtom atom = vusk::intern(kLayerName);
    return atom;
}

// The end of a chain: it leads to the methods that the port had before the pipeline was installed.
class Outlet final : public Segment {
public:
    explicit Outlet(vusk::Object& port) : fPort(&port), fMethods(port.currentClass().methods<_t_TORLPortInterface>()) {}

#define WX_DELIVER(name, parameters, arguments) \
    void name parameters override { torl::check(std::bind_front(fMethods.name, fPort) arguments); }
    TORL_OPERATIONS(WX_DELIVER)
#undef WX_DELIVER

private:
    VUSKContainer fPort;
    _t_TORLPortInterface fMethods;
};

}  // namespace

void Manager::offerLayer() { vusk::offerSlots(kLayerName, slotsOf(torl::Port::operationsOf<entryOf>())); }

torl::Port& Manager::entryOf(VUSKContainer port) {
    return *static_cast<Manager*>(static_cast<vusk::Object*>(port)->instance(layerAtom()))->fSegments.front();
}

void Manager::append(Segment& segment) {
    if (fInstalled) throw std::logic_error("the pipeline is installed already");
    fSegments.emplace_back(&segment);
}

void Manager::installIn(vusk::Object& port) {
    if (port.instance(layerAtom())) throw std::logic_error("the port has a pipeline already");
    // Has to come before `port.layer`: Outlet copies the procs that the port has now, and later
    // would copy the pipeline's own and lead back to the first segment.
    append(*vusk::make<Outlet>(port));
    fInstalled = true;
    for (std::size_t i = 1; i < fSegments.size(); ++i) fSegments[i - 1]->setNext(fSegments[i].get());

    // This reference belongs to the port, and `uninstall` adopts it. The instance is set before
    // the layer because `entryOf` follows it without a check.
    addRef();
    port.setInstance(layerAtom(), this, uninstall);
    port.layer(kLayerName);
    for (const vusk::Ref<Segment>& segment : fSegments) segment->initialize(*this, port);
}

void Manager::uninstall(void* manager) {
    const auto self = vusk::Ref<Manager>::adopt(static_cast<Manager*>(manager));
    // Links are cut while the chain still holds its segments, so none is left pointing at a
    // destroyed neighbour.
    for (const vusk::Ref<Segment>& segment : self->fSegments) segment->setNext(nullptr);
    self->fSegments.clear();
}

}  // namespace wx
