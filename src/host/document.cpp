#include "host/document.h"

#include "host/text.h"

namespace vorn::host {

PageContent::PageContent(HostPage page)
    : Content(share(pageContentProcs().acquirePageContent(page, nullptr))), fPage(raw() ? page : nullptr) {}

Rect Page::box() const {
    Rect box{};
    documentProcs().getPageBox(raw(), &box);
    return box;
}

bool Document::setXmpProperty(const char* namespaceUri, const char* prefix, const char* name, const char* value) const {
    const Text namespaceText(namespaceUri), prefixText(prefix), nameText(name), valueText(value);
    if (!namespaceText || !prefixText || !nameText || !valueText) return false;
    metadataProcs().setXmpProperty(fDocument, namespaceText.raw(), prefixText.raw(), nameText.raw(), valueText.raw());
    return true;
}

OwnedDocument OwnedDocument::create() {
    OwnedDocument document;
    document.fDocument.reset(documentProcs().createDocument());
    return document;
}

}  // namespace vorn::host
