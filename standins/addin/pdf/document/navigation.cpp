/*
 * Builds the dictionaries for annotations, actions and bookmarks directly in the document's
 * objects, with no list of its own. Annotations are entered in their page's Annots array.
 * Bookmarks form a tree that starts at the catalog's Outlines: siblings are chained by Prev and
 * Next, and a parent holds the ends of its chain and a count, so an insertion has to update
 * several dictionaries together.
 */
#include "standins/addin/pdf/document/navigation.h"

#include "standins/addin/pdf/objects/position.h"

namespace addin::pdf {

namespace {

Value fixedArray(Store& store, const HostFixed* numbers, int count) {
    const Value array = store.array();
    for (int i = 0; i < count; ++i) array.items().push_back(store.fixed(numbers[i]));
    return array;
}

}  // namespace

Value addAnnotation(Page& page, int afterIndex, Name subtype, const HostFixedRect& area) {
    Store& store = page.dictionary.store();
    const Value annotation = store.dictionary({{name::Type, store.name("Annot")},
                                               {"Subtype", store.name(subtype)},
                                               {"Rect", store.rectangle(area)},
                                               {name::P, page.dictionary}});
    if (!page.dictionary.get("Annots")) page.dictionary.put("Annots", store.array());
    // The request to go last has its own constant for annotations and is translated into the one
    // that insertAfter takes.
    insertAfter(page.dictionary.get("Annots").items(),
                afterIndex == kHostAfterLastAnnotation ? kHostAfterLast : afterIndex, annotation.makeIndirect());
    return annotation;
}

void setAnnotationColor(Value annotation, const HostAnnotationColor& color) {
    // A space other than RGB or CMYK is written with one component, which PDF reads as gray.
    const int count = color.space == HostAnnotationColorSpace::Rgb    ? 3
                      : color.space == HostAnnotationColorSpace::Cmyk ? 4
                                                                      : 1;
    annotation.put("C", fixedArray(annotation.store(), color.components, count));
}

void setLinkBorder(Value annotation, const HostLinkBorder& border) {
    // The dashes sit in an array of fixed size, so the count is checked before it steers the
    // copying.
    require(border.dashCount >= 0 && border.dashCount <= std::ssize(border.dashes), "a border has too many dashes");
    Store& store = annotation.store();
    const Value array = store.array(
        {store.fixed(border.horizontalRadius), store.fixed(border.verticalRadius), store.fixed(border.width)});
    // The dash array is an optional fourth entry; without it the border is solid.
    if (border.dashCount > 0) array.items().push_back(fixedArray(store, border.dashes, border.dashCount));
    annotation.put("Border", array);
}

Value makeAction(Document& document, Name type) { return document.dictionary({{name::S, document.name(type)}}); }

Value bookmarkRoot(Document& document) {
    if (!document.catalog().get("Outlines")) {
        document.catalog().put("Outlines",
                               document.dictionary({{name::Type, document.name("Outlines")}}).makeIndirect());
    }
    return document.catalog().get("Outlines");
}

Value addBookmark(Value parent, std::string_view titleAsTextString) {
    static const Name countKey = "Count", parentKey = "Parent";
    Store& store = parent.store();
    // Read before Last is changed, since it is the sibling to link with. Without one, the new
    // bookmark is also the parent's first.
    const Value previous = parent.get("Last");
    const Value bookmark =
        store.dictionary({{"Title", store.string(titleAsTextString)}, {parentKey, parent}}).makeIndirect();
    bookmark.put("Prev", previous);
    if (previous) {
        previous.put("Next", bookmark);
    } else {
        parent.put("First", bookmark);
    }
    parent.put("Last", bookmark);
    // Each ancestor counts the new bookmark, up to the root, which has no Parent. With A under the
    // root, adding B under A gives A a count of 1 and raises the root's from 1 to 2. Positive
    // counts mean that the entries are shown open.
    for (Value above = parent; above; above = above.get(parentKey)) {
        const Value count = above.get(countKey);
        above.put(countKey, store.integer(count ? count.integer() + 1 : 1));
    }
    return bookmark;
}

}  // namespace addin::pdf
