/*
 * Reads the kids, attribute objects and role map of a structure element without changing the tree.
 * Each walk takes the count once and then goes by index, so the element must not change meanwhile,
 * and searches return the first match.
 */
#include "structure/corrections/element_queries.h"

#include "host/frame.h"

namespace vorn {
namespace {

host::Object findAttributes(host::StructElement element, host::Atom owner) {
    return host::guardedOr(host::Object(), [&] {
        for (int index = 0, count = element.attributeObjectCount(); index < count; ++index) {
            const host::Object attributes = element.attributeObject(index);
            if (host::attributeOwner(attributes) == owner) return attributes;
        }
        return host::Object();
    });
}

}  // namespace

// The result is a copy, so a caller may move or remove kids while looping over it.
std::vector<host::StructElement> ElementKidsOf(host::StructElement element) {
    std::vector<host::StructElement> elements;
    for (int index = 0, count = element.kidCount(); index < count; ++index) {
        if (const host::StructElement kid = element.kid(index).element) elements.push_back(kid);
    }
    return elements;
}

// A null element, or a document without a structure tree, gives a null role map.
host::RoleMap GetRoleMapOfElement(host::StructElement element) {
    if (!element) return {};
    const auto root = host::StructTreeRoot::of(host::Document::of(element.owner()));
    return root ? root.roleMap() : host::RoleMap();
}

// The index counts all kids, marked content included, so it does not fit the list from
// ElementKidsOf.
std::optional<int> FindKidIndex(host::StructElement parent, host::StructElement kid) {
    return host::guardedOr(std::optional<int>(), [&]() -> std::optional<int> {
        for (int index = 0, count = parent.kidCount(); index < count; ++index) {
            const host::StructElement candidate = parent.kid(index).element;
            // Marked content has a null element here; without the first test a null `kid` could
            // match it.
            if (candidate && candidate == kid) return index;
        }
        return std::nullopt;
    });
}

bool IsArtifactOnlyElement(host::StructElement element) {
    return host::guardedOr(false, [&] {
        // The count is tested first, so an element without kids is never asked for kid 0.
        const host::StructElement only = element.kidCount() == 1 ? element.kid(0).element : host::StructElement();
        return only && only.role() == "Artifact"_atom;
    });
}

host::Object FindLayoutAttributes(host::StructElement element) { return findAttributes(element, "Layout"_atom); }

host::Object FindHtmlAttributes(host::StructElement element) { return findAttributes(element, "HTML-5.00"_atom); }

}  // namespace vorn
