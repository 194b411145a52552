// The comments that the port meets while a page is played.
#include "engine/converter/emf_to_pdf_conv.h"
#include "host/frame.h"

namespace vorn {

void EmfToPdfConv::HandleMetafileComment(void*, const void* record, std::uint32_t size) {
    EmfToPdfConv* converter = CurrentConverter;
    if (!converter || !converter->fDocument || !converter->fDocument->fPage.fCurrentPageContent ||
        converter->fCommentFailed)
        return;

    // Nothing may unwind through the player. After a failure the structure is incomplete, so the page fails.
    converter->fCommentFailed = true;
    try {
        converter->fCommentFailed = !host::guarded([&] {
            const auto comment = parseStructComment({static_cast<const std::byte*>(record), size});
            if (comment) std::visit([&](const auto& parsed) { converter->handle(parsed); }, *comment);
        });
    } catch (const std::exception&) {
    }
}

void EmfToPdfConv::handle(const BeginNodeComment& comment) {
    fDocument->fAltTexts.pushAltTextRecord(comment);
    if (comment.node.type == StructNodeType::TableCell) fPageHasTableCell = true;
    if (fDocument->fStructure) fDocument->fStructure->beginStructNode(comment);
}

void EmfToPdfConv::handle(const EndNodeComment&) {
    fDocument->fAltTexts.popAltTextRecord(true);
    if (fDocument->fStructure) fDocument->fStructure->endStructNode();
}

void EmfToPdfConv::handle(const UnicodeTextComment& comment) { applyUnicodeTextAndLanguage(comment); }

void EmfToPdfConv::applyUnicodeTextAndLanguage(const UnicodeTextComment& comment) {
    if (!comment.text.empty()) fUnicodeRecovery.announceUnicodeText(comment.text);
    if (fDocument->fStructure) fDocument->fStructure->applyLanguage(comment.lcid);
}

void EmfToPdfConv::handle(const LanguageComment& comment) {
    if (fDocument->fStructure) fDocument->fStructure->applyRightToLeft(comment.lcid);
    applyUnicodeTextAndLanguage(comment);
}

void EmfToPdfConv::handle(const EndUnicodeTextComment&) { fUnicodeRecovery.clearUnicodeText(); }

void EmfToPdfConv::handle(const ExternalLinkComment& comment) {
    if (fDocument->fLinks) fDocument->fLinks->addExternalLink(comment);
}

void EmfToPdfConv::handle(const InternalLinkComment& comment) {
    if (fDocument->fLinks) fDocument->fLinks->addInternalLink(comment);
}

}  // namespace vorn
