// The host's tables for page content. An entry named new..., copy... or take... gives the caller a reference to
// release; one named get... lends the element. Whatever is given an element takes a reference of its own.
#pragma once

#include <vorn/host/content_types.h>

struct HostPageContentProcs {
    void (*unused)();
    // Every holder gets the same content. The page keeps it, with its edits, after the last release.
    HostContent (*acquirePageContent)(HostPage, void* client);
    void (*releasePageContent)(HostPage, void* client) noexcept;
    // Writes the content as it now stands into the page's Contents and Resources.
    void (*setPageContent)(HostPage, void* client);
};

struct HostContentWriteProcs {
    void (*unused)();
    HostContent (*newContent)();
    // An element may stand in more than one content.
    void (*insertElement)(HostContent, std::int32_t afterIndex, HostElement);
    void (*removeElement)(HostContent, std::int32_t index);
    HostElement (*copyElement)(HostElement, std::uint32_t flags);

    // A marked-content container with an empty content. `properties` may be null.
    HostContainer (*newContainer)(HostAtom tag, const HostObject* properties, HostBool isInline);
    // Shares the content: what is added to it later is in the container.
    void (*setContainerContent)(HostContainer, HostContent);
    void (*setContainerDictionary)(HostContainer, const HostObject* properties, HostBool isInline);
    HostContent (*getNestedContent)(HostElement form);

    HostElement (*newTextElement)();
    // Inserts what `takeElement` gave into a text element or a content.
    void (*insertMovedElement)(HostElement target, std::int32_t afterIndex, HostElement item);
    void (*removeTextItems)(HostElement text, std::uint32_t unit, std::int32_t index, std::int32_t count);

    // From a name or an array. The same object gives the same colour space.
    HostColorSpace (*newColorSpaceFromObject)(const HostObject*);

    // Drawing. Coordinates are in the space of the content: for a page, points with y upwards. The host names the
    // resources, and copies everything that it is given by address.

    // `dictionary` is indirect, and may stay empty until the document is saved.
    HostFont (*newFont)(HostObject dictionary, const HostFontDescription*);
    // The part of `parent` (null: everything) that lies inside the path. Elements that follow one another are
    // written under one clip as far as they share these handles.
    HostClip (*newClip)(HostClip parent, const HostPathData*, HostBool evenOdd);
    void (*addPath)(HostContent, const HostPathData*, HostPaintOp, const HostMatrix*, const HostGraphicsState*);
    // Adds a run of its own to the text element that ends the content, or to a new one.
    void (*addTextRun)(HostContent, const HostTextRun*, const HostGraphicsState*);
    // Draws an image or a form, given as its stream.
    void (*addXObject)(HostContent, HostObject stream, const HostMatrix*, const HostGraphicsState*);
    // Draws `nested` as a form whose dictionary has the entries of `attributes` (BBox, and Group for a transparency
    // group). It stays open to edits.
    void (*addForm)(HostContent, HostContent nested, HostObject attributes, const HostMatrix*,
                    const HostGraphicsState*);
    // Paints a shading dictionary over the clip.
    void (*addShading)(HostContent, HostObject shading, const HostMatrix*, const HostGraphicsState*);
    // The content as a stream with Resources and the entries of `attributes`: a tiling pattern, or a soft mask's form.
    HostObject (*writeContentStream)(HostContent, HostObject attributes);
};

// A `size` is that of the record which the entry fills.
struct HostContentReadProcs {
    void (*unused)();
    void (*retainElement)(HostElement) noexcept;
    void (*releaseElement)(HostElement) noexcept;
    HostElementKind (*getElementKind)(HostElement);
    std::int32_t (*getElementCount)(HostContent);
    HostElement (*getElement)(HostContent, std::int32_t index);
    // The element of a content, or the run of a text element. The source keeps it.
    HostElement (*takeElement)(HostElement source, std::int32_t index);
    // All zero for an element that paints nothing.
    void (*getElementBBox)(HostElement, HostFixedRect*);
    void (*getElementMatrix)(HostElement, HostFixedMatrix*);
    // The same for elements under the same clip.
    std::uintptr_t (*getElementKey)(HostElement);
    // False for an element without a state of its own.
    HostBool (*getElementGraphicsState)(HostElement, HostGraphicsState*, std::uint32_t size);

    HostAtom (*getContainerTag)(HostContainer);
    HostContent (*getContainerContent)(HostContainer);
    HostObject (*getContainerDictionary)(HostContainer);

    HostPaintOp (*getPathPaintOp)(HostElement path);
    // Each verb as a word, followed by its numbers as 16.16. Answers the byte count; `words` may be null.
    std::uint32_t (*getPathData)(HostElement path, std::int32_t* words, std::uint32_t size);

    std::int32_t (*getTextRunCount)(HostElement text);
    std::int32_t (*getTextCharCount)(HostElement text);
    std::int32_t (*getTextRunCharCount)(HostElement text, std::int32_t run);
    HostFont (*getTextRunFont)(HostElement text, std::uint32_t unit, std::int32_t index);
    void (*getTextRunMatrix)(HostElement text, std::uint32_t unit, std::int32_t index, HostFixedMatrix*);
    void (*getTextRunGraphicsState)(HostElement text, std::uint32_t unit, std::int32_t index, HostGraphicsState*,
                                    std::uint32_t size);
    void (*getTextRunTextState)(HostElement text, std::uint32_t unit, std::int32_t index, HostTextState*,
                                std::uint32_t size);

    void (*getFontAttributes)(HostFont, HostFontAttributes*, std::uint32_t size);
    void (*getFontObject)(HostFont, HostObject* dictionary);

    // "DeviceRGB", "ICCBased" and so on.
    HostAtom (*getColorSpaceFamily)(HostColorSpace);
    std::int32_t (*getColorSpaceComponents)(HostColorSpace);
    void (*getColorSpaceObject)(HostColorSpace, HostObject*);
};
static_assert(offsetof(HostContentReadProcs, getElementKey) == 9 * sizeof(void*));

struct HostColorConvertProcs {
    void (*unused)();
    void (*getColorRGB)(const HostColorValue*, HostFixed* red, HostFixed* green, HostFixed* blue);
};
