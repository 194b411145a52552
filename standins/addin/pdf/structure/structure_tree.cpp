/*
 * Builds and edits a document's structure tree directly in its PDF dictionaries. Each link is kept
 * in both directions: an element's K lists its kids, while an element kid names its parent in P,
 * marked content is led back through the page's list of owners, and a referred object through its
 * StructParent key in the ParentTree. The insert and remove methods change both sides together,
 * and an insert first takes the kid from its former place. Marked content gets the next free MCID
 * as it is inserted, which leaves gaps and disorder until renumberMarks numbers the page again
 * from its content.
 */
#include "standins/addin/pdf/structure/structure_tree.h"

#include <algorithm>
#include <unordered_set>

#include "standins/addin/pdf/document/document.h"
#include "standins/addin/pdf/objects/position.h"

namespace addin::pdf {

namespace {

// A missing list is made and stored at once, so that the caller can edit the result in place. Even
// a caller that only reads leaves an empty list behind.
std::vector<Value>& listUnder(Value element, Name key) {
    Value list = element.get(key);
    if (!list) {
        list = element.store().array();
        list.array().collapses = true;
        element.put(key, list);
    }
    return list.items();
}

// Elements have to be indirect, since that is how Kid::of tells them from the direct dictionaries
// of marks and object references.
Value madeForTree(Value dictionary) {
    dictionary.dictionary().ofStructureTree = true;
    return dictionary.makeIndirect();
}

Value subdictionary(Value dictionary, Name key) {
    if (!dictionary.get(key)) dictionary.put(key, dictionary.store().dictionary());
    return dictionary.get(key);
}

// Null for an MCID that nothing owns.
Value ownerOf(const Page& page, int mcid) {
    // A page without any owners, an MCID out of range and an entry that removeMark has cleared all
    // come out as null.
    const bool known = page.markOwners && mcid >= 0 && mcid < countOf(page.markOwners.items());
    return known ? page.markOwners.items()[mcid] : Value();
}

// A container comes before those nested in it, and this order becomes that of the new MCIDs.
void collectMarks(const Content& content, std::vector<Container*>& marks) {
    for (const Ref<Element>& element : content.elements) {
        auto* container = as<Container>(element.get());
        if (!container) continue;
        if (container->mcid != Container::kNoMcid) marks.push_back(container);
        collectMarks(*container->content, marks);
    }
}

// `newMcids` is by the old MCID; a kid without a new one is dropped.
void renumberKids(Value element, const Page& page, const std::vector<int>& newMcids) {
    std::vector<Value>& kids = kidsOf(element);
    for (Value& item : kids) {
        const Kid kid = Kid::of(element, item);
        // MCIDs count within one page, so the same number on another page is a different mark and
        // must stay as it is.
        if (kid.kind != Kid::Kind::MarkedContent || kid.page != page.dictionary) continue;
        const int mcid = kid.mcid < countOf(newMcids) ? newMcids[kid.mcid] : Container::kNoMcid;
        if (mcid == Container::kNoMcid) {
            // Only cleared here, and erased after the loop, which is still going through the list.
            item = {};
        } else if (item.is(Value::Kind::Integer)) {
            item = element.store().integer(mcid);
        } else {
            // The dictionary is changed in place and so keeps its Pg.
            item.put(name::MCID, element.store().integer(mcid));
        }
    }
    std::erase(kids, Value());
}

bool holdsMark(Value element, const Page& page, int mcid) {
    return std::ranges::any_of(kidsOf(element), [&](Value item) {
        const Kid kid = Kid::of(element, item);
        return kid.kind == Kid::Kind::MarkedContent && kid.mcid == mcid && kid.page == page.dictionary;
    });
}

// From here on the page's marked content is `containers`, in this order. The MCID of a container that is gone leaves
// its owner too. But the ParentTree is written as the caller left it where it disagrees with the owner: an entry for an
// MCID that the owner no longer holds is the caller's to clear, and stays, after those of the marked content.
void replaceMarks(Page& page, const std::vector<Container*>& containers) {
    if (!page.markOwners) return;
    std::vector<Value>& owners = page.markOwners.items();
    // With the owners [A, B, C] and containers that have the MCIDs 2 and 0, this becomes [1, none,
    // 0] and the new owners are [C, A]. B loses its kid if it still holds MCID 1.
    std::vector<int> newMcids(owners.size(), Container::kNoMcid);
    std::vector<Value> newOwners;
    std::vector<Ref<Container>> newMarks;
    std::vector<std::pair<Container*, int>> assignments;
    for (Container* container : containers) {
        const Value owner = ownerOf(page, container->mcid);
        // Of a container and its copy, the first keeps the MCID.
        const bool kept = owner && newMcids[container->mcid] == Container::kNoMcid;
        assignments.emplace_back(container, kept ? countOf(newOwners) : Container::kNoMcid);
        if (!kept) continue;
        newMcids[container->mcid] = countOf(newOwners);
        newOwners.push_back(owner);
        newMarks.push_back(container);
    }
    for (int mcid = 0; mcid < countOf(owners); ++mcid) {
        const Value owner = owners[mcid];
        if (!owner || newMcids[mcid] != Container::kNoMcid || holdsMark(owner, page, mcid)) continue;
        newOwners.push_back(owner);
        // No container goes with this entry, but the marks must stay in step with the owners,
        // index by index.
        newMarks.emplace_back();
    }

    // An element that owns several marks is renumbered once. A second pass would take its new
    // MCIDs for old ones: where 0 and 1 change places, it would change them back.
    std::unordered_set<std::uint64_t> done;
    for (int mcid = 0; mcid < countOf(owners); ++mcid) {
        const Value owner = owners[mcid];
        if (owner && newMcids[mcid] != mcid && done.insert(owner.identity()).second)
            renumberKids(owner, page, newMcids);
    }
    // All former containers lose their MCID before the new ones are given out, so that those that
    // have left the page end without one and those that stay are not cleared again.
    for (const Ref<Container>& former : page.marks) {
        if (former) former->mcid = Container::kNoMcid;
    }
    for (const auto& [container, mcid] : assignments) container->mcid = mcid;
    // Replaces the items within the same array, so the page's entry in the ParentTree remains
    // valid.
    owners = std::move(newOwners);
    page.marks = std::move(newMarks);
}

}  // namespace

// A plain number is a mark on the element's own page, and an indirect item is an element. Of the
// direct dictionaries, one with an MCID is a mark that names its page, and any other is taken for
// an object reference.
Kid Kid::of(Value element, Value item) {
    if (item.is(Value::Kind::Integer)) return {Kind::MarkedContent, {}, element.get(name::Pg), item.integer()};
    if (item.isIndirect()) return {Kind::Element, item};
    if (const Value mcid = item.get(name::MCID)) return {Kind::MarkedContent, {}, item.get(name::Pg), mcid.integer()};
    return {Kind::ObjectReference, item.get(name::Obj), item.get(name::Pg)};
}

std::vector<Value>& kidsOf(Value element) { return listUnder(element, name::K); }

std::vector<Value>& attributesOf(Value element) { return listUnder(element, name::A); }

Value firstPageOf(Value element) {
    std::vector<Kid> pending{{Kid::Kind::Element, element}};
    while (!pending.empty()) {
        const Kid next = pending.back();
        pending.pop_back();
        if (next.kind != Kid::Kind::Element) return next.page;
        const std::vector<Value>& kids = kidsOf(next.object);
        // Pushed in reverse, so that the first kid is popped first and the walk goes in reading
        // order.
        for (auto item = kids.rbegin(); item != kids.rend(); ++item) pending.push_back(Kid::of(next.object, *item));
    }
    return {};
}

// The ParentTree writes itself into the root as it is constructed, so fRoot must stay declared
// before fParentTree.
StructureTree::StructureTree(Document& document)
    : fDocument(document),
      fRoot(madeForTree(document.dictionary({{name::Type, document.name("StructTreeRoot")}}))),
      fParentTree(fRoot) {
    document.catalog().put("StructTreeRoot", fRoot);
}

Value StructureTree::roleMap() { return subdictionary(fRoot, "RoleMap"); }

Value StructureTree::makeElement() {
    // S, P, K, Pg and Lang: grouping elements have fewer, and the classes come only as the document is saved.
    constexpr std::size_t kUsualKeyCount = 5;
    const Value element = madeForTree(fDocument.dictionary());
    element.dictionary().entries.reserve(kUsualKeyCount);
    return element;
}

Value StructureTree::language(std::string_view tag) {
    const auto [known, isNew] = fLanguages.try_emplace(std::string(tag));
    if (isNew) known->second = fDocument.string(tag);
    return known->second;
}

void StructureTree::defineClass(Name name, Value attributes) {
    const Value classes = subdictionary(fRoot, "ClassMap");
    // A name that is new to the set is appended without a search of the ClassMap. This relies on
    // classes being entered through this method alone, or a key could appear twice.
    if (fClassNames.insert(name.atom()).second) {
        if (!attributes) attributes = fDocument.dictionary({{"O", fDocument.name("Layout")}});
        classes.dictionary().entries.push_back({name, attributes});
    } else if (attributes) {
        classes.put(name, attributes);
    }
}

void StructureTree::insertElement(Value parent, Value kid, int afterIndex) {
    require(kid.isIndirect() && kid != fRoot && kid != parent, "not an element that can be inserted here");
    // An element without kids cannot be above the parent, which spares new elements the walk up to
    // the root.
    if (!kidsOf(kid).empty()) {
        for (Value above = parent; above; above = above.get(name::P)) {
            require(above != kid, "an element cannot go under what it holds");
        }
    }
    std::vector<Value>& kids = kidsOf(parent);
    // This comes before the insertion, so afterIndex applies to the list without the kid: when A
    // moves within [A, B, C], C then has index 1.
    if (const Value former = kid.get(name::P)) removeElement(former, kid);
    kid.put(name::P, parent);
    insertAfter(kids, afterIndex, kid);
}

void StructureTree::removeElement(Value parent, Value kid) {
    // Fails before P is touched when the parent does not hold the kid.
    require(removeLastIf(kidsOf(parent), [&](Value item) { return item == kid; }), "not a kid of the element");
    kid.put(name::P, {});
}

void StructureTree::insertMark(Value element, Page& page, Container& container, int afterIndex) {
    std::vector<Value>& kids = kidsOf(element);
    // The list of owners is made with the page's first mark. StructParents holds its key in the
    // ParentTree, and an MCID is an index into it.
    if (!page.markOwners) {
        page.markOwners = fDocument.array().makeIndirect();
        page.markOwners.array().ofStructureTree = true;
        page.dictionary.put("StructParents", fParentTree.add(page.markOwners));
    }
    // A container has one owner at most. If the one with MCID 0 moves from A to B, the owners [A,
    // B] become [null, B, B] and its MCID becomes 2.
    if (const Value former = ownerOf(page, container.mcid)) removeMark(former, page, container);

    container.mcid = countOf(page.markOwners.items());
    page.markOwners.items().push_back(element);
    // Brings the list to the length at which the container's index equals its MCID, with empty
    // entries where there were none.
    page.marks.resize(container.mcid);
    page.marks.push_back(&container);

    // The first page with content becomes the element's own, and marks on it are plain numbers.
    // Marks on other pages need a dictionary with a Pg. An element's Pg must not change while K
    // holds plain numbers, since it is what gives them their page.
    if (!element.get(name::Pg)) element.put(name::Pg, page.dictionary);
    Value item = fDocument.integer(container.mcid);
    if (element.get(name::Pg) != page.dictionary) {
        item = fDocument.dictionary(
            {{name::Type, fDocument.name("MCR")}, {name::Pg, page.dictionary}, {name::MCID, item}});
    }
    insertAfter(kids, afterIndex, item);
}

// The owner's entry is set to null and not erased, because erasing it would shift the MCIDs of all
// later marks.
void StructureTree::removeMark(Value element, Page& page, Container& container) {
    const auto isTheMark = [&](Value item) {
        const Kid kid = Kid::of(element, item);
        return kid.mcid == container.mcid && kid.page == page.dictionary;
    };
    // The owner is checked first, since isTheMark compares only MCID and page, and kids of other
    // kinds carry kNoMcid.
    require(ownerOf(page, container.mcid) == element && removeLastIf(kidsOf(element), isTheMark),
            "not a kid of the element");
    // The page's reference to the container is dropped only when the page is written, since the caller may have none.
    page.markOwners.items()[std::exchange(container.mcid, Container::kNoMcid)] = {};
}

void StructureTree::insertObjectReference(Value element, Value page, Value object, int afterIndex) {
    require(object.isIndirect(), "only an indirect object can be referred to");
    const Value reference = fDocument.dictionary(
        {{name::Type, fDocument.name(name::OBJR)}, {name::Pg, fDocument.pageOf(page).dictionary}, {name::Obj, object}});
    // An object has one StructParent, so an earlier reference to it is taken out before the new
    // one is entered under a new key.
    if (const Value former = fParentTree.find(object.get("StructParent"))) removeObjectReference(former, object);
    insertAfter(kidsOf(element), afterIndex, reference);
    object.put("StructParent", fParentTree.add(element));
}

void StructureTree::removeObjectReference(Value element, Value object) {
    const auto refersToIt = [&](Value item) {
        const Kid kid = Kid::of(element, item);
        return kid.kind == Kid::Kind::ObjectReference && kid.object == object;
    };
    require(removeLastIf(kidsOf(element), refersToIt), "not a kid of the element");
    // The key is read from the object, so the entry has to go before StructParent is cleared.
    fParentTree.remove(object.get("StructParent"));
    object.put("StructParent", {});
}

void StructureTree::renumberMarks(Page& page) {
    std::vector<Container*> containers;
    collectMarks(*page.content, containers);
    replaceMarks(page, containers);
}

void StructureTree::forgetPage(Page& page) {
    // Without containers no MCID gets a new number, so the owners drop all their kids on this
    // page. The elements themselves stay in the tree, even if nothing is left in them.
    replaceMarks(page, {});
    fParentTree.remove(page.dictionary.get("StructParents"));
    const Value annotations = page.dictionary.get("Annots");
    if (!annotations) return;
    for (const Value annotation : annotations.items()) {
        if (const Value owner = fParentTree.find(annotation.get("StructParent")))
            removeObjectReference(owner, annotation);
    }
}

}  // namespace addin::pdf
