// Documents and their pages.
#pragma once

#include "host/content.h"
#include "host/owner.h"

namespace vorn::host {

// A page's content, held for as long as this lives. It must not outlive its page.
class PageContent : public Content {
public:
    PageContent() = default;
    explicit PageContent(HostPage page);

    // The content stays the page's, so this may outlive the hold.
    Content content() const { return *this; }

private:
    static void release(HostPage page) { pageContentProcs().releasePageContent(page, nullptr); }

    Owner<HostPage, release> fPage;
};

// An acquired page. It must be gone before the page is deleted or its document closed.
class Page {
public:
    Page() = default;
    explicit Page(HostPage acquired) : fPage(acquired) {}

    HostPage raw() const { return fPage.get(); }
    explicit operator bool() const { return fPage != nullptr; }

    int number() const { return documentProcs().getPageNumber(raw()); }
    Rect box() const;
    Object object() const { return documentProcs().getPageObject(raw()); }

    PageContent acquireContent() const { return PageContent(raw()); }
    // Writes the content, as it now stands, into the page.
    void setContent() const { pageContentProcs().setPageContent(raw(), nullptr); }
    void notifyChanged() const { documentProcs().notifyPageChanged(raw()); }
    bool needsTransparencyGroup() const { return documentProcs().pageNeedsTransparencyGroup(raw(), false); }

private:
    static void release(HostPage page) { documentProcs().releasePage(page); }

    Owner<HostPage, release> fPage;
};

// -1 for an object that is no page.
inline int pageIndexOf(Object pageObject) { return documentProcs().getPageIndexOfObject(pageObject.raw()); }

// Names a document without owning it.
class Document {
public:
    Document() = default;
    Document(HostDocument document) : fDocument(document) {}
    static Document of(ObjectDocument objects) { return documentProcs().getDocumentOfObjectDocument(objects.raw()); }

    HostDocument raw() const { return fDocument; }
    explicit operator bool() const { return fDocument != nullptr; }

    ObjectDocument objects() const { return documentProcs().getObjectDocument(fDocument); }

    int pageCount() const { return documentProcs().getPageCount(fDocument); }
    Page appendPage(const Rect& box) const { return Page(documentProcs().createPage(fDocument, pageCount() - 1, box)); }
    Page acquirePage(int index) const { return Page(documentProcs().acquirePage(fDocument, index)); }
    void deletePage(int index) const { documentProcs().deletePages(fDocument, index, index, nullptr, nullptr); }

    // False when the host gave no text for one of them.
    bool setXmpProperty(const char* namespaceUri, const char* prefix, const char* name, const char* value) const;

private:
    HostDocument fDocument = nullptr;
};

// Closes its document, unless it was handed over.
class OwnedDocument {
public:
    OwnedDocument() = default;
    static OwnedDocument create();

    Document get() const { return fDocument.get(); }
    explicit operator bool() const { return fDocument != nullptr; }

    HostDocument handOver() { return fDocument.release(); }

private:
    static void close(HostDocument document) { documentProcs().closeDocument(document); }

    Owner<HostDocument, close> fDocument;
};

}  // namespace vorn::host
