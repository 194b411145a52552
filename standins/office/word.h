#pragma once

#include <vorn/office/word.h>

#include "standins/office/application.h"

namespace office {

class Word final : public Application {
public:
    explicit Word(Description description);

    // What the engine may change, and must leave as it found it.
    struct State {
        bool saved = true;
        bool firstSwitch = true;
        bool secondSwitch = true;

        bool operator==(const State&) const = default;
    } state;

    // The comment whose text was selected last.
    const Comment* selectedComment() const { return fSelected; }

private:
    void buildApplication();
    void buildDocument();
    Object::Ref makeComments();
    Object::Ref makeComment(const Comment& comment);
    Object::Ref makeSelection();

    HRESULT exportPages(const VARIANT& extension, Span pages, bool withOutline);
    HRESULT replayPages(IMsoDocExporter& exporter, bool withOutline);
    std::vector<std::byte> render(const Page& page) const override;
    // The index, in the running export, of a page of the document; -1 when it is left out.
    std::int32_t exportedIndex(std::int64_t pageIndex) const;

    const std::int32_t fPageCount = countPages(fDescription.calls);
    Span fExported{1, fPageCount};
    const Comment* fSelected = nullptr;
    bool fCollapsed = false;
};

}  // namespace office
