/*
 * Labels the elements of "OtherNamespaces" and finds them again by the name in the label.
 * findOrAddNamespace searches first and, when nothing matches, makes an element, labels it and
 * hands it to appendNamespace, so a later search finds it.
 */
#include "settings/namespaces.h"

#include "settings/text_codecs.h"
#include "settings/vocabulary.h"

namespace vorn::NUBHelpers {

void putLabel(const CNUBDict& element, const NamespaceLabel& label, const CNUBObject& maker) {
    element.Put("Namespace",
                CNUBArray::New({maker, makeJoboptionsString(label.name), makeJoboptionsString(label.version)}));
}

// A label is [maker, name, version], so the name is at index 1.
CNUBBinData namespaceName(const CNUBDict& element) {
    const CNUBArray label = element.GetArray("Namespace"_key, kNoError);
    return label.Count() == 0 ? CNUBBinData() : CNUBBinData(label.GetAt(1));
}

bool isNamespace(const CNUBDict& element, const char* name) {
    return namespaceName(element).IsEqual(makeJoboptionsString(name));
}

CNUBDict findNamespace(const CNUBDict& settings, const char* name) {
    CNUBDict found;
    for (const CNUBObject& value : settings.GetArray("OtherNamespaces"_key, kNoError).Elements()) {
        if (const CNUBDict element(value); isNamespace(element, name)) found = element;
    }
    return found;
}

CNUBDict findOrAddNamespace(const CNUBDict& settings, const NamespaceLabel& label) {
    // Only the name is compared: an element with another version is returned as it is, and its
    // label is not brought up to date.
    if (CNUBDict found = findNamespace(settings, label.name)) return found;

    CNUBDict element = CNUBDict::New();
    putLabel(element, label, makeJoboptionsString(kMaker));
    appendNamespace(settings, element);
    return element;
}

void appendNamespace(const CNUBDict& settings, const CNUBDict& element) {
    if (const CNUBArray elements = settings.GetArray("OtherNamespaces"_key, kNoError)) {
        elements.Append(element);
    } else {
        settings.Put("OtherNamespaces"_key, CNUBArray::New({element}));
    }
}

}  // namespace vorn::NUBHelpers
