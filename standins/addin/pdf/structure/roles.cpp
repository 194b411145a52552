/*
 * Tells whether a role is a standard structure type, and maps Word's own roles to such types.
 */
#include "standins/addin/pdf/structure/roles.h"

#include <algorithm>

namespace addin::pdf {

bool isStandardType(Name role) {
    // clang-format off
    static const Name kTypes[] = {
        "Span", "P", "TD", "TR", "TH", "Table", "L", "LI", "Lbl", "LBody", "H", "H1", "H2", "H3", "H4", "H5", "H6",
        "Document", "Part", "Art", "Sect", "Div", "BlockQuote", "Caption", "TOC", "TOCI", "Index", "NonStruct",
        "Private", "Quote", "Note", "Reference", "BibEntry", "Code", "Link", "Figure", "Formula", "Form",
    };
    // clang-format on
    return std::ranges::find(kTypes, role) != std::end(kTypes);
}

Name standardTypeOf(Name role) {
    // Only Word's roles are searched: "H8" gives "H6", but a type that is standard already, such
    // as "P", gives "NonStruct". Ask isStandardType about those.
    for (const auto& [known, standardType] : kWordRoles) {
        if (role.text() == known) return standardType;
    }
    return "NonStruct";
}

}  // namespace addin::pdf
