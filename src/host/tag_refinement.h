// The host's keeper of style attributes. It and they belong to the document.
#pragma once

#include "host/structure.h"

namespace vorn::host {

using StyleValue = HostStyleValue;

// A bare handle: copies refer to the same attributes, and no destructor gives anything back.
class StyleAttributes {
public:
    // Left implicit so that `lookup` and `newAttributes` can return the host's raw handle
    // directly.
    StyleAttributes(HostStyleAttributes attributes = nullptr) : fAttributes(attributes) {}

    HostStyleAttributes raw() const { return fAttributes; }
    explicit operator bool() const { return fAttributes != nullptr; }

    // Const because it changes the host's object and not the handle. The handle is passed on
    // unchecked, so test it first.
    void set(StyleValue value, const char* text) const {
        tagRefineProcs().setStyleAttributeText(fAttributes, value, text);
    }
    // The family is given as a font object, not as text, and so goes through a proc of its own.
    void setFontFamily(Object font) const {
        tagRefineProcs().setFontFamilyAttribute(fAttributes, StyleValue::FontFamily, font.raw());
    }

private:
    HostStyleAttributes fAttributes;
};

class TagRefinement {
public:
    TagRefinement(HostTagRefinement refinement = nullptr) : fRefinement(refinement) {}
    static TagRefinement create(Document document) { return tagRefineProcs().createTagRefinement(document.raw(), 0); }

    HostTagRefinement raw() const { return fRefinement; }
    explicit operator bool() const { return fRefinement != nullptr; }

    // Either may give none.
    StyleAttributes lookup(StructElement element) const {
        return tagRefineProcs().lookupEntry(fRefinement, element.raw());
    }
    // The new attributes are not tied to an element until `attach` names one.
    StyleAttributes newAttributes() const { return tagRefineProcs().newStyleAttributes(fRefinement); }

    void attach(StyleAttributes attributes, StructElement element) const {
        tagRefineProcs().attachStyleAttributes(fRefinement, attributes.raw(), element.raw());
    }
    // The key is fixed to `FontSize`; the caller supplies just the text of the size.
    void setMostFrequentSize(const char* text) const {
        tagRefineProcs().setMostFrequentSizeText(fRefinement, StyleValue::FontSize, text);
    }

private:
    HostTagRefinement fRefinement;
};

}  // namespace vorn::host
