// What links and notes have in common.
#pragma once

#include "host/navigation.h"
#include "structure/struct_comment.h"

namespace vorn {

// PDF/A and PDF/X allow none of these.
inline constexpr std::uint32_t kHidingAnnotationFlags =
    host::Annotation::kInvisible | host::Annotation::kHidden | host::Annotation::kNoView;

void UpdateAnnotationFlags(host::Annotation annotation, std::uint32_t set, std::uint32_t clear);

// Where an area that Office names lies on the page with this box.
host::Rect LinkRectToPageSpace(const host::Rect& pageBox, const LinkArea& area);

}  // namespace vorn
