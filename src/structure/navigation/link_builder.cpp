#include "structure/navigation/link_builder.h"

#include "host/frame.h"
#include "structure/navigation/annotation.h"
#include "structure/tags/struct_node_tree.h"

namespace vorn {
namespace {

enum class StringForm { Utf8, EscapedUtf8, TextString };

host::Object MakePdfStringObject(host::ObjectDocument objects, std::u16string_view text, StringForm form) {
    if (form == StringForm::TextString) return objects.newString(MakePdfTextString(text));
    const std::string utf8 = EncodeUtf8(text);
    return objects.newString(form == StringForm::EscapedUtf8 ? PercentEscape(utf8, EscapeMode::Uri) : utf8);
}

// An empty handle when the host refuses the path.
host::Path MakeHostPath(const std::u16string& windowsPath) {
    host::Path path;
    if (!host::guarded([&] { path = host::Path(windowsPath); })) host::endExceptionHandler();
    return path;
}

// No border, and inverted while it is pressed.
void SetLinkAppearance(host::ObjectDocument objects, host::Annotation link) {
    link.setLinkBorder({});
    link.setColor({0, 0, 0});
    host::guarded([&] { link.object().put("H"_atom, objects.newName("I"_atom)); });
}

}  // namespace

LinkBuilder::LinkBuilder(const TargetDocument& target, const TargetPage& page, PageRecords& pageRecords,
                         CStructNodeTree* nodeTree, LinkOrigins origins)
    : fTarget(target),
      fPage(page),
      fPageRecords(pageRecords),
      fStructNodeTree(nodeTree),
      fHyperlinkBase(std::move(origins.hyperlinkBase)),
      fDocumentPath(std::move(origins.documentPath)),
      fOutputPath(std::move(origins.outputPath)) {}

void LinkBuilder::addExternalLink(const ExternalLinkComment& link) {
    if (link.target.empty()) return;
    const std::optional<LinkTarget> target = ResolveLinkTarget(link.target, fHyperlinkBase, fDocumentPath);
    if (!target) return;
    const host::Action action = IsUrlTarget(target->text) ? makeUriAction(target->text) : makeLaunchAction(*target);
    if (action) addLinkAnnotation(link.area, action);
}

void LinkBuilder::addInternalLink(const InternalLinkComment& link) {
    fPageRecords.back().queueInternalLink(link.target, addLinkAnnotation(link.area, {}));
}

void LinkBuilder::resolveInternalLinks() const {
    for (const PageRecord& record : fPageRecords) record.resolveInternalLinks(fPageRecords, fTarget.fDocument);
}

host::Action LinkBuilder::makeUriAction(std::u16string_view url) const {
    const StringForm form = IsIPv6LiteralTarget(fTarget.fDocType, url) ? StringForm::Utf8 : StringForm::EscapedUtf8;
    return host::guardedOr(host::Action(), [&] {
        const host::Action action = host::Action::make(fTarget.fDocument, "URI"_atom);
        action.object().put("URI"_atom, MakePdfStringObject(fTarget.fObjectDocument, url, form));
        return action;
    });
}

host::Action LinkBuilder::makeLaunchAction(const LinkTarget& file) const {
    if (fTarget.fStandardsMode || !PassesFragmentTest(file.text)) return {};
    const host::Path path = MakeHostPath(file.text);
    if (!path) return {};
    const host::Path output = MakeHostPath(fOutputPath);

    std::u16string launchText;
    if (file.isRelativeFile) host::guarded([&] { launchText = path.relativeTo(output); });
    if (launchText.empty()) launchText = file.text;

    return host::guardedOr(host::Action(), [&] {
        const host::FileSpec spec(fTarget.fDocument, path, output);
        if (!spec.isValid()) return host::Action();
        const host::Action action = host::Action::makeForFile(fTarget.fDocument, "Launch"_atom, spec);
        spec.object().put("UF"_atom, MakePdfStringObject(fTarget.fObjectDocument, launchText, StringForm::TextString));
        return action;
    });
}

host::Annotation LinkBuilder::addLinkAnnotation(const LinkArea& area, host::Action action) {
    const host::Annotation link =
        host::Annotation::add(fPage.fCurrentPage, "Link"_atom, LinkRectToPageSpace(fPage.fPageRect, area));
    SetLinkAppearance(fTarget.fObjectDocument, link);
    if (fTarget.fStandardsMode) UpdateAnnotationFlags(link, host::Annotation::kPrint, kHidingAnnotationFlags);
    if (action) link.setLinkAction(action);
    if (fStructNodeTree) fStructNodeTree->addLinkObjRef(link, fPage.fPageObject);
    return link;
}

}  // namespace vorn
