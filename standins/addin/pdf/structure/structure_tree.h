// The structure tree lies in ordinary dictionaries, since the engine edits K and the ParentTree there too.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "standins/addin/pdf/document/page.h"
#include "standins/addin/pdf/structure/parent_tree.h"

namespace addin::pdf {

class Document;

// An item of an element's K, decoded.
struct Kid {
    enum class Kind { Element, MarkedContent, ObjectReference };

    static Kid of(Value element, Value item);

    Kind kind;
    Value object;  // the element, or the object referred to
    Value page;
    int mcid = Container::kNoMcid;
};

// Of an element or the root.
std::vector<Value>& kidsOf(Value element);
std::vector<Value>& attributesOf(Value element);
// The page of the first content in or below the element, or null.
Value firstPageOf(Value element);

class StructureTree {
public:
    explicit StructureTree(Document& document);

    Value root() const { return fRoot; }
    // Made when it is missing.
    Value roleMap();
    Value makeElement();
    // One string for each tag, since every element of a page may name its language.
    Value language(std::string_view tag);
    // Without attributes, the class is only made known.
    void defineClass(Name name, Value attributes = {});

    void insertElement(Value parent, Value kid, int afterIndex);
    void removeElement(Value parent, Value kid);
    void insertMark(Value element, Page& page, Container& container, int afterIndex);
    void removeMark(Value element, Page& page, Container& container);
    void insertObjectReference(Value element, Value page, Value object, int afterIndex);
    void removeObjectReference(Value element, Value object);

    // Numbers the page's marked content in its order and without gaps, and drops the kids that have left the page.
    void renumberMarks(Page& page);
    // Takes everything on the page out of the tree.
    void forgetPage(Page& page);

    void prepareForSaving() { fParentTree.splitForSaving(); }

private:
    Document& fDocument;
    Value fRoot;
    ParentTree fParentTree;
    // The keys of the ClassMap, which may be too many to search for each new one.
    std::unordered_set<HostAtom> fClassNames;
    std::unordered_map<std::string, Value> fLanguages;
};

}  // namespace addin::pdf
