#pragma once

#include <vorn/host/content_types.h>
#include <vorn/host/types.h>

#include <cstdint>

// An object of the add-in that the engine tells about the document as it grows. It is no COM object: these six
// methods are its whole table, in this order.
struct IVornHostCallback {
    static constexpr double kNoFontSize = 2147483647.0;

    // `refinement` is null unless the tags of a Word document are refined.
    virtual void pageConverted(HostDocument document, HostPage page, HostContent content,
                               HostTagRefinement refinement) = 0;

    // `text` is a BSTR of the engine's, and `*replacement` arrives as `text`. A text put in its place stays the
    // add-in's, and must last until its next call.
    virtual void applyAltText(HostDocument document, HostPage page, HostContent content, const HostFixedRect* pageRect,
                              HostObject element, std::int32_t firstContentIndex, std::int32_t lastContentIndex,
                              const char16_t* text, const char16_t** replacement) = 0;

    virtual void reportPathElements(HostObject element, std::int32_t count, std::uint16_t twoInARow) = 0;
    virtual void reportDominantTextStyle(HostObject element, float size, std::uint8_t bold) = 0;

    // Once, after a refined Word document has been handed over. kNoFontSize when no body text was measured.
    virtual void reportMostFrequentFontSize(double size) = 0;

    virtual void reportDocumentStringFont(HostObject element) = 0;

protected:
    ~IVornHostCallback() = default;
};
