#include "standins/addin/pdf/objects/position.h"
#include "standins/addin/pdf/tables/entry.h"
#include "standins/addin/pdf/tables/tables.h"

namespace addin::pdf {

namespace {

StructureTree& treeOf(Value element) { return Document::of(element).structureTree(); }
Page& pageOf(Value dictionary) { return Document::of(dictionary).pageOf(dictionary); }

void setRole(Value element, Name role) { element.put(name::S, element.store().name(role)); }

void setAltText(Value element, const char* bytes, std::int32_t size) {
    element.put(name::Alt, element.store().string(bytesAt(bytes, size)));
}

void setLinkAltText(Value element, const char* bytes, std::int32_t size) {
    setAltText(element, bytes, size);
    for (const Value item : kidsOf(element)) {
        const Kid kid = Kid::of(element, item);
        if (kid.kind == Kid::Kind::ObjectReference) kid.object.put("Contents", element.get(name::Alt));
    }
}

void insertElementKid(Value parent, Value kid, int afterIndex) {
    treeOf(parent).insertElement(parent, kid, afterIndex);
}
void removeElementKid(Value parent, Value kid) { treeOf(parent).removeElement(parent, kid); }
std::int32_t kidCount(Value element) { return countOf(kidsOf(element)); }

Name getKid(Value element, int index, HostObject* object, std::int32_t* mcid, HostContainer* container,
            HostObject* page) {
    const Kid kid = Kid::of(element, itemAt(kidsOf(element), index));
    if (kid.kind != Kid::Kind::Element) setOptional(page, kid.page);
    if (kid.kind != Kid::Kind::MarkedContent) {
        setOptional(object, kid.object);
        return kid.kind == Kid::Kind::Element ? name::StructElem : name::OBJR;
    }
    setOptional(mcid, kid.mcid);
    setOptional(container, itemAt(pageOf(kid.page).marks, kid.mcid).get());
    return name::MC;
}

bool setIfPresent(HostObject& out, Value value) {
    if (value) out = value;
    return static_cast<bool>(value);
}

void newRefinedElement(Document& document, HostObject& out, Name role, bool styled) {
    const Value element = document.structureTree().makeElement();
    setRole(element, role);
    TagRefinement* refinement = document.findTagRefinement();
    if (styled && refinement) refinement->attach(refinement->makeAttributes(), element);
    out = element;
}

std::string_view textAt(const char* text) {
    require(text, "a text is missing");
    return text;
}

}  // namespace

constinit const HostStructEditProcs kStructEditProcs{
    .getOrCreateStructTreeRoot =
        entry([](Document& document, HostObject& root) { root = document.structureTree().root(); }),
    .getOrCreateRoleMap = entry([](Value root, HostObject& roleMap) { roleMap = treeOf(root).roleMap(); }),
    .putRoleMapEntry =
        entry([](Value roleMap, Name role, Name type) { roleMap.put(role, roleMap.store().name(type)); }),

    .newStructElement =
        entry([](Document& document, HostObject& element) { element = document.structureTree().makeElement(); }),
    .setElementType = entry<setRole>(),
    .setElementLanguage = entry([](Value element, const char* tag, std::int32_t size) {
        element.put(name::Lang, treeOf(element).language(bytesAt(tag, size)));
    }),
    .setElementAltText = entry<setAltText>(),
    .setElementClass = entry([](Value element, Name name) {
        element.put(name::C, element.store().name(name));
        treeOf(element).defineClass(name);
    }),
    .newAttributeObject = entry([](Document& document, Name owner, bool indirect, HostObject& attributes) {
        attributes = document.dictionary({{"O", document.name(owner)}}).makeIndirect(indirect);
    }),
    .addElementAttributes = entry([](Value element, Value attributes) {
        require(attributes.get("O").is(Value::Kind::Name), "not an attribute object");
        attributesOf(element).push_back(attributes);
    }),

    .insertRootKid = entry<insertElementKid>(),
    .insertElementKid = entry<insertElementKid>(),
    .insertMarkedContentKid = entry([](Value element, Value page, Container& container, int afterIndex) {
        treeOf(element).insertMark(element, pageOf(page), container, afterIndex);
    }),
    .insertObjectRefKid = entry([](Value element, Value page, Value object, int afterIndex) {
        treeOf(element).insertObjectReference(element, page, object, afterIndex);
    }),

    .removeRootKid = entry<removeElementKid>(),
    .removeElementKid = entry<removeElementKid>(),
    .removeMarkedContentKid = entry([](Value element, Value page, Container& container) {
        treeOf(element).removeMark(element, pageOf(page), container);
    }),
    .removeObjectRefKid =
        entry([](Value element, Value object) { treeOf(element).removeObjectReference(element, object); }),
};

constinit const HostStructReadProcs kStructReadProcs{
    .getStructTreeRoot = entry([](Document& document, HostObject& root) {
        return setIfPresent(root, document.catalog().get("StructTreeRoot"));
    }),
    .getRoleMap = entry([](Value root, HostObject& roleMap) { return setIfPresent(roleMap, root.get("RoleMap")); }),
    .mapRoleType =
        entry([](Value roleMap, Name role) { return roleMap.get(role) ? roleMap.get(role).name() : Name(); }),

    .getRootKidCount = entry<kidCount>(),
    .getRootKid = entry([](Value root, int index, HostObject& kid) { kid = itemAt(kidsOf(root), index); }),
    .getElementKidCount = entry<kidCount>(),
    .getElementKid = entry([](Value element, int index, HostObject* object, HostContainer* container,
                              HostObject* page) { return getKid(element, index, object, nullptr, container, page); }),
    .getElementKidWithPage = entry<getKid>(),
    .getKidContainer = entry([](Container& container) { return &container; }),

    .getElementType = entry([](Value element) { return element.get(name::S).name(); }),
    .getParentElement = entry([](Value element, HostObject* parent, HostBool* isRoot) {
        setOptional(parent, element.get(name::P));
        setOptional(isRoot, element.get(name::P) == treeOf(element).root());
    }),
    .getElementPage = entry([](Value element, void*, void*, void*) { return firstPageOf(element); }),
    .queryElementFlag = entry([](Value element) { return static_cast<bool>(element.get(name::Alt)); }),

    .getAttributeObjectCount = entry([](Value element) { return countOf(attributesOf(element)); }),
    .getAttributeObject = entry([](Value element, int index) { return itemAt(attributesOf(element), index); }),
    .getAttributeOwner = entry([](Value attributes) { return attributes.get("O").name(); }),
};

constinit const HostAuxProcs kAuxProcs{
    .getFontWeightInfo = entry([](Font& font, HostFontWeightInfo& info) {
        require(info.structSize >= sizeof info, "the record is too small");
        info = {.weight = font.weight, .faceName = font.faceName};
    }),
    .setLinkElementAltText = entry<setLinkAltText>(),
};

constinit const HostTagRefineProcs kTagRefineProcs{
    .createTagRefinement = entry([](Document& document, std::uint32_t) { return &document.tagRefinement(); }),
    .newRefinedElement = entry<newRefinedElement>(),
    .lookupEntry = entry([](TagRefinement& refinement, Value element) { return refinement.find(element); }),
    .newStyleAttributes = entry([](TagRefinement& refinement) { return &refinement.makeAttributes(); }),
    .attachStyleAttributes = entry([](TagRefinement& refinement, StyleAttributes& attributes, Value element) {
        refinement.attach(attributes, element);
    }),
    .setStyleAttributeText = entry([](StyleAttributes& attributes, HostStyleValue which, const char* text) {
        attributes.set(which, textAt(text));
    }),
    .setFontFamilyAttribute = entry(
        [](StyleAttributes& attributes, HostStyleValue which, Value font) { attributes.setToFaceName(which, font); }),
    .setMostFrequentSizeText = entry([](TagRefinement& refinement, HostStyleValue which, const char* text) {
        refinement.setBodyValue(which, textAt(text));
    }),
};

}  // namespace addin::pdf
