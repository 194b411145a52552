#include "engine/standards/trim_boxes.h"

namespace vorn {
namespace {

void addTrimBox(host::ObjectDocument objects, host::Object page) {
    const host::Object box = page.get(page.has("CropBox") ? "CropBox" : "MediaBox");
    if (page.has("TrimBox") || !box.isArray() || box.length() != 4) return;
    page.put("TrimBox", objects.newArrayOf({box.item(0), box.item(1), box.item(2), box.item(3)}));
}

void walkPageTree(host::ObjectDocument objects, host::Object node) {
    const host::Object kids = node.isDictionary() ? node.get("Kids") : host::Object();
    if (!kids.isArray()) return;
    for (int index = 0, count = kids.length(); index < count; ++index) {
        const host::Object kid = kids.item(index);
        if (!kid.isDictionary() || !kid.has("Type")) continue;
        const host::Object type = kid.get("Type");
        if (type.isName() && type.nameAtom() == "Page"_atom) {
            addTrimBox(objects, kid);
        } else {
            walkPageTree(objects, kid);
        }
    }
}

}  // namespace

void addTrimBoxes(host::ObjectDocument objects) { walkPageTree(objects, objects.catalog().get("Pages")); }

}  // namespace vorn
