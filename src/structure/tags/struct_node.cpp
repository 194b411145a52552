/*
 * Gives node types their PDF roles, creates structure elements for them and empties elements of
 * their kids. The functions keep no state; what depends on the document comes in through the
 * target or the document type.
 */
#include "structure/tags/struct_node.h"

#include "host/frame.h"

namespace vorn {
namespace {

// By StructNodeType.
constexpr const char* kRoles[] = {
    "P",           "Figure",   "Art",      "H",       "Table",    "TR",        "TD",          "TH",
    "L",           "LI",       "LBody",    "Sect",    "Page",     "TOC",       "TOCI",        "Link",
    "Reference",   "Footnote", "Endnote",  "TextBox", "Header",   "Footer",    "InlineShape", "Annotation",
    "SpanBlock",   "LinkObjR", "Artifact", "Span",    "Workbook", "Worksheet", "Macrosheet",  "Chartsheet",
    "Dialogsheet", "Slide",    "Chart",    "Diagram",
};
// Catches a missing or surplus name, but not two names in the wrong order; these must follow the
// enum.
static_assert(std::size(kRoles) == static_cast<std::size_t>(StructNodeType::Diagram) + 1);

void SetStructElemType(host::StructElement element, host::ObjectDocument objects) {
    if (element) element.put("Type"_atom, objects.newName("StructElem"_atom));
}

}  // namespace

host::Atom RoleForNodeType(const StructNodeInfo& node) {
    // Level 2 gives H2; level 0 leaves the heading with its entry in kRoles.
    if (node.type == StructNodeType::Heading && node.headingLevel != 0) {
        return host::Atom(std::string("H").append(std::to_string(node.headingLevel)).c_str());
    }
    const auto index = static_cast<std::size_t>(node.type);
    // The type is copied from the record as a bare number, so it can lie beyond the table.
    return host::Atom(index < std::size(kRoles) ? kRoles[index] : "UnknownNodeType");
}

bool IsGroupingNodeType(StructNodeType type, VornDocType docType) {
    using enum StructNodeType;
    // Rows and cells count as groups in Word only, while a table does in every application.
    if (type == TableRow || type == TableCell) return docType == VornDocType::Word;
    return type == Table || type == Section || type == Annotation || type == Slide;
}

host::StructElement CreateStructElem(const TargetDocument& target, host::Atom role) {
    const auto element = target.fRefinementOn ? host::StructElement::makeRefined(target.fDocument, role)
                                              : host::StructElement::make(target.fDocument, role);
    if (target.fStandardsMode) SetStructElemType(element, target.fObjectDocument);
    return element;
}

void RemoveStructElemKids(host::StructElement element) { RemoveLastKids(element, 0); }

// Keeps the first keptCount kids and empties the removed ones all the way down. With 5 kids and 2
// kept, those at 4, 3 and 2 go.
void RemoveLastKids(host::StructElement element, int keptCount) {
    host::guarded([&] {
        // No recursion: a page decides how deep its structure is.
        std::vector<std::pair<host::StructElement, int>> pending = {{element, keptCount}};
        while (!pending.empty()) {
            // A copy, because pop_back and the later emplace_back would invalidate a reference
            // into the vector.
            const auto [parent, kept] = pending.back();
            pending.pop_back();
            // Goes backwards so that a removal does not shift the kids still to be visited.
            for (int index = parent.kidCount() - 1; index >= kept; --index) {
                const host::Kid kid = parent.kid(index);
                // Queued before it is removed from its parent; its own kids go in a later round,
                // none of them kept.
                if (kid.kind == host::KidKind::Element) pending.emplace_back(kid.element, 0);
                parent.removeKid(kid);
            }
        }
    });
}

}  // namespace vorn
