/*
 * Divides what is drawn on a page into containers that belong either to a structure element or to
 * an artifact. Opening one sends the drawing into a fresh content and puts its container at the
 * end of the page; close ends that and settles the container by what it received. fContainer and
 * fOwner carry the state between the two, so a container must be closed before the next is opened.
 * WrapTagSuspect comes after close, as it works on the page's last element.
 */
#include "structure/tags/marked_content.h"

#include "host/frame.h"
#include "structure/tags/number_tree.h"

namespace vorn {

void MarkedContentWriter::append(host::Atom tag, host::Object dictionary) {
    fContainer = host::Container::make(tag, fCollector.beginNestedContent());
    if (dictionary) fContainer.setDictionary(dictionary);
    fPage.fCurrentPageContent.append(fContainer);
}

void MarkedContentWriter::open(host::Atom tag, host::StructElement owner) {
    append(tag, {});
    fOwner = owner;
    // The element gets its kid before anything is drawn, which is why close has to undo it for an
    // empty container.
    owner.insertMarkedContent(fPage.fPageObject, fContainer);
}

void MarkedContentWriter::openArtifact(StructNodeType type) {
    const host::ObjectDocument objects = fTarget.fObjectDocument;
    const bool isHeader = type == StructNodeType::Header;
    const host::Object dictionary = objects.newDictionary(1);
    dictionary.put("Type"_atom, objects.newName("Pagination"_atom));
    if (fTarget.fDocType == VornDocType::Word) {
        // orderBySubtype in pagination_order.cpp recognises headers and footers by these two
        // names, so they must agree.
        dictionary.put("Subtype"_atom, objects.newName(isHeader ? "Header"_atom : "Footer"_atom));
    }
    dictionary.put("Attached"_atom, objects.newArrayOf({objects.newName(isHeader ? "Top"_atom : "Bottom"_atom)}));
    append("Artifact"_atom, dictionary);
    // Without an owner, close treats the container as an artifact.
    fOwner = {};
}

bool MarkedContentWriter::close() {
    if (!isOpen()) return false;
    // From here on isOpen is false, whatever happens in the steps below.
    const host::Container container = std::exchange(fContainer, {});
    fCollector.endNestedContent();

    const bool drawn = !container.content().empty();
    if (!fOwner) {
        // The bounds are known only now that the drawing is over. An empty artifact stays on the
        // page, though false is returned for it.
        SetArtifactBBox(container);
    } else if (!drawn) {
        RemoveEmptyMarkedContent(container, fOwner);
    }
    return drawn;
}

void MarkedContentWriter::SetArtifactBBox(const host::Container& artifact) const {
    artifact.dictionary().put("BBox"_atom, fTarget.fObjectDocument.newRectArray(artifact.bounds()));
}

void MarkedContentWriter::RemoveEmptyMarkedContent(const host::Container& container, host::StructElement owner) {
    host::guarded([&] {
        // K holds an array of kids or, for a single one, the kid itself. An integer kid is a
        // marked-content id on the element's own page.
        const host::Object kids = owner.get("K"_atom);
        const host::Object last = kids.isArray() ? kids.item(owner.kidCount() - 1) : kids;
        if (last.isInteger()) {
            if (kids.isArray()) {
                kids.removeItem(last);
            } else {
                owner.remove("K");
                // Pg names the page of the integer kids, and the last of those has just gone.
                owner.remove("Pg");
            }
            forgetMarkedContentId(last);
        } else {
            // Another kid has come since, such as a link's annotation, or the element began on another page.
            owner.removeMarkedContent(fPage.fPageObject, container);
        }
        // Relies on the container still being the page's last element, so nothing may be appended
        // between closing and this.
        fPage.fCurrentPageContent.remove(fPage.fCurrentPageContent.count() - 1);
    });
}

void MarkedContentWriter::forgetMarkedContentId(host::Object id) {
    if (!fParentTree.isDictionary()) {
        const host::Object root = fTarget.fObjectDocument.catalog().get("StructTreeRoot"_atom);
        if (root.isDictionary()) fParentTree = root.get("ParentTree"_atom);
    }
    if (const host::Object key = fPage.fPageObject.get("StructParents"_atom); key.isInteger()) {
        const host::Object parents = LookupNumberTree(fParentTree, key.integerValue());
        // The array is indexed by marked-content id. The slot is set to null rather than removed,
        // so that the ids after it keep their places.
        if (parents.isArray()) parents.putItem(id.integerValue(), {});
    }
    id.destroy();
}

bool MarkedContentWriter::WrapTagSuspect() const {
    const int last = fPage.fCurrentPageContent.count() - 1;
    const host::Element suspect = last >= 0 ? fPage.fCurrentPageContent.at(last) : host::Element();
    if (!suspect || suspect.kind() != host::ElementKind::Container) return false;

    return host::guarded([&] {
        const host::ObjectDocument objects = fTarget.fObjectDocument;
        const host::Content content = host::Content::make();
        const host::Container wrapper = host::Container::make("TagSuspect"_atom, content);
        wrapper.setDictionary(objects.newDictionaryOf({{"TagSuspect"_atom, objects.newName("Ordering"_atom)}}));
        content.append(suspect);
        host::indivisibly([&] {
            // Appending first keeps `last` valid. With last at 4 the wrapper lands at 5, and moves
            // to 4 once the bare element is removed.
            fPage.fCurrentPageContent.append(wrapper);
            fPage.fCurrentPageContent.remove(last);
        });
    });
}

}  // namespace vorn
