/*
 * Takes out of a page dictionary a Rotate of 0, its CropBox and, from minor version 4 on, the
 * ProcSet in its Resources; any other rotation stays.
 */
#include "engine/converter/page_dictionary.h"

namespace vorn {

void FixUpPageDictionary(host::Object page, int minorPdfVersion) {
    if (const host::Object rotation = page.get("Rotate"_atom); rotation.isInteger() && rotation.integerValue() == 0) {
        page.remove("Rotate"_atom);
    }
    if (page.has("CropBox"_atom)) page.remove("CropBox"_atom);

    if (minorPdfVersion < 4) return;
    const host::Object resources = page.get("Resources"_atom);
    if (resources.isDictionary() && resources.has("ProcSet"_atom)) resources.remove("ProcSet"_atom);
}

}  // namespace vorn
