#include "host/content.h"

#include "host/frame.h"

namespace vorn::host {

Rect Element::bounds() const {
    Rect bounds{};
    contentReadProcs().getElementBBox(fElement, &bounds);
    return bounds;
}

Matrix Element::matrix() const {
    Matrix matrix;
    contentReadProcs().getElementMatrix(fElement, &matrix);
    return matrix;
}

std::optional<GraphicsState> Element::graphicsState() const {
    GraphicsState state;
    if (!contentReadProcs().getElementGraphicsState(fElement, &state, sizeof state)) return std::nullopt;
    return state;
}

std::optional<int> Content::findLast(const Element& element) const {
    for (int index = count() - 1; index >= 0; --index) {
        if (contentReadProcs().getElement(raw(), index) == element.raw()) return index;
    }
    return std::nullopt;
}

Container Container::make(Atom tag, const Content& content) {
    Container container(adopt(contentWriteProcs().newContainer(tag.raw(), nullptr, true)));
    container.setContent(content);
    return container;
}

void Container::setDictionary(Object dictionary) const {
    const HostObject object = dictionary.raw();
    contentWriteProcs().setContainerDictionary(raw(), &object, true);
}

std::vector<std::int32_t> PathElement::data() const {
    const std::uint32_t size = contentReadProcs().getPathData(raw(), nullptr, 0);
    std::vector<std::int32_t> words(size / sizeof(std::int32_t));
    contentReadProcs().getPathData(raw(), words.data(),
                                   static_cast<std::uint32_t>(words.size() * sizeof(std::int32_t)));
    return words;
}

bool Font::isItalic() const {
    HostFontAttributes attributes{};
    contentReadProcs().getFontAttributes(raw(), &attributes, sizeof attributes);
    return attributes.italic;
}

HostFontWeightInfo Font::weightInfo() const {
    HostFontWeightInfo info;
    auxProcs().getFontWeightInfo(raw(), &info);
    return info;
}

Object Font::object() const {
    HostObject object;
    contentReadProcs().getFontObject(raw(), &object);
    return object;
}

Matrix TextElement::runMatrix(int run) const {
    Matrix matrix;
    contentReadProcs().getTextRunMatrix(raw(), kHostTextRun, run, &matrix);
    return matrix;
}

GraphicsState TextElement::runGraphicsState(int run) const {
    GraphicsState state;
    contentReadProcs().getTextRunGraphicsState(raw(), kHostTextRun, run, &state, sizeof state);
    return state;
}

RenderMode TextElement::runRenderMode(int run) const {
    HostTextState state{};
    contentReadProcs().getTextRunTextState(raw(), kHostTextRun, run, &state, sizeof state);
    return state.renderMode;
}

ColorSpace ColorSpace::fromObject(Object object) {
    const HostObject value = object.raw();
    return ColorSpace(adopt(contentWriteProcs().newColorSpaceFromObject(&value)));
}

Object ColorSpace::object() const {
    HostObject object;
    if (raw()) contentReadProcs().getColorSpaceObject(raw(), &object);
    return object;
}

Rgb toRgb(const ColorValue& color) {
    Rgb rgb{};
    colorConvertProcs().getColorRGB(&color, &rgb.red, &rgb.green, &rgb.blue);
    return rgb;
}

}  // namespace vorn::host

namespace vorn {

bool MoveContentElement(const host::Element& source, int index, const host::Element& target) {
    return host::guarded([&] {
        const auto item = host::Element::adopt(host::contentReadProcs().takeElement(source.raw(), index));
        host::contentWriteProcs().insertMovedElement(target.raw(), host::kAfterLast, item.raw());
    });
}

}  // namespace vorn
