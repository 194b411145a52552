// Annotations, actions and bookmarks. All are handles to objects of the document, and null unless given one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/document.h"
#include "host/path.h"
#include "host/text.h"

namespace vorn::host {

class FileSpec {
public:
    // Relative to the file `base`, which may be an empty handle.
    FileSpec(Document document, const Path& target, const Path& base)
        : fSpec(documentProcs().newFileSpec(document.raw(), target.fileSystem(), target.raw(), base.raw())) {}

    HostObject raw() const { return fSpec; }
    bool isValid() const { return documentProcs().isFileSpecValid(fSpec); }
    Object object() const { return documentProcs().getFileSpecObject(fSpec); }

private:
    HostObject fSpec;
};

class Destination {
public:
    explicit Destination(Object array) : fDestination(documentProcs().destinationFromArray(array.raw())) {}

    HostObject raw() const { return fDestination; }

private:
    HostObject fDestination;
};

class Action {
public:
    Action() = default;
    static Action make(Document document, Atom type) {
        return Action(documentProcs().newAction(document.raw(), type.raw()));
    }
    static Action makeGoTo(Document document, Destination destination) {
        return Action(documentProcs().newGoToAction(document.raw(), destination.raw(), document.raw()));
    }
    static Action makeForFile(Document document, Atom type, FileSpec file) {
        return Action(documentProcs().newFileAction(document.raw(), type.raw(), file.raw()));
    }

    HostObject raw() const { return fAction; }
    explicit operator bool() const { return !Object(fAction).isNull(); }
    Object object() const { return documentProcs().getActionObject(fAction); }

private:
    explicit Action(HostObject action) : fAction(action) {}

    HostObject fAction;
};

class Annotation {
public:
    enum Flag : std::uint32_t {
        kInvisible = 1,
        kHidden = 2,
        kPrint = 4,
        kNoZoom = 8,
        kNoRotate = 0x10,
        kNoView = 0x20
    };

    Annotation() = default;
    // Adds one after the page's others.
    static Annotation add(const Page& page, Atom subtype, const Rect& area) {
        return Annotation(documentProcs().addNewAnnotation(page.raw(), kHostAfterLastAnnotation, subtype.raw(), &area));
    }

    Object object() const { return documentProcs().getAnnotationObject(fAnnotation); }

    std::uint32_t flags() const { return documentProcs().getAnnotationFlags(fAnnotation); }
    void setFlags(std::uint32_t flags) const { documentProcs().setAnnotationFlags(fAnnotation, flags); }
    void setColor(Rgb rgb) const {
        const HostAnnotationColor color{HostAnnotationColorSpace::Rgb, {rgb.red, rgb.green, rgb.blue}};
        documentProcs().setAnnotationColor(fAnnotation, &color);
    }
    void setTitle(std::u16string_view title) const {
        const std::string bytes = MakePdfTextString(title);
        documentProcs().setAnnotationTitle(fAnnotation, bytes.data(), static_cast<std::int32_t>(bytes.size()));
    }
    void setLinkBorder(const HostLinkBorder& border) const { documentProcs().setLinkBorder(fAnnotation, &border); }
    void setLinkAction(Action action) const { documentProcs().setLinkAction(fAnnotation, action.raw()); }

private:
    explicit Annotation(HostObject annotation) : fAnnotation(annotation) {}

    HostObject fAnnotation;
};

class Bookmark {
public:
    Bookmark() = default;
    static Bookmark rootOf(Document document) { return Bookmark(documentProcs().getBookmarkRoot(document.raw())); }

    explicit operator bool() const { return !Object(fBookmark).isNull(); }

    // Both add a last child.
    Bookmark addChild(const Text& title) const {
        return Bookmark(documentProcs().addChildBookmarkText(fBookmark, title.raw()));
    }
    Bookmark addChild(std::u16string_view title) const {
        const std::string terminated = MakePdfTextString(title) + std::string(2, '\0');
        return Bookmark(documentProcs().addChildBookmark(fBookmark, terminated.data()));
    }
    void setAction(Action action) const { documentProcs().setBookmarkAction(fBookmark, action.raw()); }

private:
    explicit Bookmark(HostObject bookmark) : fBookmark(bookmark) {}

    HostObject fBookmark;
};

}  // namespace vorn::host
