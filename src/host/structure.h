// The structure tree. A page is given as its dictionary.
#pragma once

#include <string_view>

#include "host/document.h"

namespace vorn::host {

struct Kid;

// An element is a dictionary, and can be read and changed as one.
class StructElement : public Object {
public:
    StructElement() = default;
    explicit StructElement(Object object) : Object(object) {}
    static StructElement make(Document document, Atom role);
    // With `styled`, the document's tag refinement keeps style attributes for it.
    static StructElement makeRefined(Document document, Atom role, bool styled = true);

    Atom role() const { return structReadProcs().getElementType(raw()); }
    void setRole(Atom role) const { structEditProcs().setElementType(raw(), role.raw()); }
    void setLanguage(std::string_view tag) const;
    void setAltText(std::u16string_view text) const;
    // For a Link: also describes its annotations.
    void setLinkAltText(std::u16string_view text) const;
    void setClass(Atom name) const { structEditProcs().setElementClass(raw(), name.raw()); }
    bool queryFlag() const { return structReadProcs().queryElementFlag(raw()); }

    // Null when it is not attached, or stands directly under the root.
    StructElement parent() const;
    // The page of the first content in or below it, or null.
    Object page() const { return structReadProcs().getElementPage(raw(), nullptr, nullptr, nullptr); }

    int kidCount() const { return structReadProcs().getElementKidCount(raw()); }
    Kid kid(int index) const;

    void insertKid(StructElement kid, int afterIndex = kAfterLast) const {
        structEditProcs().insertElementKid(raw(), kid.raw(), afterIndex);
    }
    void insertMarkedContent(Object page, const Container& container, int afterIndex = kAfterLast) const {
        structEditProcs().insertMarkedContentKid(raw(), page.raw(), container.raw(), afterIndex);
    }
    void insertObjectRef(Object page, Object object, int afterIndex = kAfterLast) const {
        structEditProcs().insertObjectRefKid(raw(), page.raw(), object.raw(), afterIndex);
    }
    void removeKid(StructElement kid) const { structEditProcs().removeElementKid(raw(), kid.raw()); }
    void removeMarkedContent(Object page, const Container& container) const {
        structEditProcs().removeMarkedContentKid(raw(), page.raw(), container.raw());
    }
    void removeObjectRef(Object object) const { structEditProcs().removeObjectRefKid(raw(), object.raw()); }
    // The same for a kid of any kind. One of an unknown kind is left alone.
    void insertKid(const Kid& kid, int afterIndex = kAfterLast) const;
    void removeKid(const Kid& kid) const;

    int attributeObjectCount() const { return structReadProcs().getAttributeObjectCount(raw()); }
    Object attributeObject(int index) const { return structReadProcs().getAttributeObject(raw(), index); }
    void addAttributes(Object attributes) const { structEditProcs().addElementAttributes(raw(), attributes.raw()); }
};

enum class KidKind { Element, MarkedContent, ObjectRef, Unknown };

// The fields that do not belong to the kind are null.
struct Kid {
    KidKind kind = KidKind::Unknown;
    StructElement element;
    Container container;  // of marked content
    Object object;        // of an object reference
    Object page;          // of both
};

// An indirect attribute object.
Object newAttributeObject(Document document, Atom owner);
inline Atom attributeOwner(Object attributes) { return structReadProcs().getAttributeOwner(attributes.raw()); }

class RoleMap : public Object {
public:
    RoleMap() = default;
    explicit RoleMap(Object object) : Object(object) {}

    // No atom for a role that it does not hold.
    Atom map(Atom role) const { return structReadProcs().mapRoleType(raw(), role.raw()); }
    void add(Atom role, Atom standardType) const {
        structEditProcs().putRoleMapEntry(raw(), role.raw(), standardType.raw());
    }
};

class StructTreeRoot : public Object {
public:
    StructTreeRoot() = default;
    // Null when the document has none.
    static StructTreeRoot of(Document document);
    static StructTreeRoot getOrCreate(Document document);

    // Null when there is none.
    RoleMap roleMap() const;
    RoleMap getOrCreateRoleMap() const;

    int kidCount() const { return structReadProcs().getRootKidCount(raw()); }
    StructElement kid(int index) const;
    void insertKid(StructElement kid, int afterIndex = kAfterLast) const {
        structEditProcs().insertRootKid(raw(), kid.raw(), afterIndex);
    }
    void removeKid(StructElement kid) const { structEditProcs().removeRootKid(raw(), kid.raw()); }

private:
    explicit StructTreeRoot(Object object) : Object(object) {}
};

}  // namespace vorn::host
