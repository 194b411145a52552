#pragma once

#include "structure/tags/struct_node.h"

namespace vorn {

// Where the page's port draws.
class ContentCollector {
public:
    // Drawing goes into a fresh content, which is returned, until the matching end.
    virtual host::Content beginNestedContent() = 0;
    virtual void endNestedContent() = 0;

protected:
    ~ContentCollector() = default;
};

// Divides the content of one page into marked-content containers. They are never nested: at most one is open, and it
// is the page's last element.
class MarkedContentWriter {
public:
    MarkedContentWriter(const TargetDocument& target, const TargetPage& page, ContentCollector& collector)
        : fTarget(target), fPage(page), fCollector(collector) {}

    // What is drawn from now on belongs to the element.
    void open(host::Atom tag, host::StructElement owner);
    // What is drawn from now on is a header or a footer.
    void openArtifact(StructNodeType type);

    // False when nothing was drawn. An element's container is then taken out again.
    bool close();
    bool isOpen() const { return static_cast<bool>(fContainer); }

    // Marks the container that was closed last as one whose reading order is suspect. False when it could not.
    bool WrapTagSuspect() const;

private:
    void append(host::Atom tag, host::Object dictionary);
    void SetArtifactBBox(const host::Container& artifact) const;
    void RemoveEmptyMarkedContent(const host::Container& container, host::StructElement owner);
    void forgetMarkedContentId(host::Object id);

    const TargetDocument& fTarget;
    const TargetPage& fPage;
    ContentCollector& fCollector;
    host::Container fContainer;
    host::StructElement fOwner;  // Null for an artifact.
    host::Object fParentTree;
};

}  // namespace vorn
