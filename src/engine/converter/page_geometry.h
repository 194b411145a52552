#pragma once

#include "host/geometry.h"
#include "interfaces/krv/krv.h"
#include "platform/metafile.h"

namespace vorn {

// The size of a page, as its metafile's header gives it, and how the player is to map the picture onto it.
struct PageGeometry {
    // The header's size in pixels over the resolution that GDI+ reports, unless that is more than half a pixel off the
    // frame: then the frame, at the reference device's own resolution. For an empty frame, the bounds. Refused when
    // both are empty, for a frame that rounds to no pixel, and for a page that the host's numbers cannot hold.
    static platform::Checked<PageGeometry> of(const platform::MetafileHeader& header);

    host::Rect rect() const;

    KrvMetafileInfo metafile;
    KrvPageBox box;
};

}  // namespace vorn
