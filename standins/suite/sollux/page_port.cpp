/*
 * Turns drawing calls into marks and writes them to the current content. Painting methods pass
 * through draw, which works in a host frame and reports failures. Where transparency is allowed,
 * the mark goes straight to the writer; otherwise a backdrop blends transparent marks into a
 * patch, which may wait for more of them and has to be written before an opaque mark that lies
 * over it.
 */
#include "standins/suite/sollux/page_port.h"

#include "standins/suite/torl/text_outline.h"

namespace sollux {
namespace {

using torl::expect;
using vorn::VUSKContainer;

// The clip and matrix stay as they are, so the white text lies exactly where the visible text is
// shown.
Mark inOpaqueWhite(Mark mark) {
    mark.state.paint = vusk::make<torl::Paint>(torl::ColorSpace{}, torl::Solid{{1}});
    mark.state.alpha = 1;
    mark.state.blendMode = vorn::TORLBlendMode::Normal;
    return mark;
}

}  // namespace

PagePort::PagePort(Resources& resources, HostContent page)
    : GStatePort(objectClass()), fResources(&resources), fPage(page), fWriter(resources) {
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
    // Ownership passes to the caller, so the entry popped next no longer holds the content.
    const HostContent ended = fNested.back().release();
    fNested.pop_back();
    return ended;
}

void PagePort::Show(VUSKContainer textList, std::uint32_t, std::uint64_t) {
    for (const vusk::Ref<qw::Text>& text : expect<qw::TextList>(textList).texts()) draw({TextMark{text}, state()});
}

void PagePort::ShowNoList(VUSKContainer text, std::uint32_t, std::uint64_t) {
    draw({TextMark{&expect<qw::Text>(text)}, state()});
}

void PagePort::TextClip(VUSKContainer textList, std::uint32_t, std::uint64_t) {
    torl::Outline glyphs;
    // The texts are joined into one outline, since clipping to one after another would leave only
    // the area they share.
    for (const vusk::Ref<qw::Text>& text : expect<qw::TextList>(textList).texts())
        glyphs.append(torl::outlineOf(*text));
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
    // A placement without an inverse flattens the image to no area, so there is nothing to draw.
    if (placement.inverse()) draw({ImageMark{&image, placement}, state()});
}

void PagePort::paintShading(torl::Paint& paint, const torl::Matrix& placement) {
    if (!placement.inverse()) return;
    // Works on a copy of the state, so the paint that later marks use is not replaced.
    Mark mark{ShadingMark{}, state()};
    mark.state.paint = &paint;
    mark.state.paintMatrix = placement;
    draw(std::move(mark));
}

// A segment of the program may drop the error that a painting method returns, and the engine ignores how playing went.
// So it is here that the document is declared unfit to be saved.
template <class Work>
void PagePort::writing(const Work& work) {
    try {
        inHostFrame(work);
    } catch (const std::exception& failure) {
        vusk::report(vusk::Severity::Failure, "part of a page is missing: " + vusk::causeOf(failure));
        // Passed on after the report, so that the caller still learns of the error.
        throw;
    }
}

void PagePort::draw(Mark mark) {
    // No clip means no limit, whereas a clip without area hides the whole mark, which is then
    // dropped before a host frame is opened.
    if (mark.state.clip && !mark.state.clip->bounds.hasArea()) return;
    writing([&] {
        if (fResources->allowsTransparency()) return fWriter.write(mark, currentContent());
        drawWithoutTransparency(std::move(mark));
    });
}

void PagePort::settle() {
    // Looks first, so that no host frame is opened when nothing waits.
    if (fBackdrop.hasPatch()) writing([&] { writePatch(); });
}

void PagePort::drawWithoutTransparency(Mark mark) {
    if (!mark.isTransparent()) {
        // The patch holds what was drawn earlier, so it has to go below this mark.
        writePatch();
        fWriter.write(mark, currentContent());
        // The mark is moved away here, so the writer has to see it first.
        return fBackdrop.add(std::move(mark));
    }
    if (!fBackdrop.catchUp(mark.state.clip.get())) {
        fResources->warn("a page has too much transparency to be flattened; some of it is drawn opaque or left out");
        writePatch();
        mark.state.alpha = 1;
        mark.state.blendMode = vorn::TORLBlendMode::Normal;
        // Alpha and blend mode are plain by now. A mark that is still transparent through its
        // image or paint is left out.
        if (!mark.isTransparent()) fWriter.write(mark, currentContent());
        return;
    }
    // Text stays text, under the picture of how it looks.
    if (std::holds_alternative<TextMark>(mark.shape)) fWriter.write(inOpaqueWhite(mark), currentContent());
    fBackdrop.composite(mark, [this] { writePatch(); });
    if (!mayHoldBack()) writePatch();
}

void PagePort::writePatch() {
    // The patch takes a default state, so that the clip and alpha of the mark being drawn do not
    // act on it.
    if (fBackdrop.hasPatch()) fWriter.write({fBackdrop.takePatch(), {}}, currentContent());
}

}  // namespace sollux
