#include "standins/suite/sollux/page_port.h"

#include "standins/suite/torl/text_outline.h"

namespace sollux {
namespace {

using torl::expect;
using vorn::TORLBlendMode;
using vorn::VUSKContainer;

// The area of the mark, in opaque white.
Mark inWhite(Mark mark, TORLBlendMode mode) {
    if (const auto* picture = std::get_if<ImageMark>(&mark.shape)) {
        mark.shape = FillMark{torl::Outline::of(torl::kUnitSquare).transformed(picture->placement), torl::FillRule::NonZero};
    } else if (std::holds_alternative<ShadingMark>(mark.shape)) {
        mark.shape = FillMark{torl::Outline::of(mark.state.clip ? mark.state.clip->bounds : kLargestPage), torl::FillRule::NonZero};
    }
    mark.state.paint = vusk::make<torl::Paint>(torl::ColorSpace{}, torl::Solid{{1}});
    mark.state.alpha = 1;
    mark.state.blendMode = mode;
    return mark;
}

}  // namespace

PagePort::PagePort(Resources& resources, HostContent page) : GStatePort(objectClass()), fResources(&resources), fPage(page), fWriter(resources) {
    if (!page) throw std::invalid_argument("there is no content to draw into");
}

const vusk::Class& PagePort::objectClass() {
    static const vusk::Class type("TORLSolluxPort", portMethods(), stateMethods());
    return type;
}

void PagePort::beginContent() {
    inHostFrame([&] { fNested.emplace_back(host().contentWrite->newContent()); });
}

HostContent PagePort::endContent() {
    if (fNested.empty()) return nullptr;
    const HostContent ended = fNested.back().release();
    fNested.pop_back();
    return ended;
}

void PagePort::Show(VUSKContainer textList, std::uint32_t, std::uint64_t) {
    for (const vusk::Ref<qw::Text>& text : expect<qw::TextList>(textList).texts()) draw({TextMark{text}, state()});
}

void PagePort::ShowNoList(VUSKContainer text, std::uint32_t, std::uint64_t) { draw({TextMark{&expect<qw::Text>(text)}, state()}); }

void PagePort::TextClip(VUSKContainer textList, std::uint32_t, std::uint64_t) {
    torl::Outline glyphs;
    for (const vusk::Ref<qw::Text>& text : expect<qw::TextList>(textList).texts()) glyphs.append(torl::outlineOf(*text));
    clipTo(glyphs.transformed(state().matrix), torl::FillRule::NonZero);
}

void PagePort::TextClipNoList(VUSKContainer text, std::uint32_t, std::uint64_t) {
    clipTo(torl::outlineOf(expect<qw::Text>(text)).transformed(state().matrix), torl::FillRule::NonZero);
}

void PagePort::paintFill(torl::Outline outline, torl::FillRule rule) {
    if (outline.verbs().size() > 1) draw({FillMark{std::move(outline), rule}, state()});
}

void PagePort::paintStroke(torl::Outline outline) {
    if (outline.verbs().size() > 1) draw({StrokeMark{std::move(outline)}, state()});
}

void PagePort::paintImage(torl::Image& image, const torl::Matrix& placement) {
    if (placement.inverse()) draw({ImageMark{&image, placement}, state()});
}

void PagePort::paintShading(torl::Paint& paint, const torl::Matrix& placement) {
    if (!placement.inverse()) return;
    Mark mark{ShadingMark{}, state()};
    mark.state.paint = &paint;
    mark.state.paintMatrix = placement;
    draw(std::move(mark));
}

// A segment of the program may drop the error that a painting method returns, so the user is told here.
void PagePort::draw(Mark mark) {
    if (mark.state.clip && !mark.state.clip->bounds.hasArea()) return;
    try {
        inHostFrame([&] {
            fResources->allowsTransparency() ? drawWithTransparency(mark) : drawWithoutTransparency(std::move(mark));
        });
    } catch (const std::exception& failure) {
        fResources->warn(std::string("part of a page is missing: ") + failure.what());
        throw;
    }
}

// In PDF a blend mode does not see the paper. Multiplying by white first puts the paper there, and changes nothing else.
void PagePort::drawWithTransparency(const Mark& mark) {
    const TORLBlendMode mode = mark.state.blendMode;
    if (mode != TORLBlendMode::Normal && mode != TORLBlendMode::Multiply && !std::holds_alternative<TextMark>(mark.shape)) {
        fWriter.write(inWhite(mark, TORLBlendMode::Multiply), currentContent());
    }
    fWriter.write(mark, currentContent());
}

void PagePort::drawWithoutTransparency(Mark mark) {
    if (!mark.isTransparent()) {
        fWriter.write(mark, currentContent());
        return fBackdrop.add(std::move(mark));
    }
    Mark patch = inWhite(mark, TORLBlendMode::Normal);
    // Text stays text, under the picture of how it looks.
    if (std::holds_alternative<TextMark>(mark.shape)) fWriter.write(patch, currentContent());
    if (std::optional<ImageMark> picture = fBackdrop.composite(mark)) {
        patch.shape = std::move(*picture);
        fWriter.write(patch, currentContent());
    }
}

}  // namespace sollux
