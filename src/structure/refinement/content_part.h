#pragma once

#include "host/content.h"
#include "host/frame.h"

namespace vorn {

// A new content, put together from the runs and elements of another, which keeps them.
class ContentPart {
public:
    // Call inside a host frame: a run that cannot be moved ends that frame, before any text has been lost.
    void addRun(const host::TextElement& source, int run) {
        if (!fText) fContent.append(fText = host::TextElement::make());
        if (!MoveContentElement(source, run, fText)) host::raiseError(kRunNotMoved);
    }

    void addElement(const host::Element& element) {
        fContent.append(element);
        fText = {};
    }

    const host::Content& content() const { return fContent; }

private:
    static constexpr std::int32_t kRunNotMoved = 1;

    host::Content fContent = host::Content::make();
    host::TextElement fText;  // The content's last element, while that is text.
};

}  // namespace vorn
