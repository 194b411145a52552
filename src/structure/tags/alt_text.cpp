/*
 * Holds back the alternate texts of a page, then offers each to the host callback and writes the
 * outcome to its structure element. A record is pushed when a node begins, moves from the stack to
 * the queue when it closes, and is applied in the order of closing.
 */
#include "structure/tags/alt_text.h"

#include "platform/bstr.h"

namespace vorn {

void AltTextQueue::pushAltTextRecord(const BeginNodeComment& begin) {
    if (!fTarget.fHostCallback || fTarget.fDocType == VornDocType::PowerPoint) return;
    // The count before the node draws is the index of its first element. With 3 elements at the
    // begin and 5 at the end, the range is 3 to 4.
    const int next = fPage.fCurrentPageContent.count();
    fAltTextStack.push_back({next, next, {}, begin.altText, begin.hasContent});
}

bool AltTextQueue::popAltTextRecord(bool keep) {
    if (fAltTextStack.empty()) return false;
    // One end closes every record without an end of its own that lies on top, then the first one
    // that has an end.
    while (AltTextRecord* record = innermost()) {
        const bool isEnded = record->hasEnd;
        if (keep && !record->text.empty()) {
            record->lastContentIndex = fPage.fCurrentPageContent.count() - 1;
            fPendingAltText.push_back(std::move(*record));
        }
        fAltTextStack.pop_back();
        if (isEnded) break;
    }
    return true;
}

bool AltTextQueue::flushAltTextRecord(bool apply) {
    if (fPendingAltText.empty()) return false;
    if (apply) ApplyAltTextRecord(fPendingAltText.front());
    fPendingAltText.pop_front();
    return true;
}

void AltTextQueue::drainAltTextRecords(bool apply) {
    while (popAltTextRecord(apply)) continue;
    while (flushAltTextRecord(apply)) continue;
}

void AltTextQueue::ApplyAltTextRecord(const AltTextRecord& record) const {
    // An empty container at the end of the page is gone by now, though the record counted it.
    const int last = std::min(record.lastContentIndex, fPage.fCurrentPageContent.count() - 1);
    const platform::Bstr original(record.text);
    // The callback gets the text and also the address of this pointer, so it can put another text
    // or null in its place. `original` has to outlive the uses below.
    const char16_t* text = original.view().data();
    fTarget.fHostCallback->applyAltText(fTarget.fDocument.raw(), fPage.fCurrentPage.raw(),
                                        fPage.fCurrentPageContent.raw(), &fPage.fPageRect, record.element.raw(),
                                        record.firstContentIndex, last, text, &text);
    if (!record.element || !text) return;
    if (record.element.role() == "Link"_atom) {
        record.element.setLinkAltText(text);
    } else {
        record.element.setAltText(text);
    }
}

}  // namespace vorn
