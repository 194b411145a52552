#pragma once

#include <deque>
#include <vector>

#include "host/structure.h"
#include "structure/struct_comment.h"
#include "structure/target.h"

namespace vorn {

struct AltTextRecord {
    int firstContentIndex = 0;  // The node's range among the elements of the page content.
    int lastContentIndex = 0;
    host::StructElement element;
    std::u16string text;
    bool hasEnd = true;  // A node without content has none; its record closes with the one around it.
};

// In Word and Excel the add-in sees each alternate text, with the content that it describes, and may replace it.
// So the texts wait until their page is complete.
class AltTextQueue {
public:
    AltTextQueue(const TargetDocument& target, const TargetPage& page) : fTarget(target), fPage(page) {}

    // At the begin and at the end of every node's comment, tagged or not.
    void pushAltTextRecord(const BeginNodeComment& begin);
    bool popAltTextRecord(bool keep);

    // The record of the node that has just begun; null when texts do not go through the add-in.
    AltTextRecord* innermost() { return fAltTextStack.empty() ? nullptr : &fAltTextStack.back(); }
    const AltTextRecord* lastClosed() const { return fPendingAltText.empty() ? nullptr : &fPendingAltText.back(); }

    // Closes the open records. Applies all of them, or forgets them.
    void drainAltTextRecords(bool apply);

private:
    bool flushAltTextRecord(bool apply);
    void ApplyAltTextRecord(const AltTextRecord& record) const;

    const TargetDocument& fTarget;
    const TargetPage& fPage;
    std::vector<AltTextRecord> fAltTextStack;
    std::deque<AltTextRecord> fPendingAltText;
};

}  // namespace vorn
