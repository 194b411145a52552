// References to images that a prepress server supplies.
#pragma once

#include "clients/factory.h"
#include "interfaces/torl/opi.h"

namespace vorn {

VORN_LOADER(LoadTORLNewOPIProcs, _t_TORLNewOPIInterface);
VORN_GETTER(GetTORLNewOPIProcs, _t_TORLNewOPIInterface);
VORN_BINDER(BindTORLNewOPIProcs, _t_TORLNewOPIInterface);

VORN_LOADER(LoadTORLOPIProcs, _t_TORLOPIInterface);
VORN_GETTER(GetTORLOPIProcs, _t_TORLOPIInterface);

using CTORLOPI = TVUSKContainerBase<_t_TORLOPIInterface>;

struct TORLNewOPI {
    using IntRect = std::array<std::int32_t, 4>;

    VORN_FACTORY(CTORLOPI, _t_TORLNewOPIInterface, NewOPIV4);
    static CTORLOPI NewOPI(std::uint32_t number1, const IntRect& rect1, const IntRect& rect2, std::uint64_t word1,
                           bool flag, std::uint64_t word2, std::uint32_t number2, std::uint32_t number3);
};

}  // namespace vorn
