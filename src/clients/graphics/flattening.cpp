#include "clients/graphics/flattening.h"

namespace vorn {

CTORLFlatSettings::CTORLFlatSettings(std::int32_t number1, float real1, float real2, float real3, float real4,
                                     float real5, std::int32_t number2)
    : TVUSKContainerBase(resultOf(procs<_t_TORLFlatSettingsInterface>().NewSettings, number1, real1, real2, real3,
                                  real4, real5, number2, kOut)) {}

void CTORLFlatSettings::SetUseComplexRegions(bool first, std::uint64_t word, bool second) const {
    call(vtab().SetUseComplexRegions, *this, first, word, second);
}

void CTORLFlatSettings::GetUseComplexRegions(bool& first, void* word, bool& second) const {
    TORLFlag flags[2] = {};
    call(vtab().GetUseComplexRegions, *this, &flags[0], word, &flags[1]);
    first = flags[0] != 0;
    second = flags[1] != 0;
}

std::uint16_t CTORLFlatSettings::GetFlatteningLevel() const {
    return static_cast<std::uint16_t>(resultOf(vtab().GetFlatteningLevel, *this, kOut));
}

void CTORLFlatSettings::SetFlattenerEventsHandler(ClientTORLFlattenerEventsHandler* handler) const {
    const TORLFlattenerEventsCallbacks callbacks = flattenerEventsCallbacks();
    call(vtab().SetFlattenerEventsHandler20, *this, &callbacks, handler);
}

ClientTORLFlattenerEventsHandler* CTORLFlatSettings::GetFlattenerEventsHandler() const {
    void* dropped[7] = {};
    return static_cast<ClientTORLFlattenerEventsHandler*>(resultOf(vtab().GetFlattenerEventsHandler, *this, &dropped[0],
                                                                   &dropped[1], &dropped[2], &dropped[3], &dropped[4],
                                                                   &dropped[5], &dropped[6], kOut));
}

CTORLFlatteningPort::CTORLFlatteningPort(const VUSKContainerBaseGeneric& first, const VUSKContainerBaseGeneric& second,
                                         std::uint64_t word)
    : TTORLPort(resultOf(procs<_t_TORLFlatteningPortInterface>().NewFlatPort, first, second, word, kOut)) {}

CTORLFlatteningPort::CTORLFlatteningPort(const CTORLPort& port) : TTORLPort(CTORLGStatePort::FromPort(port).object()) {
    if (!call(flattening().IsFlatteningPort, *this)) reset();
}

CTORLFlatSettings CTORLFlatteningPort::GetSettings() const {
    return CTORLFlatSettings(resultOf(flattening().GetSettings, *this, kOut));
}

CTORLColorSpace CTORLFlatteningPort::GetCompositeColorSpace() const {
    return CTORLColorSpace(call(flattening().GetCompositeColorSpace, *this));
}

bool CTORLFlatteningPort::ShowPageB(const VUSKContainerBaseGeneric& handle,
                                    const VUSKContainerBaseGeneric& page) const {
    return call(flattening().ShowPageB, *this, handle, page);
}

CTORLFlatteningPortManager::CTORLFlatteningPortManager(const VUSKContainerBaseGeneric& first,
                                                       const VUSKContainerBaseGeneric& second, std::uint64_t word,
                                                       std::int32_t number, float x, float y)
    : TVUSKContainerBase(resultOf(procs<_t_TORLFlatteningPortManagerInterface>().NewManager, first, second, word,
                                  number, x, y, kOut)) {}

CTORLFlatSettings CTORLFlatteningPortManager::GetSettings() const {
    return CTORLFlatSettings(resultOf(vtab().GetSettings, *this, kOut));
}

CTORLFlatteningPort CTORLFlatteningPortManager::GetFlatteningPortForCurrentTile() const {
    return CTORLFlatteningPort(resultOf(vtab().GetFlatteningPortForCurrentTile, *this, kOut));
}

void CTORLFlatteningPortManager::ShowPageBForAllTiles(const VUSKContainerBaseGeneric& page) const {
    while (const CTORLFlatteningPort port = GetFlatteningPortForCurrentTile()) {
        port.ShowPageB(port, page);
        if (!NextTile()) break;
    }
}

}  // namespace vorn
