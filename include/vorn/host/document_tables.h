// The host's tables for documents, navigation, metadata and colour profiles.
#pragma once

#include <vorn/host/types.h>

struct HostDocumentProcs {
    void (*unused)();
    // Closed by the caller. Everything made in or for the document goes with it.
    HostDocument (*createDocument)();
    void (*closeDocument)(HostDocument) noexcept;
    HostObjectDocument (*getObjectDocument)(HostDocument);
    HostDocument (*getDocumentOfObjectDocument)(HostObjectDocument);

    std::int32_t (*getPageCount)(HostDocument);
    // Both give a page that the caller releases, before it deletes the page or closes the document.
    HostPage (*createPage)(HostDocument, std::int32_t afterIndex, HostFixedRect box);
    HostPage (*acquirePage)(HostDocument, std::int32_t index);
    void (*releasePage)(HostPage) noexcept;
    // Their marked content and annotations leave the structure tree with them.
    void (*deletePages)(HostDocument, std::int32_t first, std::int32_t last, void* monitor, void* monitorContext);
    std::int32_t (*getPageNumber)(HostPage);
    void (*getPageBox)(HostPage, HostFixedRect* box);
    HostObject (*getPageObject)(HostPage);
    // -1 for an object that is no page of its document.
    std::int32_t (*getPageIndexOfObject)(HostObject);
    // Whether the content that was last set uses transparency.
    HostBool (*pageNeedsTransparencyGroup)(HostPage, HostBool includeAnnotations);
    void (*notifyPageChanged)(HostPage);

    HostObject (*addNewAnnotation)(HostPage, std::int32_t afterIndex, HostAtom subtype, const HostFixedRect*);
    HostObject (*getAnnotationObject)(HostObject annotation);
    std::uint32_t (*getAnnotationFlags)(HostObject annotation);
    void (*setAnnotationFlags)(HostObject annotation, std::uint32_t flags);
    void (*setAnnotationColor)(HostObject annotation, const HostAnnotationColor*);
    void (*setAnnotationTitle)(HostObject annotation, const char* textString, std::int32_t size);
    void (*setLinkBorder)(HostObject annotation, const HostLinkBorder*);
    void (*setLinkAction)(HostObject annotation, HostObject action);

    HostObject (*newAction)(HostDocument, HostAtom type);
    HostObject (*newGoToAction)(HostDocument, HostObject destination, HostDocument destinationDocument);
    HostObject (*newFileAction)(HostDocument, HostAtom type, HostObject fileSpec);
    HostObject (*getActionObject)(HostObject action);
    HostObject (*destinationFromArray)(HostObject array);

    // Names `target` relative to the file `base`, where that is given and there is a way from it.
    HostObject (*newFileSpec)(HostDocument, HostFileSystem, HostPath target, HostPath base);
    HostBool (*isFileSpecValid)(HostObject fileSpec);
    HostObject (*getFileSpecObject)(HostObject fileSpec);

    HostObject (*getBookmarkRoot)(HostDocument);
    // Both add a last child. The text string begins with FE FF and ends with two zero bytes.
    HostObject (*addChildBookmark)(HostObject parent, const char* textString);
    HostObject (*addChildBookmarkText)(HostObject parent, HostText title);
    void (*setBookmarkAction)(HostObject bookmark, HostObject actionOrNull);
};

struct HostMetadataProcs {
    void (*unused)();
    void (*setXmpProperty)(HostDocument, HostText namespaceUri, HostText prefix, HostText name, HostText value);
};

// Entries that answer a status answer 0 for success.
struct HostColorProcs {
    void (*unused)();
    // Finds an installed ICC profile by its description. The caller releases the reference.
    std::int32_t (*findProfile)(HostProfileReference* reference, const char* description, std::uint32_t reserved);
    void (*releaseProfileReference)(HostProfileReference) noexcept;
    // The caller closes the profile, which does not need the reference any more.
    std::int32_t (*openProfile)(HostProfile* profile, HostProfileReference);
    void (*closeProfile)(HostProfile) noexcept;
    std::int32_t (*getProfileSize)(HostProfile, std::uint32_t* size);
    std::int32_t (*getProfileData)(HostProfile, void* buffer);
};
