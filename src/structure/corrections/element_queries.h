// Questions about one structure element. Those that have a frame answer "no" or "none" when the host raises.
#pragma once

#include <optional>
#include <vector>

#include "host/structure.h"

namespace vorn {

// These two have no frame. The first leaves out marked content and object references.
std::vector<host::StructElement> ElementKidsOf(host::StructElement element);
host::RoleMap GetRoleMapOfElement(host::StructElement element);

std::optional<int> FindKidIndex(host::StructElement parent, host::StructElement kid);

// Its one kid is an element of the role Artifact.
bool IsArtifactOnlyElement(host::StructElement element);

// The element's first attribute object of that owner, or null.
host::Object FindLayoutAttributes(host::StructElement element);
host::Object FindHtmlAttributes(host::StructElement element);

}  // namespace vorn
