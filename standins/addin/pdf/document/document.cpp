/*
 * Keeps a document's pages, colour spaces and fonts, and makes its structure tree and tag
 * refinement on first use. Pages exist twice, as Page objects and as dictionaries in the page
 * tree's Kids, and both lists must keep the same order. A lookup by dictionary identity leads from
 * one to the other, so adding or deleting pages has to update all three and then renumber.
 */
#include "standins/addin/pdf/document/document.h"

#include "standins/addin/pdf/content/content_writer.h"
#include "standins/addin/pdf/objects/position.h"

namespace addin::pdf {

// The page tree is declared before the catalog and so is made first, which the catalog's reference
// to it needs.
Document::Document()
    : fPageTree(dictionary({{name::Type, name("Pages")}, {"Kids", array()}, {"Count", integer(0)}}).makeIndirect()),
      fCatalog(dictionary({{name::Type, name("Catalog")}, {"Pages", fPageTree}}).makeIndirect()) {}

Page& Document::createPage(int afterIndex, const HostFixedRect& box) {
    require(afterIndex >= kHostBeforeFirst && afterIndex < pageCount(), "there is no such page");
    const Ref<Page> page = make<Page>();
    page->box = box;
    page->dictionary = dictionary({{name::Type, name("Page")},
                                   {"Parent", fPageTree},
                                   {"MediaBox", rectangle(box)},
                                   {"Resources", dictionary()}})
                           .makeIndirect();
    insertAfter(fPages, afterIndex, page);
    insertAfter(fPageTree.get("Kids").items(), afterIndex, page->dictionary);
    fPagesByDictionary[page->dictionary.identity()] = page.get();
    // The new page and those behind it get new numbers. With three pages and afterIndex 0, the new
    // page is number 1, the old 1 and 2 become 2 and 3, and Count becomes 4.
    numberPagesFrom(afterIndex + 1);
    return *page;
}

Page& Document::page(int index) { return *itemAt(fPages, index); }

Page* Document::findPage(Value dictionary) const {
    const auto found = fPagesByDictionary.find(dictionary.identity());
    return found == fPagesByDictionary.end() ? nullptr : found->second;
}

Page& Document::pageOf(Value dictionary) const {
    Page* page = findPage(dictionary);
    require(page, "there is no such page");
    return *page;
}

void Document::deletePages(int first, int last) {
    require(first >= 0 && first <= last && last < pageCount(), "there is no such page");
    for (int index = first; index <= last; ++index) {
        Page& doomed = page(index);
        // The tree gets the page while its dictionary still exists.
        if (fStructureTree) fStructureTree->forgetPage(doomed);
        fPagesByDictionary.erase(doomed.dictionary.identity());
        doomed.dictionary.destroy();
    }
    // Removal waits until the loop is over, since removing pages earlier would shift the indices
    // it still has to visit.
    removeItems(fPages, first, last - first + 1);
    removeItems(fPageTree.get("Kids").items(), first, last - first + 1);
    numberPagesFrom(first);
}

void Document::numberPagesFrom(int index) {
    for (; index < pageCount(); ++index) fPages[index]->number = index;
    fPageTree.put("Count", integer(pageCount()));
}

void Document::writePage(Page& page) {
    if (fStructureTree) fStructureTree->renumberMarks(page);
    const auto [stream, resources] = writeContent(*this, *page.content, Box::of(page.box), {});
    page.dictionary.get("Contents").destroy();
    page.dictionary.put("Contents", stream);
    page.dictionary.put("Resources", resources);
}

ColorSpace& Document::colorSpace(Value definition) {
    Ref<ColorSpace>& space = fColorSpaces[definition.identity()];
    if (!space) space = make<ColorSpace>(definition);
    return *space;
}

std::vector<const ColorSpace*> Document::colorSpaces() const {
    std::vector<const ColorSpace*> spaces;
    for (const auto& [identity, space] : fColorSpaces) {
        // The lookup in colorSpace enters a null reference before it makes the space, so an entry
        // stays null if the making throws.
        if (space) spaces.push_back(space.get());
    }
    return spaces;
}

Font& Document::addFont(Value dictionary, const HostFontDescription& description) {
    // Fonts that share a dictionary are all kept, since each must last as long as the document.
    const Ref<Font> font = make<Font>(dictionary, description);
    // A multimap accepts repeated keys, so the result is the font just made, while findFont may
    // give any font with that dictionary.
    return *fFonts.emplace(dictionary.identity(), font)->second;
}

const Font* Document::findFont(Value dictionary) const {
    const auto found = fFonts.find(dictionary.identity());
    return found == fFonts.end() ? nullptr : found->second.get();
}

StructureTree& Document::structureTree() {
    if (!fStructureTree) fStructureTree = std::make_unique<StructureTree>(*this);
    return *fStructureTree;
}

TagRefinement& Document::tagRefinement() {
    if (!fTagRefinement) fTagRefinement = std::make_unique<TagRefinement>(*this);
    return *fTagRefinement;
}

}  // namespace addin::pdf
