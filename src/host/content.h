// The elements of page content. Every handle holds a reference, so an element that is taken out of its content lives
// as long as a handle to it does.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "host/object.h"

namespace vorn::host {

using ElementKind = HostElementKind;
using PaintOp = HostPaintOp;
using PathVerb = HostPathVerb;
using RenderMode = HostRenderMode;
using ColorValue = HostColorValue;
using GraphicsState = HostGraphicsState;

class Element {
public:
    Element() = default;
    Element(const Element& other) : Element(share(other.fElement)) {}
    Element(Element&& other) noexcept : fElement(std::exchange(other.fElement, nullptr)) {}
    Element& operator=(Element other) noexcept {
        std::swap(fElement, other.fElement);
        return *this;
    }
    ~Element() {
        if (fElement) contentReadProcs().releaseElement(fElement);
    }

    // Takes over the caller's reference.
    static Element adopt(HostElement element) {
        Element handle;
        handle.fElement = element;
        return handle;
    }
    // Takes a reference to an element that was only lent.
    static Element share(HostElement element) {
        if (element) contentReadProcs().retainElement(element);
        return adopt(element);
    }

    HostElement raw() const { return fElement; }
    explicit operator bool() const { return fElement != nullptr; }
    bool operator==(const Element&) const = default;

    ElementKind kind() const { return contentReadProcs().getElementKind(fElement); }
    Element copy() const { return adopt(contentWriteProcs().copyElement(fElement, 0)); }
    Rect bounds() const;
    Matrix matrix() const;
    std::uintptr_t key() const { return contentReadProcs().getElementKey(fElement); }
    std::optional<GraphicsState> graphicsState() const;

private:
    HostElement fElement = nullptr;
};

// The classes below are views of an element whose kind the caller knows: `Container(element)`.

class Content : public Element {
public:
    Content() = default;
    explicit Content(Element element) : Element(std::move(element)) {}
    static Content make() { return Content(adopt(contentWriteProcs().newContent())); }
    // The content of an element of kind `Form`.
    static Content nestedIn(const Element& form) {
        return Content(share(contentWriteProcs().getNestedContent(form.raw())));
    }

    int count() const { return contentReadProcs().getElementCount(raw()); }
    bool empty() const { return count() == 0; }
    Element at(int index) const { return share(contentReadProcs().getElement(raw(), index)); }
    // Searches from the end, where the page is being written.
    std::optional<int> findLast(const Element& element) const;

    void insert(int afterIndex, const Element& element) const {
        contentWriteProcs().insertElement(raw(), afterIndex, element.raw());
    }
    void append(const Element& element) const { insert(kAfterLast, element); }
    void remove(int index) const { contentWriteProcs().removeElement(raw(), index); }
};

class Container : public Element {
public:
    Container() = default;
    explicit Container(Element element) : Element(std::move(element)) {}
    // Shares `content`: what is drawn into it later is in the container.
    static Container make(Atom tag, const Content& content);

    Atom tag() const { return contentReadProcs().getContainerTag(raw()); }
    Content content() const { return Content(share(contentReadProcs().getContainerContent(raw()))); }
    void setContent(const Content& content) const { contentWriteProcs().setContainerContent(raw(), content.raw()); }
    // Null when it has none.
    Object dictionary() const { return contentReadProcs().getContainerDictionary(raw()); }
    // The dictionary is written inline.
    void setDictionary(Object dictionary) const;
};

class PathElement : public Element {
public:
    explicit PathElement(Element element) : Element(std::move(element)) {}

    PaintOp paintOp() const { return contentReadProcs().getPathPaintOp(raw()); }
    // Each `PathVerb` as a word, followed by its numbers as 16.16.
    std::vector<std::int32_t> data() const;
};

class Font : public Element {
public:
    explicit Font(Element element) : Element(std::move(element)) {}

    bool isItalic() const;
    HostFontWeightInfo weightInfo() const;
    Object object() const;
};

class TextElement : public Element {
public:
    TextElement() = default;
    explicit TextElement(Element element) : Element(std::move(element)) {}
    static TextElement make() { return TextElement(adopt(contentWriteProcs().newTextElement())); }

    int runCount() const { return contentReadProcs().getTextRunCount(raw()); }
    int charCount() const { return contentReadProcs().getTextCharCount(raw()); }
    int runCharCount(int run) const { return contentReadProcs().getTextRunCharCount(raw(), run); }
    Font runFont(int run) const { return Font(share(contentReadProcs().getTextRunFont(raw(), kHostTextRun, run))); }
    Matrix runMatrix(int run) const;
    GraphicsState runGraphicsState(int run) const;
    RenderMode runRenderMode(int run) const;

    void removeRuns(int first, int count) const {
        contentWriteProcs().removeTextItems(raw(), kHostTextRun, first, count);
    }
};

class ColorSpace : public Element {
public:
    explicit ColorSpace(Element element) : Element(std::move(element)) {}
    static ColorSpace fromObject(Object object);

    Atom family() const { return contentReadProcs().getColorSpaceFamily(raw()); }
    int componentCount() const { return contentReadProcs().getColorSpaceComponents(raw()); }
    // Null for an empty handle.
    Object object() const;
};

struct Rgb {
    Fixed red, green, blue;
};

Rgb toRgb(const ColorValue& color);

}  // namespace vorn::host

namespace vorn {

// Appends the source's element, or for a text element its run, to the target. The source keeps it until the caller
// removes it. False when the host raised.
bool MoveContentElement(const host::Element& source, int index, const host::Element& target);

}  // namespace vorn
