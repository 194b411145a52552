// Takes decoration out of the tags. Marked content that holds text and paths, and nothing else, is cut into runs: the
// text stays with its element and the paths become artifacts. Elements of the role Artifact leave the tree, their
// content becoming an artifact too, and so does an element that had no other kids.
#pragma once

#include <optional>

#include "host/structure.h"

namespace vorn {

// Works on the element and all below it, and writes the changed pages back. Changes nothing when a page cannot be had.
void SplitTextPathElemsInDocument(host::Document document, host::StructElement element);

// The same for the content of one page, which the caller then writes back.
void SplitTextPathElemsInContent(const host::Content& pageContent, host::StructElement element);

struct ContentKinds {
    bool text = false;
    bool path = false;
    bool other = false;
};

// Has no frame.
ContentKinds ClassifyContentElements(const host::Content& content);

// Among the content's own elements. Nothing also when the host raises.
std::optional<int> FindContainerIndex(const host::Container& container, const host::Content& content);

}  // namespace vorn
