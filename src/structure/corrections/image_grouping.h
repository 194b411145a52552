// Makes one figure of a figure that holds several, so that a screen reader announces one picture.
#pragma once

#include <cstdint>

#include "host/structure.h"

namespace vorn {

// Reworks the element, and first each of its Figure kids that holds two figures or more. An element that the host
// flags takes over the kids of its Figure kids; any other has its kids wrapped in one new Figure, but only in the
// modes 2 and 3. One with a flagged kid stays as it is, as does a Group of one.
//
// Here and below, a null role map stands for that of the element's document.
void GroupImagesInElement(host::Document document, host::StructElement element, host::RoleMap roleMap,
                          std::uint32_t mode);

// Adds the kids of this role to `count`; one that has such kids itself is counted through them. A TextBox counts as a
// Figure. True when there is any.
bool CountRoleDescendants(host::StructElement element, host::Atom role, int& count, host::RoleMap roleMap);

bool FigureHasTextBoxKid(host::StructElement element, bool searchNestedFigures);

// To the end of the destination's kids. A kid of an unknown kind stays.
void MoveElementKids(host::StructElement source, host::StructElement destination);

}  // namespace vorn
