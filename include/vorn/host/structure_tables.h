// The host's tables for the structure tree. Elements, the root and the role map are ordinary dictionaries, and the
// host keeps P, Pg, StructParents and the ParentTree true through every edit. A page is given as its dictionary.
#pragma once

#include <vorn/host/content_types.h>

struct HostStructEditProcs {
    void (*unused)();
    void (*getOrCreateStructTreeRoot)(HostDocument, HostObject* root);
    void (*getOrCreateRoleMap)(HostObject root, HostObject* roleMap);
    void (*putRoleMapEntry)(HostObject roleMap, HostAtom role, HostAtom standardType);

    void (*newStructElement)(HostDocument, HostObject* element);
    void (*setElementType)(HostObject element, HostAtom role);
    void (*setElementLanguage)(HostObject element, const char* tag, std::int32_t size);
    void (*setElementAltText)(HostObject element, const char* textString, std::int32_t size);
    void (*setElementClass)(HostObject element, HostAtom name);
    void (*newAttributeObject)(HostDocument, HostAtom owner, HostBool indirect, HostObject* attributes);
    void (*addElementAttributes)(HostObject element, HostObject attributes);

    // A kid that has a parent leaves it. An element cannot go under itself or under what it holds.
    void (*insertRootKid)(HostObject root, HostObject kid, std::int32_t afterIndex);
    void (*insertElementKid)(HostObject element, HostObject kid, std::int32_t afterIndex);
    // Gives the container its MCID.
    void (*insertMarkedContentKid)(HostObject element, HostObject page, HostContainer, std::int32_t afterIndex);
    void (*insertObjectRefKid)(HostObject element, HostObject page, HostObject object, std::int32_t afterIndex);

    // Removing what is no kid of the element raises.
    void (*removeRootKid)(HostObject root, HostObject kid);
    void (*removeElementKid)(HostObject element, HostObject kid);
    // The container stays in the page's content, without MCID.
    void (*removeMarkedContentKid)(HostObject element, HostObject page, HostContainer);
    void (*removeObjectRefKid)(HostObject element, HostObject object);
};

// Out values may be null, and one that does not apply is left as it is.
struct HostStructReadProcs {
    void (*unused)();
    // Both answer false when there is none.
    HostBool (*getStructTreeRoot)(HostDocument, HostObject* root);
    HostBool (*getRoleMap)(HostObject root, HostObject* roleMap);
    // `HostAtom::None` for a role that the map does not hold.
    HostAtom (*mapRoleType)(HostObject roleMap, HostAtom role);

    std::int32_t (*getRootKidCount)(HostObject root);
    void (*getRootKid)(HostObject root, std::int32_t index, HostObject* kid);
    std::int32_t (*getElementKidCount)(HostObject element);
    // Both answer the kid's kind. "StructElem" sets `kid`; "MC" sets `markedContent` (lent) and `page`; "OBJR" sets
    // `kid` to the object referred to, and `page`.
    HostAtom (*getElementKid)(HostObject element, std::int32_t index, HostObject* kid, HostContainer* markedContent,
                              HostObject* page);
    HostAtom (*getElementKidWithPage)(HostObject element, std::int32_t index, HostObject* kid, std::int32_t* mcid,
                                      HostContainer* markedContent, HostObject* page);
    // The container of a marked-content kid, lent.
    HostContainer (*getKidContainer)(HostContainer markedContent);

    HostAtom (*getElementType)(HostObject element);
    // Null for an element that is not attached. The parent may be the root.
    void (*getParentElement)(HostObject element, HostObject* parent, HostBool* parentIsRoot);
    // The page of the first content in or below the element, or null.
    HostObject (*getElementPage)(HostObject element, void* reserved1, void* reserved2, void* reserved3);
    // Whether the element is described as a whole, by an alternate text.
    HostBool (*queryElementFlag)(HostObject element);

    std::int32_t (*getAttributeObjectCount)(HostObject element);
    HostObject (*getAttributeObject)(HostObject element, std::int32_t index);
    HostAtom (*getAttributeOwner)(HostObject attributes);
};

struct HostAuxProcs {
    void (*unused)();
    void (*getFontWeightInfo)(HostFont, HostFontWeightInfo*);
    // Describes the element, and the link annotations under it.
    void (*setLinkElementAltText)(HostObject element, const char* textString, std::int32_t size);
};

// The refinement and its style attributes belong to the document, and are written into it when it is saved.
struct HostTagRefineProcs {
    void (*unused)();
    // Also supplies the role map for Word's roles.
    HostTagRefinement (*createTagRefinement)(HostDocument, std::uint32_t reserved);
    // With `styled`, in a document that has a refinement, `lookupEntry` has attributes for the element.
    void (*newRefinedElement)(HostDocument, HostObject* element, HostAtom role, HostBool styled);
    // Null when the element has none.
    HostStyleAttributes (*lookupEntry)(HostTagRefinement, HostObject element);
    HostStyleAttributes (*newStyleAttributes)(HostTagRefinement);
    void (*attachStyleAttributes)(HostTagRefinement, HostStyleAttributes, HostObject element);
    void (*setStyleAttributeText)(HostStyleAttributes, HostStyleValue, const char* text);
    // Sets the value to the face name of the font that has this dictionary.
    void (*setFontFamilyAttribute)(HostStyleAttributes, HostStyleValue, HostObject font);
    // The size of the body text, with the decimal sign of the user's locale.
    void (*setMostFrequentSizeText)(HostTagRefinement, HostStyleValue, const char* text);
};
