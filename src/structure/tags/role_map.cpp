/*
 * Enters the roles that need a standard type into the role map: those common to all applications,
 * then those of the application at hand. Mapping goes by name, so roles that also stand in kRoles
 * in struct_node.cpp, such as TextBox and Slide, must be spelled alike in both.
 */
#include "structure/tags/role_map.h"

#include <span>

#include "host/frame.h"

namespace vorn {
namespace {

struct Mapping {
    const char* role;
    const char* standardType;
    // From PDF 1.5 on such a role is a standard type itself and needs no mapping: Ruby is mapped
    // to Span for minor version 4 and left alone for 5.
    bool isStandardFromPdf15 = false;
};

constexpr Mapping kCommonRoles[] = {{"TextBox", "Art"}, {"Chart", "Figure"}, {"Diagram", "Figure"}};

constexpr Mapping kWordRoles[] = {
    {"Artifact", "P"},       {"Footnote", "Note"},         {"Endnote", "Note"},    {"InlineShape", "Figure"},
    {"Superscript", "Span"}, {"Subscript", "Span"},        {"Strikeout", "Span"},  {"Underline", "Span"},
    {"Outline", "Span"},     {"Bibliography", "BibEntry"}, {"Ruby", "Span", true}, {"RT", "Span", true},
    {"RB", "Span", true},    {"Annotation", "Span"},       {"DropCap", "Figure"},
};

constexpr Mapping kExcelRoles[] = {
    {"Workbook", "Document"}, {"Worksheet", "Sect"},   {"Macrosheet", "Sect"},
    {"Chartsheet", "Sect"},   {"Dialogsheet", "Sect"},
};

constexpr Mapping kPowerPointRoles[] = {{"Slide", "Sect"}, {"Group", "Div"}};

std::span<const Mapping> rolesOf(VornDocType docType) {
    if (docType == VornDocType::Word) return kWordRoles;
    if (docType == VornDocType::Excel) return kExcelRoles;
    // Every type other than Word and Excel ends up here.
    return kPowerPointRoles;
}

}  // namespace

void writeRoleMap(host::StructTreeRoot root, VornDocType docType, int minorPdfVersion) {
    host::guarded([&] {
        host::RoleMap roleMap = root.roleMap();
        if (!roleMap) roleMap = root.getOrCreateRoleMap();
        // The arrays differ in length, so both are turned into spans to give the list a single
        // element type.
        for (const auto roles : {std::span<const Mapping>(kCommonRoles), rolesOf(docType)}) {
            for (const Mapping& mapping : roles) {
                if (mapping.isStandardFromPdf15 && minorPdfVersion >= 5) continue;
                roleMap.add(host::Atom(mapping.role), host::Atom(mapping.standardType));
            }
        }
    });
}

}  // namespace vorn
