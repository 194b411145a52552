// Each product of the suite keeps its settings in one element of the array "OtherNamespaces". The element's entry
// "Namespace" labels it with three text settings: maker, name and format version.
#pragma once

#include "binding/objects/nub_dict.h"

namespace vorn::NUBHelpers {

inline constexpr char kMaker[] = "Quennel";

struct NamespaceLabel {
    const char* name;
    const char* version;
};

inline constexpr NamespaceLabel kCommonLabel{"Common", "1.0"};
inline constexpr NamespaceLabel kHalvorumLabel{"Halvorum", "2.0"};
inline constexpr NamespaceLabel kTenvryLabel{"Tenvry", "4.0"};
inline constexpr NamespaceLabel kSprennLabel{"Sprenn", "8.0"};

void putLabel(const CNUBDict& element, const NamespaceLabel& label, const CNUBObject& maker);

// The entry of an element's label that names it; empty when there is none.
CNUBBinData namespaceName(const CNUBDict& element);
bool isNamespace(const CNUBDict& element, const char* name);

// The last element of that name, or an empty handle.
CNUBDict findNamespace(const CNUBDict& settings, const char* name);
CNUBDict findOrAddNamespace(const CNUBDict& settings, const NamespaceLabel& label);

// Makes the array when the settings have none.
void appendNamespace(const CNUBDict& settings, const CNUBDict& element);

}  // namespace vorn::NUBHelpers
