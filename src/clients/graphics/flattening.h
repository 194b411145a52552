// Transparency flattening: its settings, the port that flattens, and the manager that divides a page into tiles.
#pragma once

#include "clients/graphics/flattener_events.h"

namespace vorn {

VORN_LOADER(LoadTORLFlatSettingsProcs, _t_TORLFlatSettingsInterface);
VORN_GETTER(GetTORLFlatSettingsProcs, _t_TORLFlatSettingsInterface);

VORN_LOADER(LoadTORLFlatteningPortProcs, _t_TORLFlatteningPortInterface);
VORN_GETTER(GetTORLFlatteningPortProcs, _t_TORLFlatteningPortInterface);

VORN_LOADER(LoadTORLFlatteningPortManagerProcs, _t_TORLFlatteningPortManagerInterface);
VORN_GETTER(GetTORLFlatteningPortManagerProcs, _t_TORLFlatteningPortManagerInterface);

class CTORLFlatSettings : public TVUSKContainerBase<_t_TORLFlatSettingsInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;
    CTORLFlatSettings(std::int32_t number1, float real1, float real2, float real3, float real4, float real5,
                      std::int32_t number2);

    void SetUseComplexRegions(bool first, std::uint64_t word, bool second) const;
    void GetUseComplexRegions(bool& first, void* word, bool& second) const;

    void SetFlatteningLevel(std::uint16_t level) const { call(vtab().SetFlatteningLevel, *this, level); }
    std::uint16_t GetFlatteningLevel() const;

    void SetPlanarMapOptions(std::int32_t options) const { call(vtab().SetPlanarMapOptions, *this, options); }
    std::int32_t GetPlanarMapOptions() const { return resultOf(vtab().GetPlanarMapOptions, *this, kOut); }

    void SetMaxImageSize(std::int32_t size) const { call(vtab().SetMaxImageSize, *this, size); }
    std::int32_t GetMaxImageSize() const { return resultOf(vtab().GetMaxImageSize, *this, kOut); }

    void SetAdaptiveThreshold(std::int32_t threshold) const { call(vtab().SetAdaptiveThreshold, *this, threshold); }
    std::int32_t GetAdaptiveThreshold() const { return resultOf(vtab().GetAdaptiveThreshold, *this, kOut); }

    void SetTextOptions(auto... values) const { callUntyped(vtab().SetTextOptions, *this, values...); }
    void GetTextOptions(auto*... values) const { callUntyped(vtab().GetTextOptions, *this, values...); }

    void SetMinimumStrokePath(auto... values) const { callUntyped(vtab().SetMinimumStrokePath, *this, values...); }
    void GetMinimumStrokePath(auto*... values) const { callUntyped(vtab().GetMinimumStrokePath, *this, values...); }

    // The handler stays the caller's, and must outlive the flattening.
    void SetFlattenerEventsHandler(ClientTORLFlattenerEventsHandler* handler) const;
    ClientTORLFlattenerEventsHandler* GetFlattenerEventsHandler() const;
};

class CTORLFlatteningPort : public TTORLPort<_t_TORLGStatePortInterface, _t_TORLFlatteningPortInterface> {
public:
    using TTORLPort::TTORLPort;
    CTORLFlatteningPort(const VUSKContainerBaseGeneric& first, const VUSKContainerBaseGeneric& second,
                        std::uint64_t word);
    // Empty for a port of another kind. The constructor from a raw object does not ask.
    explicit CTORLFlatteningPort(const CTORLPort& port);

    CTORLFlatSettings GetSettings() const;
    CTORLColorSpace GetCompositeColorSpace() const;
    bool ShowPageB(const VUSKContainerBaseGeneric& handle, const VUSKContainerBaseGeneric& page) const;

private:
    const _t_TORLFlatteningPortInterface& flattening() const { return vtab<_t_TORLFlatteningPortInterface>(); }
};

class CTORLFlatteningPortManager : public TVUSKContainerBase<_t_TORLFlatteningPortManagerInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;
    CTORLFlatteningPortManager(const VUSKContainerBaseGeneric& first, const VUSKContainerBaseGeneric& second,
                               std::uint64_t word, std::int32_t number, float x, float y);

    CTORLFlatSettings GetSettings() const;
    CTORLFlatteningPort GetFlatteningPortForCurrentTile() const;
    TORLRect GetCurrentTile() const { return resultOf(vtab().GetCurrentTile, *this, kOut); }
    std::uint32_t GetNumberOfTiles() const { return resultOf(vtab().GetNumberOfTiles, *this, kOut); }
    // False after the last tile.
    bool NextTile() const { return resultOf(vtab().NextTile, *this, kOut) != 0; }

    // From the current tile on. Ends at a tile that has no port.
    void ShowPageBForAllTiles(const VUSKContainerBaseGeneric& page) const;
};

}  // namespace vorn
