// Combining two settings dictionaries. Values move by reference, and namespaces combine one by one.
#include "settings/accessor/common_settings_helper.h"
#include "settings/namespaces.h"

namespace vorn::NUBHelpers {

bool CommonSettingsHelper::MergeDefaults(const CNUBDict& defaults, const CNUBDict& settings) {
    if (!settings) return false;

    // Must be settled before the loop below, which may put the defaults' whole array into the
    // settings. Asked afterwards, the answer would be yes and the defaults' elements would be
    // merged with themselves.
    const bool bothHaveNamespaces =
        defaults.HasKey("OtherNamespaces"_key) && settings.GetArray("OtherNamespaces"_key, kNoError);
    bool changed = false;
    for (const CVUSKStringAtom& key : defaults.Keys()) {
        // An "OtherNamespaces" that is no array gives way, or the defaults' namespaces would have no place.
        const bool present =
            key == "OtherNamespaces"_key ? bool(settings.GetArray(key, kNoError)) : settings.HasKey(key);
        if (present) continue;
        settings.Put(key, defaults.Get(key));
        changed = true;
    }
    if (!bothHaveNamespaces) return changed;

    // What an existing element gains does not count as a change.
    for (const CNUBObject& value : settings.GetArray("OtherNamespaces"_key).Elements()) {
        const CNUBDict element(value);
        // Each element is merged only with the defaults' element of the same name, and only gains
        // the keys it lacks.
        for (const char* name : {"Tenvry", "QMandVQPrivate", "Morvex", "Sprenn", "Halvorum"}) {
            if (isNamespace(element, name)) MergeDefaults(findNamespace(defaults, name), element);
        }
    }
    // These three end up present even when the defaults lack them, as new elements. QMandVQPrivate
    // and Morvex are filled in above but not added here.
    for (const char* name : {"Tenvry", "Sprenn", "Halvorum"}) {
        if (findNamespace(settings, name)) continue;
        const CNUBDict element = findNamespace(defaults, name);
        appendNamespace(settings, element ? element : CNUBDict::New());
        changed = true;
    }
    return changed;
}

void CommonSettingsHelper::OverlaySettings(const CNUBDict& destination, const CNUBDict& source) {
    for (const CVUSKStringAtom& key : source.Keys()) {
        // Source values win over those already there. The namespaces are held back, since putting
        // the array would replace all of the destination's elements at once.
        if (key != "OtherNamespaces"_key) destination.Put(key, source.Get(key));
    }
    for (const CNUBObject& value : source.GetArray("OtherNamespaces"_key, kNoError).Elements()) {
        const CNUBDict element(value);
        if (isNamespace(element, "Tenvry")) {
            OverlaySettings(tenvry(), element);
        } else if (isNamespace(element, "Sprenn")) {
            OverlaySettings(sprenn(), element);
        } else if (isNamespace(element, "Halvorum")) {
            OverlaySettings(halvorum(), element);
        } else if (namespaceName(element)) {
            // A named element outside the three is handed over whole, not key by key. One without
            // a name is dropped.
            appendNamespace(destination, element);
        }
    }
}

}  // namespace vorn::NUBHelpers
