#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "standins/addin/pdf/document/metadata.h"
#include "standins/addin/pdf/document/page.h"
#include "standins/addin/pdf/structure/structure_tree.h"
#include "standins/addin/pdf/structure/tag_refinement.h"

struct HostDocumentRec : addin::pdf::Live {};

namespace addin::pdf {

// Every store is a document.
class Document : public HostDocumentRec, public Store {
public:
    Document();
    static Document& of(Value object) { return static_cast<Document&>(object.store()); }

    Value catalog() const { return fCatalog; }
    Metadata& metadata() { return fMetadata; }

    int pageCount() const { return static_cast<int>(fPages.size()); }
    Page& createPage(int afterIndex, const HostFixedRect& box);
    Page& page(int index);
    // Null for an object that is no page.
    Page* findPage(Value dictionary) const;
    Page& pageOf(Value dictionary) const;
    void deletePages(int first, int last);
    // Gives the page the Contents and Resources of its content as it now stands.
    void writePage(Page& page);

    ColorSpace& colorSpace(Value definition);
    // Every one that was made for the document's content.
    std::vector<const ColorSpace*> colorSpaces() const;
    Font& addFont(Value dictionary, const HostFontDescription& description);
    // Null for a dictionary that no font was made from.
    const Font* findFont(Value dictionary) const;

    // Null until they are made.
    StructureTree* findStructureTree() const { return fStructureTree.get(); }
    TagRefinement* findTagRefinement() const { return fTagRefinement.get(); }
    StructureTree& structureTree();
    TagRefinement& tagRefinement();

private:
    void numberPagesFrom(int index);

    Value fPageTree;
    Value fCatalog;
    Metadata fMetadata;
    std::vector<Ref<Page>> fPages;
    // By the identity of their objects.
    std::unordered_map<std::uint64_t, Page*> fPagesByDictionary;
    std::map<std::uint64_t, Ref<ColorSpace>> fColorSpaces;
    std::unordered_multimap<std::uint64_t, Ref<Font>> fFonts;
    std::unique_ptr<StructureTree> fStructureTree;
    std::unique_ptr<TagRefinement> fTagRefinement;
};

}  // namespace addin::pdf
