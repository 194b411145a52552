/*
 * Connects the drawing operators of the base port to the content of a page. Marks land in the
 * innermost nested content, or in the page when none is open, so calls of beginContent and
 * endContent must pair up. Without transparency, blended marks may wait in the backdrop until a
 * later mark or settle has them written.
 */
#pragma once

#include "standins/suite/sollux/compositing/backdrop.h"
#include "standins/suite/sollux/mark_writer.h"
#include "standins/suite/torl/gstate_port.h"

namespace sollux {

// Draws one page into its host content. The program edits that content during comments and after the page.
class PagePort final : public torl::GStatePort {
public:
    PagePort(Resources& resources, HostContent page);

    // The handle is only lent; endContent is what gives a nested content away.
    HostContent currentContent() const { return fNested.empty() ? fPage : fNested.back().get(); }
    void beginContent();
    // The caller releases the content. Null when none was begun.
    HostContent endContent();

    void Show(vorn::VUSKContainer textList, std::uint32_t, std::uint64_t) override;
    void ShowNoList(vorn::VUSKContainer text, std::uint32_t, std::uint64_t) override;
    void TextClip(vorn::VUSKContainer textList, std::uint32_t, std::uint64_t) override;
    void TextClipNoList(vorn::VUSKContainer text, std::uint32_t, std::uint64_t) override;

private:
    static const vusk::Class& objectClass();

    void paintFill(torl::Outline outline, torl::FillRule rule) override;
    void paintStroke(torl::Outline outline) override;
    void paintImage(torl::Image& image, const torl::Matrix& placement) override;
    void paintShading(torl::Paint& paint, const torl::Matrix& placement) override;
    void addComment(const void* record, std::uint32_t size) override { fResources->passComment(record, size); }
    void settle() override;

    template <class Work>
    void writing(const Work& work);
    void draw(Mark mark);
    void drawWithoutTransparency(Mark mark);
    void writePatch();

    vusk::Ref<Resources> fResources;
    // A plain handle, while the nested contents are owned until they are ended.
    HostContent fPage;
    std::vector<OwnedElement> fNested;
    // Refers to the resources that fResources holds, so it is declared after that field and
    // destroyed before it.
    MarkWriter fWriter;
    Backdrop fBackdrop;
};

}  // namespace sollux
