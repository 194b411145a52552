// The makers of a graphic tree's nodes.
#pragma once

#include "clients/factory.h"
#include "clients/graphics/graphic.h"
#include "interfaces/torl/new_graphic.h"

namespace vorn {

VORN_LOADER(LoadTORLNewGraphicGroupProcs, _t_TORLNewGraphicGroupInterface);
VORN_GETTER(GetTORLNewGraphicGroupProcs, _t_TORLNewGraphicGroupInterface);
VORN_BINDER(BindTORLNewGraphicGroupProcs, _t_TORLNewGraphicGroupInterface);

VORN_LOADER(LoadTORLNewGraphicProcs, _t_TORLNewGraphicInterface);
VORN_GETTER(GetTORLNewGraphicProcs, _t_TORLNewGraphicInterface);
VORN_BINDER(BindTORLNewGraphicProcs, _t_TORLNewGraphicInterface);

struct TORLNewGraphicGroup {
    using Procs = _t_TORLNewGraphicGroupInterface;

    // A word is named for its place among the words that the proc takes. What a form leaves out is zero.
    static CTORLGraphicGroup NewGroup(std::uint32_t number, std::uint64_t word2, std::uint64_t word3,
                                      std::uint64_t word4, std::uint64_t word5, std::uint64_t word6);
    static CTORLGraphicGroup NewGroup(std::uint64_t word1, std::uint32_t number, std::uint64_t word2);
    static CTORLGraphicGroup NewGroup(const VUSKContainerBaseGeneric& handle, std::uint64_t word1, std::uint32_t number,
                                      std::uint64_t word2);

    VORN_FACTORY(CTORLGraphicGroup, Procs, NewFillAndStrokeGroup);
    VORN_FACTORY(CTORLGraphicGroup, Procs, NewFillAndStrokeGroupBPC);
};

struct TORLNewGraphic {
    using Procs = _t_TORLNewGraphicInterface;

    VORN_FACTORY(CTORLGraphicBase, Procs, NewTORLGraphicLeaf);
    VORN_FACTORY(CTORLGraphicBase, Procs, NewTORLFullGraphicLeaf);
    VORN_FACTORY(CTORLGraphicBase, Procs, NewTORLGraphicMetadata);
    VORN_FACTORY(CTORLGraphicBase, Procs, NewTORLGraphicMetadataDict);
    VORN_FACTORY(CTORLGraphicBase, Procs, NewTORLFullGraphicLeafBPC);
};

}  // namespace vorn
