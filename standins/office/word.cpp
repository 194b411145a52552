#include "standins/office/word.h"

#include <algorithm>

#include "standins/office/page_links.h"

namespace office {

namespace word = mso::word;

Word::Word(Description description)
    : Application(std::move(description), word::Application::kIid, word::Document::kIid) {
    buildApplication();
    buildDocument();
}

void Word::buildApplication() {
    const auto addSwitch = [this](auto get, auto put, bool& value) {
        application().compute(get, [&value] { return value; }).on(put, [&value](VARIANT_BOOL next) {
            value = next != VARIANT_FALSE;
            return S_OK;
        });
    };
    addSwitch(word::Application::kGetFirstSwitch, word::Application::kPutFirstSwitch, state.firstSwitch);
    addSwitch(word::Application::kGetSecondSwitch, word::Application::kPutSecondSwitch, state.secondSwitch);

    const Object::Ref window = Object::make();
    window->answer(word::Window::kVisible, true).answer(word::Window::kSelection, makeSelection());
    application().answer(word::Application::kActiveWindow, window);
}

void Word::buildDocument() {
    const auto collectionOf = [](LONG count) {
        return Object::Ref(&Object::make()->answer(word::Collection::kCount, count));
    };
    const auto isHyperlinkBase = [](const Arguments& item) { return item.number(0) == word::kHyperlinkBaseProperty; };

    document()
        .answer(word::Document::kFullName, fDescription.fullName)
        .answer(word::Document::kBuiltInProperties, propertiesByName(isHyperlinkBase))
        .answer(word::Document::kComments, makeComments())
        .answer(word::Document::kRevisions, collectionOf(0))
        .answer(word::Document::kShowsMarkup, false)
        .answer(word::Document::kFlagHolder, Object::Ref(&Object::make()->answer(word::FlagHolder::kFlag, false)))
        .answer(word::Document::kStringUsers, collectionOf(fDescription.documentString.empty() ? 0 : 1))
        .answer(word::Document::kDocumentString, fDescription.documentString);

    document().on(u"Saved", DISPATCH_PROPERTYGET, [this](const Arguments&) { return Variant::ofBool(state.saved); });
    document().on(u"Saved", DISPATCH_PROPERTYPUT, [this](const Arguments& arguments) {
        state.saved = arguments.at(0, VT_BOOL).boolVal != VARIANT_FALSE;
        return Variant();
    });
    document().on(u"ComputeStatistics", DISPATCH_METHOD, [this](const Arguments& arguments) {
        return Variant::ofInt32(arguments.number(0) == word::kStatisticPages ? fPageCount : 0);
    });

    document().on(word::Document::kExportAsFixedFormat,
                  [this](BSTR, LONG format, VARIANT_BOOL, LONG, word::ExportRange range, LONG from, LONG to,
                         word::ExportItem item, VARIANT_BOOL, VARIANT_BOOL, word::Bookmarks bookmarks,
                         VARIANT_BOOL structureTags, VARIANT_BOOL, VARIANT_BOOL, VARIANT* extension) {
                      if (format != word::kFormatPdf || !structureTags) return E_INVALIDARG;
                      note("range " + number(range) + " from " + number(from) + " to " + number(to) + " item " +
                           number(item) + " bookmarks " + number(bookmarks));
                      const Span pages = range == word::ExportRange::FromTo ? Span{from, to} : Span{1, fPageCount};
                      return exportPages(*extension, pages, bookmarks != word::Bookmarks::None);
                  });
}

Object::Ref Word::makeComments() {
    const auto count = static_cast<LONG>(fDescription.comments.size());
    Object::Ref comments = Object::make();
    comments->answer(word::Comments::kCount, count)
        .on(word::Comments::kItem, [this, count](LONG item, IDispatch** out) {
            if (item < 1 || item > count) return DISP_E_BADINDEX;
            return Object::give(makeComment(fDescription.comments[item - 1]), out);
        });
    return comments;
}

Object::Ref Word::makeComment(const Comment& comment) {
    const Object::Ref scope = Object::make();
    scope->on(word::Range::kInformation, [&comment](word::Information what, VARIANT* out) {
        return what == word::Information::PageNumber ? Object::give(Variant::ofInt32(comment.page), out) : E_INVALIDARG;
    });
    scope->on(word::Range::kSelect, [this, &comment] {
        fSelected = &comment;
        fCollapsed = false;
        return S_OK;
    });

    Object::Ref object = Object::make();
    object->answer(word::Comment::kAuthor, comment.author)
        .answer(word::Comment::kDate, comment.date)
        .answer(word::Comment::kScope, scope)
        .answer(word::Comment::kRange, Object::Ref(&Object::make()->answer(word::Range::kText, comment.text)));
    return object;
}

Object::Ref Word::makeSelection() {
    Object::Ref selection = Object::make();
    selection->on(word::Selection::kCollapse, [this](VARIANT* direction) {
        fCollapsed = direction->vt == VT_I4 && direction->lVal == word::kCollapseToStart;
        return S_OK;
    });
    selection->on(word::Selection::kInformation, [this](word::Information what, VARIANT* out) {
        // A description tells only where the commented text starts.
        if (!fSelected || !fCollapsed) return E_FAIL;
        const bool horizontal = what == word::Information::HorizontalPosition;
        return Object::give(Variant::ofDouble(horizontal ? fSelected->x : fSelected->y), out);
    });
    return selection;
}

HRESULT Word::exportPages(const VARIANT& extension, Span pages, bool withOutline) {
    if (fPageCount == 0) return giveUp("the document has no pages");
    if (pages.first < 1 || pages.first > pages.last || pages.first > fPageCount) {
        return giveUp("the document has no page " + number(pages.first));
    }
    fExported = {pages.first, std::min(pages.last, fPageCount)};
    return runExport(extension, [&](IMsoDocExporter& exporter) { return replayPages(exporter, withOutline); });
}

HRESULT Word::replayPages(IMsoDocExporter& exporter, bool withOutline) {
    // The children of an outline entry that is left out move up to its parent.
    std::map<std::int32_t, std::int32_t> standsInFor;
    std::int64_t pageIndex = 0;

    for (const Call& call : fDescription.calls) {
        HRESULT result = S_OK;
        if (const auto* described = std::get_if<Outline>(&call)) {
            Outline entry = *described;
            entry.page = exportedIndex(entry.page);
            if (standsInFor.contains(entry.parent)) entry.parent = standsInFor[entry.parent];
            if (entry.page < 0 && entry.id != 0) standsInFor[entry.id] = entry.parent;
            if (entry.page >= 0 && withOutline) result = replay(exporter, entry);
        } else if (!std::holds_alternative<Page>(call) || exportedIndex(pageIndex++) >= 0) {
            result = replay(exporter, call);
        }
        if (FAILED(result)) return result;
    }
    return S_OK;
}

std::vector<std::byte> Word::render(const Page& page) const {
    std::vector<std::byte> metafile = Application::render(page);
    if (fExported.first > 1) {
        renumberLinkTargets(metafile, [this](std::uint32_t target) { return exportedIndex(target); });
    }
    return metafile;
}

std::int32_t Word::exportedIndex(std::int64_t pageIndex) const {
    const bool exported = pageIndex >= fExported.first - 1 && pageIndex < fExported.last;
    return exported ? static_cast<std::int32_t>(pageIndex - (fExported.first - 1)) : -1;
}

}  // namespace office
