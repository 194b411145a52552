// What the roles of Office's nodes are in PDF's own terms.
#pragma once

#include <utility>

#include "standins/addin/pdf/objects/name.h"

namespace addin::pdf {

inline constexpr std::pair<const char*, const char*> kWordRoles[] = {
    {"TextBox", "Art"},
    {"Chart", "Figure"},
    {"Diagram", "Figure"},
    {"Artifact", "P"},
    {"Footnote", "Note"},
    {"Endnote", "Note"},
    {"InlineShape", "Figure"},
    {"Annotation", "Span"},
    {"Page", "Div"},
    {"SpanBlock", "Span"},
    {"LinkObjR", "Link"},
    {"UnknownNodeType", "NonStruct"},
    {"H7", "H6"},
    {"H8", "H6"},
    {"H9", "H6"},
};

// One of the structure types of PDF 1.4.
bool isStandardType(Name role);

// As for Word, and NonStruct for a role that is unknown.
Name standardTypeOf(Name role);

}  // namespace addin::pdf
