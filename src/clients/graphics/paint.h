// Paint servers, the sources of colour for fills and strokes, and lists of them.
#pragma once

#include "clients/graphics/color_space.h"
#include "clients/graphics/display_list.h"
#include "clients/graphics/function.h"
#include "clients/graphics/graphic.h"
#include "interfaces/torl/paint.h"

namespace vorn {

VORN_LOADER(LoadTORLPaintProcs, _t_TORLPaintInterface);
VORN_GETTER(GetTORLPaintProcs, _t_TORLPaintInterface);

VORN_LOADER(LoadTORLNewPaintProcs, _t_TORLNewPaintInterface);
VORN_GETTER(GetTORLNewPaintProcs, _t_TORLNewPaintInterface);
VORN_BINDER(BindTORLNewPaintProcs, _t_TORLNewPaintInterface);

VORN_LOADER(LoadTORLNewPaintListProcs, _t_TORLNewPaintListInterface);
VORN_GETTER(GetTORLNewPaintListProcs, _t_TORLNewPaintListInterface);
VORN_BINDER(BindTORLNewPaintListProcs, _t_TORLNewPaintListInterface);

VORN_LOADER(LoadTORLPaintListProcs, _t_TORLPaintListInterface);
VORN_GETTER(GetTORLPaintListProcs, _t_TORLPaintListInterface);

using CTORLPaintList = TVUSKContainerBase<_t_TORLPaintListInterface>;

class CTORLPaint : public TVUSKContainerBase<_t_TORLPaintInterface> {
public:
    // What a pattern is asked for besides its content. A handle may be left out; the words are the library's.
    struct PatternQuery {
        std::uint64_t word1 = 0;
        std::uint64_t word2 = 0;
        std::uint64_t word3 = 0;
        std::uint64_t word4 = 0;
        CTORLPaint* paint = nullptr;
        std::uint64_t word5 = 0;
        CTORLColorSpace* space = nullptr;
        std::uint64_t word6 = 0;
        CTORLFunction* function = nullptr;
    };

    using TVUSKContainerBase::TVUSKContainerBase;

    std::uint32_t GetType() const { return call(vtab().GetType, *this); }
    CTORLColorSpace GetColorSpace() const { return CTORLColorSpace(call(vtab().GetColorSpace, *this)); }
    // One for each component of a constant paint's colour space. They belong to the paint.
    const float* GetConstantColorValues() const { return call(vtab().GetConstantColorValues, *this); }

    void GetPatternParameters(CTORLDisplayListPort* port, const PatternQuery& query) const;
    void GetPatternParameters2(CTORLDisplayList& displayList, const PatternQuery& query) const;
    void GetPatternParameters2(CTORLGraphic& graphic, const PatternQuery& query) const;
};

struct TORLNewPaint {
    using Procs = _t_TORLNewPaintInterface;

    VORN_FACTORY(CTORLPaint, Procs, NewConstantServer);
    VORN_FACTORY(CTORLPaint, Procs, NewAxialShadingServer);
    VORN_FACTORY(CTORLPaint, Procs, NewRadialShadingServer);
    VORN_FACTORY(CTORLPaint, Procs, NewFunctionShadingServer);
    VORN_FACTORY(CTORLPaint, Procs, NewMeshShadingServer);
    VORN_FACTORY(CTORLPaint, Procs, NewLatticeShadingServer);
    VORN_FACTORY(CTORLPaint, Procs, NewPatternGroupServer);
    VORN_FACTORY(CTORLPaint, Procs, NewSoftMaskGroupServer);
    VORN_FACTORY(CTORLPaint, Procs, NewImageServer);
    VORN_FACTORY(CTORLPaint, Procs, NewGradientServer);
    VORN_FACTORY(CTORLPaint, Procs, NewCompositeServer);
    VORN_FACTORY(CTORLPaint, Procs, NewCompositeServer2);
    VORN_FACTORY(CTORLPaint, Procs, NewEPSServer);
    VORN_FACTORY(CTORLPaint, Procs, NewEPSServer2);
    VORN_FACTORY(CTORLPaint, Procs, NewEPSServer3);

    // These two take a display list, or the port that has recorded one.
    template <class Recording, class... Arguments>
    static CTORLPaint NewPatternServer(const Recording& recording, const Arguments&... arguments) {
        return kMake<CTORLPaint, &Procs::NewPatternServer>(displayListOf(recording), arguments...);
    }
    template <class Recording, class... Arguments>
    static CTORLPaint NewSoftMaskServer(const Recording& recording, const Arguments&... arguments) {
        return kMake<CTORLPaint, &Procs::NewSoftMaskServer>(displayListOf(recording), arguments...);
    }

private:
    static CTORLDisplayList displayListOf(const CTORLDisplayList& displayList) { return displayList; }
    static CTORLDisplayList displayListOf(const CTORLDisplayListPort& port) { return port.GetDisplayList(); }
};

struct TORLNewPaintList {
    VORN_FACTORY(CTORLPaintList, _t_TORLNewPaintListInterface, NewPaintList);
};

}  // namespace vorn
