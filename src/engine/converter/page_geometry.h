#pragma once

#include <optional>

#include "host/geometry.h"
#include "interfaces/krv/krv.h"
#include "platform/metafile.h"

namespace vorn {

// The size of a page, as its metafile's header gives it.
struct PageGeometry {
    // Nothing without a resolution, and for a page that the host's numbers cannot hold.
    static std::optional<PageGeometry> of(const platform::MetafileHeader& header);

    host::Rect rect() const;

    KrvMetafileInfo metafile;
    KrvPageBox box;
};

}  // namespace vorn
