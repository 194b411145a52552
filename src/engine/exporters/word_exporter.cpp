/*
 * Has Word export the open document in its fixed format, with this exporter passed along as the
 * extension object, and supplies what surrounds that call: the page total, the hyperlink base, the
 * comment notes and the tag refinement. The conversion options choose the pages, the markup and
 * the bookmarks. pageRangeOf serves both the export and the notes, so that the two agree on the
 * pages. documentHandedOver uses the tag refinement that documentBegun has put into the result, so
 * documentBegun must come first.
 */
#include "engine/exporters/word_exporter.h"

#include <vorn/office/word.h>

#include "engine/converter/emf_to_pdf_conv.h"
#include "engine/exporters/hyperlink_base.h"
#include "engine/exporters/office_object.h"
#include "engine/exporters/word_comments.h"
#include "host/frame.h"
#include "host/tag_refinement.h"
#include "logging/engine_log.h"
#include "platform/text.h"

namespace vorn {
namespace {

namespace word = mso::word;
using platform::throwIfFailed;
using platform::Variant;

// Pages count from 1.
struct PageRange {
    word::ExportRange kind = word::ExportRange::All;
    LONG from = 1, to = 1;
};

// Current and Range both bring their pages as an array of two indexes. Another kind, another array
// type or another number of elements falls back to the whole document instead of failing.
PageRange pageRangeOf(const VornConversionOptions& options) {
    using enum VornPageRangeKind;
    if (options.pageRangeKind == Selection) return {word::ExportRange::Selection};
    if (options.pageRangeKind != Current && options.pageRangeKind != Range) return {};
    if (options.pageSelection.vt != (VT_ARRAY | VT_I4)) return {};

    const platform::SafeArrayLock<std::uint32_t> lock(options.pageSelection.parray);
    const auto pages = lock.elements();
    if (pages.size() != 2) return {};
    // The options count pages from 0 and Word from 1, so indexes 2 and 4 become pages 3 to 5, both
    // included.
    return {word::ExportRange::FromTo, static_cast<LONG>(pages[0] + 1), static_cast<LONG>(pages[1] + 1)};
}

// When Word does not say whether markup is shown, it counts as shown; a count that cannot be read
// is 0. So markup is reported only when at least one comment or revision was really counted.
bool hasVisibleMarkup(const OfficeObject& document) {
    return valueOr(document, word::Document::kShowsMarkup, VARIANT_TRUE) &&
           (valueOr(childOf(document, word::Document::kComments), word::Comments::kCount, 0) > 0 ||
            valueOr(childOf(document, word::Document::kRevisions), word::Collection::kCount, 0) > 0);
}

// Comments that become PDF notes rule out markup, whatever the other options say, or they would
// also be drawn on the page.
word::ExportItem itemOf(const VornConversionOptions& options, const OfficeObject& document) {
    const bool withMarkup =
        !options.commentsAsNotes && (options.exportMarkup || options.exportMarkupAlt || hasVisibleMarkup(document));
    return withMarkup ? word::ExportItem::WithMarkup : word::ExportItem::Content;
}

word::Bookmarks bookmarksOf(VornBookmarkMode mode) {
    if (mode == VornBookmarkMode::Headings) return word::Bookmarks::Headings;
    return mode == VornBookmarkMode::WordBookmarks ? word::Bookmarks::WordBookmarks : word::Bookmarks::None;
}

// Word counts a comment's page in the whole document, but the PDF holds only the range.
CommentNoteMap notesWithin(const PageRange& range, CommentNoteMap notes) {
    if (range.kind != word::ExportRange::FromTo) return notes;
    CommentNoteMap moved;
    for (auto& [pageIndex, list] : notes) {
        // With pages 3 to 5, index 3 (the fourth page) becomes 3 + 1 - 3 = 1, the second page of
        // the PDF. Index 1 gives -1 and index 5 is not below `to`, so both are dropped. The 64-bit
        // type keeps the sum from overflowing.
        const std::int64_t indexInRange = std::int64_t{pageIndex} + 1 - range.from;
        if (indexInRange < 0 || pageIndex >= range.to) continue;
        // Each record carries its page index besides the map's key, so both have to move together.
        for (CommentNoteRecord& note : list) note.pageIndex = static_cast<std::int32_t>(indexInRange);
        moved[static_cast<std::int32_t>(indexInRange)] = std::move(list);
    }
    return moved;
}

// A failed read or a value that is not a boolean counts as unsaved, so that a document is marked
// as saved again only when it surely was.
bool isSaved(IDispatch* document) {
    Variant saved;
    return SUCCEEDED(GetPropertyByName(document, u"Saved", saved)) && saved.vt == VT_BOOL && saved.boolVal;
}

// The size goes over as ANSI text. If it cannot be turned into text, the refinement is left as it
// is.
void handOverMostFrequentSize(double size, host::TagRefinement refinement) {
    const auto text = Variant::ofDouble(size).tryChangeTo(VT_BSTR);
    if (text) host::guarded([&] { refinement.setMostFrequentSize(platform::toAnsi(text->text()).c_str()); });
}

}  // namespace

HRESULT CWordExporter::doExport() {
    LogEngineMessage("WordExporter::doExport:Word Exporter Workflow has started...");
    const HRESULT result = exportDocument();
    LogEngineMessage(SUCCEEDED(result) ? "WordExporter::doExport:Word Exporter Workflow has Ended Successfully."
                                       : "WordExporter::doExport:Word Exporter Workflow has Failed.");
    return result;
}

HRESULT CWordExporter::exportDocument() {
    const OfficeObject document = queryOffice<word::Document>(fDocument);
    if (!document) return E_FAIL;

    const word::ExportItem item = itemOf(fOptions, document);
    const OfficeObject flagHolder = childOf(document, word::Document::kFlagHolder);
    // A missing holder or an unreadable flag counts as false and does not stop the export.
    fResult.wordDocumentFlag = valueOr(flagHolder, word::FlagHolder::kFlag, VARIANT_FALSE) != VARIANT_FALSE;
    const PageRange range = pageRangeOf(fOptions);
    const platform::Bstr fileName(fOutputName.view());
    // Word's fixed-format export accepts an extension object, through which an add-in can take the
    // output in place of Word's own writer.
    Variant extension = Variant::ofUnknown(this);
    fFeedback.pumpMessages();

    return callOffice([&] {
        return callEntry(document, word::Document::kExportAsFixedFormat, fileName.get(), word::kFormatPdf,
                         /*openAfterwards=*/VARIANT_FALSE, word::kOptimizeForPrint, range.kind, range.from, range.to,
                         item,
                         /*includeProperties=*/VARIANT_FALSE, /*keepRightsManagement=*/VARIANT_FALSE,
                         bookmarksOf(fOptions.bookmarkMode), /*structureTags=*/VARIANT_TRUE,
                         /*bitmapMissingFonts=*/VARIANT_FALSE, /*pdfA1=*/VARIANT_FALSE, &extension);
    });
}

HRESULT CWordExporter::readDocumentProperties() {
    const OfficeObject document = queryOffice<word::Document>(fDocument);
    if (!document) return E_FAIL;

    // Reading the properties makes Word take the document for changed. Undo that, but never hide the user's edits.
    const bool wasSaved = isSaved(fDocument);
    const OfficeObject properties = childOf(document, word::Document::kBuiltInProperties);
    fHyperlinkBase = readHyperlinkBase(properties.get(), {VT_I4, word::kHyperlinkBaseProperty});
    // The result is not checked: a document whose name cannot be read still counts as a success.
    callEntry(document, word::Document::kFullName, fDocumentName.put());
    if (wasSaved) PutPropertyByName(fDocument, u"Saved", Variant::ofBool(true));
    return S_OK;
}

HRESULT CWordExporter::afterExport() {
    if (!fContext.showProgress) fResult.wordAfterExportFlag = 1;
    return S_OK;
}

// A count that fails or has another type sets the total to 1, so the progress reports still have a
// number to divide by. The failure itself goes back to the caller.
HRESULT CWordExporter::countPages() {
    Variant count;
    const HRESULT result = CallMethodByName(fDocument, u"ComputeStatistics", count, {{VT_I4, word::kStatisticPages}});
    fFeedback.setPageTotal(SUCCEEDED(result) && count.vt == VT_I4 ? count.lVal : 1);
    return result;
}

void CWordExporter::documentBegun() {
    if (!refinesTags()) return;
    // Fetched before the early returns below, so the result holds the refinement even when the
    // document has no string users.
    fResult.tagRefinement = fConverter->getTagRefinement();

    const OfficeObject document = queryOffice<word::Document>(fDocument);
    if (!document) return;
    OfficeObject users;
    LONG count = 0;
    throwIfFailed(callEntry(document, word::Document::kStringUsers, users.put()));
    throwIfFailed(callEntry(users, word::Collection::kCount, &count));
    // The document string is handed to the converter only when the document has users of it.
    if (count <= 0) return;

    platform::Bstr text;
    callEntry(document, word::Document::kDocumentString, text.put());
    fConverter->setWordDocumentString(text.view());
}

void CWordExporter::beforeFinishing() {
    if (!fOptions.commentsAsNotes) return;
    CommentNoteMap notes;
    // CollectWordComments also fails when there is no comment to add, so a failure only means a
    // PDF without notes and not a failed export.
    if (FAILED(CollectWordComments(notes, fContext.application, fDocument, fAddin))) return;
    fConverter->addCommentAnnotations(notesWithin(pageRangeOf(fOptions), std::move(notes)));
}

void CWordExporter::documentHandedOver() {
    if (!refinesTags()) return;
    const double size = fConverter->mostFrequentFontSize();
    // The refinement gets only a real size, but the host callback is told the value in either
    // case, `kNoFontSize` included.
    if (size != IVornHostCallback::kNoFontSize) handOverMostFrequentSize(size, fResult.tagRefinement);
    if (fContext.hostCallback) fContext.hostCallback->reportMostFrequentFontSize(size);
}

}  // namespace vorn
