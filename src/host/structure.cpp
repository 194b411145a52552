#include "host/structure.h"

#include "host/text.h"

namespace vorn::host {

StructElement StructElement::make(Document document, Atom role) {
    HostObject made;
    structEditProcs().newStructElement(document.raw(), &made);
    const StructElement element(made);
    element.setRole(role);
    return element;
}

StructElement StructElement::makeRefined(Document document, Atom role, bool styled) {
    HostObject element;
    tagRefineProcs().newRefinedElement(document.raw(), &element, role.raw(), styled);
    return StructElement(element);
}

void StructElement::setLanguage(std::string_view tag) const {
    structEditProcs().setElementLanguage(raw(), tag.data(), static_cast<std::int32_t>(tag.size()));
}

void StructElement::setAltText(std::u16string_view text) const {
    const std::string bytes = MakePdfTextString(text);
    structEditProcs().setElementAltText(raw(), bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

void StructElement::setLinkAltText(std::u16string_view text) const {
    const std::string bytes = MakePdfTextString(text);
    auxProcs().setLinkElementAltText(raw(), bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

StructElement StructElement::parent() const {
    HostObject parent;
    HostBool isRoot = false;
    structReadProcs().getParentElement(raw(), &parent, &isRoot);
    return isRoot ? StructElement() : StructElement(parent);
}

Kid StructElement::kid(int index) const {
    HostObject object, page;
    HostContainer markedContent = nullptr;
    const Atom kind = structReadProcs().getElementKid(raw(), index, &object, &markedContent, &page);
    if (kind == "StructElem"_atom) return {.kind = KidKind::Element, .element = StructElement(object)};
    if (kind == "OBJR"_atom) return {.kind = KidKind::ObjectRef, .object = object, .page = page};
    if (kind != "MC"_atom) return {};
    const Container container(Element::share(structReadProcs().getKidContainer(markedContent)));
    return {.kind = KidKind::MarkedContent, .container = container, .page = page};
}

void StructElement::insertKid(const Kid& kid, int afterIndex) const {
    switch (kid.kind) {
        case KidKind::Element: return insertKid(kid.element, afterIndex);
        case KidKind::MarkedContent: return insertMarkedContent(kid.page, kid.container, afterIndex);
        case KidKind::ObjectRef: return insertObjectRef(kid.page, kid.object, afterIndex);
        case KidKind::Unknown: return;
    }
}

void StructElement::removeKid(const Kid& kid) const {
    switch (kid.kind) {
        case KidKind::Element: return removeKid(kid.element);
        case KidKind::MarkedContent: return removeMarkedContent(kid.page, kid.container);
        case KidKind::ObjectRef: return removeObjectRef(kid.object);
        case KidKind::Unknown: return;
    }
}

Object newAttributeObject(Document document, Atom owner) {
    HostObject attributes;
    structEditProcs().newAttributeObject(document.raw(), owner.raw(), true, &attributes);
    return attributes;
}

StructTreeRoot StructTreeRoot::of(Document document) {
    HostObject root;
    return structReadProcs().getStructTreeRoot(document.raw(), &root) ? StructTreeRoot(root) : StructTreeRoot();
}

StructTreeRoot StructTreeRoot::getOrCreate(Document document) {
    HostObject root;
    structEditProcs().getOrCreateStructTreeRoot(document.raw(), &root);
    return StructTreeRoot(root);
}

RoleMap StructTreeRoot::roleMap() const {
    HostObject roleMap;
    return structReadProcs().getRoleMap(raw(), &roleMap) ? RoleMap(roleMap) : RoleMap();
}

RoleMap StructTreeRoot::getOrCreateRoleMap() const {
    HostObject roleMap;
    if (!structReadProcs().getRoleMap(raw(), &roleMap)) structEditProcs().getOrCreateRoleMap(raw(), &roleMap);
    return RoleMap(roleMap);
}

StructElement StructTreeRoot::kid(int index) const {
    HostObject kid;
    structReadProcs().getRootKid(raw(), index, &kid);
    return StructElement(kid);
}

}  // namespace vorn::host
