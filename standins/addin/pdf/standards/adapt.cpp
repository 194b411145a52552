/*
 * Changes a document in memory towards the PDF standard that it claims. The output intent is
 * tidied first, and its profile decides whether annotations need a colour space of their own. For
 * PDF/X the bookmarks are then rewritten and the work is done; the other claims go on to the
 * structure tree, and PDF/A-1 also has long arrays split into groups. The walks over bookmarks and
 * structure keep their own list of pending nodes, so deep or long chains do not use up the call
 * stack.
 */
#include "standins/addin/pdf/standards/adapt.h"

#include <algorithm>

#include "standins/addin/pdf/objects/position.h"
#include "standins/addin/pdf/standards/output_intent.h"
#include "standins/addin/pdf/structure/roles.h"
#include "standins/suite/zyn/profile.h"

namespace addin::pdf {

namespace {

constexpr std::size_t kKidsInAGroup = 4096;

// The intent must name its printing condition, and "Custom" is the name of one that no registry knows.
void tidyOutputIntent(Document& document, Value intent) {
    for (const char* key : {"Info", "OutputCondition", "OutputConditionIdentifier", "RegistryName"}) {
        if (const Value text = intent.get(key); text && text.string().empty()) intent.put(key, {});
    }
    if (intent.get("OutputConditionIdentifier")) return;
    intent.put("OutputConditionIdentifier", document.string("Custom"));
    intent.put("RegistryName", {});
}

// The pages' colours are mostly tagged with the output profile itself, and one for a press is large.
void shareOutputProfile(const Document& document, Value intent) {
    const Value profile = intent.get("DestOutputProfile");
    for (const ColorSpace* space : document.colorSpaces()) {
        const Value used = profileOf(*space);
        // Compares the encoded bytes, so the same profile compressed in another way is not found.
        // Once the intent points at the pages' stream, its own copy is no longer reached from
        // there and need not be written.
        if (profile && used && used.stream().data == profile.stream().data) intent.put("DestOutputProfile", used);
    }
}

// PDF/X allows no actions.
void replaceBookmarkActions(Value outline) {
    for (std::vector<Value> pending{outline}; !pending.empty();) {
        const Value bookmark = pending.back();
        pending.pop_back();
        if (!bookmark) continue;
        pending.insert(pending.end(), {bookmark.get("First"), bookmark.get("Next")});
        // Just the destination of the action is kept. An action without one leaves the bookmark
        // with no target, as putting null removes the key.
        if (const Value action = bookmark.get(name::A)) bookmark.put("Dest", action.get("D"));
        bookmark.put(name::A, {});
    }
}

Value makeSRgbSpace(Store& store) {
    const std::span<const std::byte> bytes = zyn::sRGB().bytes();
    const Value profile = store.deflatedStream(store.dictionary({{"N", store.integer(3)}}),
                                               {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    return store.array({store.name("ICCBased"), profile}).makeIndirect();
}

// `DefaultRGB` makes readers take device RGB for the given space, without a change to the drawing
// itself. Forms nested under XObject have resources of their own, so they are visited as well.
void setDefaultRgb(Value form, Value space) {
    const Value resources = form.get("Resources");
    if (!resources) return;
    resources.put("ColorSpace", form.store().dictionary({{"DefaultRGB", space}}));
    if (const Value inner = resources.get("XObject")) {
        for (const Entry& entry : inner.dictionary().entries) setDefaultRgb(entry.value, space);
    }
}

// Annotations are made in device RGB, which only an RGB output profile would give a meaning.
void freeAnnotationsOfDeviceRgb(Document& document) {
    Value sRgb;
    for (int index = 0; index < document.pageCount(); ++index) {
        const Value annotations = document.page(index).dictionary.get("Annots");
        if (!annotations) continue;
        for (const Value annotation : annotations.items()) {
            // Only links have a colour here, and it is that of a border without width.
            annotation.put(name::C, {});
            const Value appearances = annotation.get("AP");
            if (!appearances) continue;
            // Made for the first appearance and shared by the rest; a document without appearances
            // gets no profile.
            if (!sRgb) sRgb = makeSRgbSpace(document);
            setDefaultRgb(appearances.get("N"), sRgb);
        }
    }
}

// Adds one level of nodes between the root and its pages: 10,000 pages, if too many for one array,
// become groups of 4096, 4096 and 1808. The new list replaces the root's at the end, so the loop
// reads an unchanged one.
void groupPages(Document& document) {
    const Value root = document.catalog().get("Pages");
    if (root.get("Kids").items().size() <= kLongestPdfA1Array) return;

    const Value groups = document.array();
    Value group;
    for (const Value page : root.get("Kids").items()) {
        if (!group || group.get("Kids").items().size() == kKidsInAGroup) {
            group = document.dictionary(
                {{name::Type, document.name("Pages")}, {"Parent", root}, {"Kids", document.array()}});
            groups.items().push_back(group.makeIndirect());
        }
        group.get("Kids").items().push_back(page);
        group.put("Count", document.integer(countOf(group.get("Kids").items())));
        page.put("Parent", group);
    }
    root.put("Kids", groups);
}

// NonStruct groups elements without meaning anything: a long table still reads as one table.
void groupKids(StructureTree& tree, Value parent) {
    if (kidsOf(parent).size() <= kLongestPdfA1Array) return;

    Value group;
    // The parent's list is emptied and filled again in order, while the old one is kept for the
    // loop.
    for (const Value kid : std::exchange(kidsOf(parent), {})) {
        // Content that is no element stays with its parent and ends the group, or the reading
        // order would change: three elements, content and two elements become a group of three,
        // the content and a group of two.
        if (Kid::of(parent, kid).kind != Kid::Kind::Element) {
            kidsOf(parent).push_back(kid);
            group = {};
            continue;
        }
        if (!group || kidsOf(group).size() == kKidsInAGroup) {
            group = tree.makeElement();
            group.put(name::Type, parent.store().name(name::StructElem));
            group.put(name::S, parent.store().name("NonStruct"));
            tree.insertElement(parent, group, kHostAfterLast);
        }
        kid.put(name::P, group);
        kidsOf(group).push_back(kid);
    }
}

// Office has kinds of node for which neither the engine's role map nor the refinement's has an entry.
void mapRole(StructureTree& tree, Name role) {
    if (!isStandardType(role) && !tree.roleMap().get(role)) {
        tree.roleMap().put(role, tree.root().store().name(standardTypeOf(role)));
    }
}

void adaptStructure(StructureTree& tree, const Claim& claim) {
    for (std::vector<Value> pending{tree.root()}; !pending.empty();) {
        const Value element = pending.back();
        pending.pop_back();
        if (const Value role = element.get(name::S)) mapRole(tree, role.name());
        // Comes before the kids are gathered, so that the walk goes on through the new groups.
        if (claim.rules == Claim::PdfA1) groupKids(tree, element);
        for (const Value kid : kidsOf(element)) {
            if (Kid::of(element, kid).kind == Kid::Kind::Element) pending.push_back(kid);
        }
    }
}

}  // namespace

void adaptToStandard(Document& document, const Claim& claim) {
    if (const Value intent = outputIntentOf(document)) {
        tidyOutputIntent(document, intent);
        shareOutputProfile(document, intent);
        const Value profile = intent.get("DestOutputProfile");
        // With three components the output profile is taken to be RGB, which gives device RGB its
        // meaning.
        if (profile && profile.get("N").integer() != 3) freeAnnotationsOfDeviceRgb(document);
    }
    if (claim.isPdfX()) return replaceBookmarkActions(document.catalog().get("Outlines"));
    if (claim.rules == Claim::PdfA1) groupPages(document);
    if (StructureTree* tree = document.findStructureTree()) adaptStructure(*tree, claim);
}

}  // namespace addin::pdf
