// The PDF port: the resources that the pages of a document share, and the port that draws one page.
#pragma once

#include "clients/graphics/color_space.h"
#include "clients/graphics/port.h"
#include "interfaces/sollux/pdf_port.h"

namespace vorn {

VORN_LOADER(LoadTORLSolluxResourcesProcs, _t_TORLSolluxResourcesInterface);
VORN_GETTER(GetTORLSolluxResourcesProcs, _t_TORLSolluxResourcesInterface);

VORN_LOADER(LoadTORLPDFNewPortProcs, _t_TORLPDFNewPortInterface);
VORN_GETTER(GetTORLPDFNewPortProcs, _t_TORLPDFNewPortInterface);

class CTORLSolluxResources : public TVUSKContainerBase<_t_TORLSolluxResourcesInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;

    VORN_FACTORY(CTORLSolluxResources, _t_TORLSolluxResourcesInterface, NewSolluxResourcesV2);

    // An empty colour space is not registered.
    void RegisterDefaultBlendingColorSpace(const CTORLColorSpace& space) const {
        if (space) call(vtab().RegisterDefaultBlendingColorSpace, *this, space);
    }

    // Writes what the pages share into the document.
    bool Commit() const { return call(vtab().Commit, *this); }
};

// A content is an object of the add-in's PDF library.
class CTORLSolluxPort : public TTORLPort<_t_TORLGStatePortInterface, _t_TORLPDFNewPortInterface> {
    using Procs = _t_TORLPDFNewPortInterface;

public:
    using TTORLPort::TTORLPort;

    static CTORLSolluxPort NewPort(const CTORLSolluxResources& resources, void* pageContent) {
        return CTORLSolluxPort(call(procs<Procs>().NewPort, resources, pageContent));
    }

    // The content into which the port draws now.
    void* GetHostContent() const { return call(vtab<Procs>().GetHostContent, *this); }
    // Drawing goes into a fresh content from now on.
    void BeginHostContent() const { call(vtab<Procs>().BeginHostContent, *this); }
    // Drawing returns to the content that was current before. Gives the one that has ended.
    void* EndHostContent() const { return resultOf(vtab<Procs>().EndHostContent, *this, kOut); }
};

}  // namespace vorn
