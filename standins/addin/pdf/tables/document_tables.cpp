/*
 * Serves whole documents to the host: their pages, annotations, actions, destinations, file
 * specifications, bookmarks and metadata. Pages are counted objects, and those created or acquired
 * must be released by the caller. The rest are plain dictionaries or arrays of the document, so
 * their handles need no release, and asking for the object behind one returns the same handle.
 * Actions and file specifications are made first and then attached to a link or bookmark by
 * storing them under a key.
 */
#include "platform/text.h"
#include "standins/addin/pdf/document/file_path.h"
#include "standins/addin/pdf/document/navigation.h"
#include "standins/addin/pdf/library.h"
#include "standins/addin/pdf/tables/entry.h"
#include "standins/addin/pdf/tables/tables.h"

namespace addin::pdf {

namespace {

// Annotations, actions and file specifications are their own dictionaries.
Value dictionaryItself(Value object) {
    // Serves three calls that ask for the object behind a handle. Since the handle is that object,
    // only its kind is checked.
    require(object.is(Value::Kind::Dictionary), "expected a dictionary");
    return object;
}

// Makes an action with its one operand: `D` for a destination, `F` for a file.
Value actionWith(Document& document, Name type, Name key, Value value) {
    const Value action = makeAction(document, type);
    action.put(key, value);
    return action;
}

// With a base, the path is written relative to it.
Value newFileSpec(Document& document, HostFileSystem, HostPathRec& target, HostPath base) {
    const FilePath path = static_cast<FilePath&>(target).relativeTo(static_cast<FilePath*>(base));
    // No path remains to be named, so the caller gets a null object, which `isFileSpecValid`
    // reports as not valid.
    if (path.empty()) return {};
    return document.dictionary(
        {{name::Type, document.name("Filespec")}, {"F", document.string(vorn::platform::toAnsi(path.portableText()))}});
}

// Measures a title made of two-byte units, which ends with a zero unit and not with a zero byte.
// The bytes FE FF 00 41 00 00 give a size of 4: the single zero before 41 does not end it. The
// text must therefore end with two zero bytes at an even offset. The view points into the caller's
// memory.
std::string_view upToZeroUnit(const char* textString) {
    require(textString, "a text is missing");
    std::size_t size = 0;
    while (textString[size] || textString[size + 1]) size += 2;
    return {textString, size};
}

void setXmpProperty(Document& document, HostTextRec& uri, HostTextRec& prefix, HostTextRec& name, HostTextRec& value) {
    using vorn::platform::toUtf8;
    // The host's texts are UTF-16, and the metadata takes all four parts as UTF-8.
    document.metadata().set({toUtf8(uri.units), toUtf8(prefix.units), toUtf8(name.units), toUtf8(value.units)});
}

}  // namespace

// A document and its object document are one `Document` here, so going from one to the other
// returns the same address.
constinit const HostDocumentProcs kDocumentProcs{
    .createDocument = entry([] { return new Document; }),
    .closeDocument = close,
    .getObjectDocument = entry([](Document& document) { return &document; }),
    .getDocumentOfObjectDocument = entry([](Document& document) { return &document; }),

    .getPageCount = entry([](Document& document) { return document.pageCount(); }),
    .createPage = entry([](Document& document, int afterIndex, HostFixedRect box) {
        // The added reference is the caller's, to be given back with `releasePage`.
        return retained(document.createPage(afterIndex, box));
    }),
    .acquirePage = entry([](Document& document, int index) { return retained(document.page(index)); }),
    .releasePage =
        [](HostPage page) noexcept {
            if (page) page->release();
        },
    .deletePages =
        entry([](Document& document, int first, int last, void*, void*) { document.deletePages(first, last); }),
    .getPageNumber = entry([](Page& page) { return page.number; }),
    .getPageBox = entry([](Page& page, HostFixedRect& box) { box = page.box; }),
    .getPageObject = entry([](Page& page) { return page.dictionary; }),
    .getPageIndexOfObject = entry([](Value object) {
        // A null object or one that is no page of its document gives -1, never a raise for being
        // unknown.
        const Page* page = object ? Document::of(object).findPage(object) : nullptr;
        return page ? page->number : -1;
    }),
    .pageNeedsTransparencyGroup = entry([](Page& page, bool) {
        // A page may have no contents yet, so the stream is asked only if there is one. Otherwise
        // no group is needed.
        const Value contents = page.dictionary.get("Contents");
        return contents && contents.stream().usesTransparency;
    }),
    // No view shows the page.
    .notifyPageChanged = entry([](Page&) {}),

    .addNewAnnotation = entry<addAnnotation>(),
    .getAnnotationObject = entry<dictionaryItself>(),
    .getAnnotationFlags =
        entry([](Value annotation) { return annotation.get("F") ? annotation.get("F").integer() : 0; }),
    .setAnnotationFlags =
        entry([](Value annotation, std::int32_t flags) { annotation.put("F", annotation.store().integer(flags)); }),
    .setAnnotationColor = entry<setAnnotationColor>(),
    .setAnnotationTitle = entry([](Value annotation, const char* bytes, std::int32_t size) {
        // The size is given and not searched for, so a title may contain zero bytes, as two-byte
        // text does.
        annotation.put("T", annotation.store().string(bytesAt(bytes, size)));
    }),
    .setLinkBorder = entry<setLinkBorder>(),
    .setLinkAction = entry([](Value annotation, Value action) { annotation.put(name::A, action); }),

    .newAction = entry<makeAction>(),
    .newGoToAction = entry([](Document& document, Value destination, Document& target) {
        // A `GoTo` action can only name a place in its own document, so a target elsewhere is
        // refused before an action is made.
        require(&target == &document, "the destination lies in another document");
        return actionWith(document, "GoTo", "D", destination);
    }),
    .newFileAction =
        entry([](Document& document, Name type, Value file) { return actionWith(document, type, "F", file); }),
    .getActionObject = entry<dictionaryItself>(),
    .destinationFromArray = entry([](Value array) {
        // A destination needs at least a page and a way to show it, as in a page followed by
        // `Fit`. The array itself then serves as the destination.
        require(array.items().size() >= 2, "not a destination");
        return array;
    }),

    .newFileSpec = entry<newFileSpec>(),
    .isFileSpecValid = entry([](Value file) { return file.is(Value::Kind::Dictionary); }),
    .getFileSpecObject = entry<dictionaryItself>(),

    .getBookmarkRoot = entry<bookmarkRoot>(),
    .addChildBookmark = entry([](Value parent, const char* title) { return addBookmark(parent, upToZeroUnit(title)); }),
    .addChildBookmarkText =
        entry([](Value parent, HostTextRec& title) { return addBookmark(parent, encodeTextString(title.units)); }),
    .setBookmarkAction = entry([](Value bookmark, Value action) { bookmark.put(name::A, action); }),
};

// Metadata is set property by property, each under its namespace address and prefix.
constinit const HostMetadataProcs kMetadataProcs{
    .setXmpProperty = entry<setXmpProperty>(),
};

}  // namespace addin::pdf
