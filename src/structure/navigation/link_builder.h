#pragma once

#include <string>

#include "structure/navigation/link_target.h"
#include "structure/navigation/page_record.h"
#include "structure/target.h"

namespace vorn {

class CStructNodeTree;

// What relative targets are named from. Any of them may be empty.
struct LinkOrigins {
    std::u16string hyperlinkBase;
    std::u16string documentPath;
    std::u16string outputPath;
};

// Puts the link annotations on the page that is being converted, which is that of the last record. All that a link
// leaves behind belongs to the page, its record or the node tree, and goes with them when a page attempt is undone.
class LinkBuilder {
public:
    // All but the origins outlive the builder. The node tree is null without tagging.
    LinkBuilder(const TargetDocument& target, const TargetPage& page, PageRecords& pageRecords,
                CStructNodeTree* nodeTree, LinkOrigins origins);

    // Makes nothing for a target that cannot, or under a standard may not, be opened.
    void addExternalLink(const ExternalLinkComment& link);
    // The link has no action until `resolveInternalLinks`.
    void addInternalLink(const InternalLinkComment& link);

    void resolveInternalLinks() const;

private:
    // Both are null when they fail.
    host::Action makeUriAction(std::u16string_view url) const;
    host::Action makeLaunchAction(const LinkTarget& file) const;

    host::Annotation addLinkAnnotation(const LinkArea& area, host::Action action);

    const TargetDocument& fTarget;
    const TargetPage& fPage;
    PageRecords& fPageRecords;
    CStructNodeTree* fStructNodeTree;
    std::u16string fHyperlinkBase;
    std::u16string fDocumentPath;
    std::u16string fOutputPath;
};

}  // namespace vorn
