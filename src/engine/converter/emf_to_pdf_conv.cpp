#include "engine/converter/emf_to_pdf_conv.h"

#include "host/addin.h"
#include "platform/feature_switch.h"
#include "platform/text.h"
#include "structure/navigation/comment_annotations.h"

namespace vorn {

EmfToPdfConv::EmfToPdfConv(VornDocType docType, const VornOfficeContext& context, const VornConversionOptions& options,
                           std::u16string_view documentName, std::u16string_view outputName,
                           std::u16string_view hyperlinkBase)
    : fDocType(docType),
      fOfficeContext(context),
      fOptions(options),
      fLinkOrigins{std::u16string(hyperlinkBase), std::u16string(documentName), std::u16string(outputName)},
      fHeaderFooterOrderFeature(IsFeatureEnabled(u"2925538", FeatureDefault::Off)) {
    fUnicodeRecovery.setConformanceLevelA(options.conformance == PDFConformance::A2a ||
                                          options.conformance == PDFConformance::A3a);
    CurrentConverter = this;
}

EmfToPdfConv::~EmfToPdfConv() { CurrentConverter = nullptr; }

EmfToPdfConv::Document::Document(const EmfToPdfConv& converter)
    : fTarget{.fDocument = fOwner.get(),
              .fObjectDocument = fOwner.get().objects(),
              .fDocType = converter.fDocType,
              .fConformance = converter.fOptions.conformance,
              .fStandardsMode = converter.fOptions.standardsMode != 0,
              .fRefinementOn = !converter.fOptions.noTagRefinement1 && !converter.fOptions.noTagRefinement2,
              .fHostCallback = converter.fOfficeContext.hostCallback},
      fOutline(fTarget, fPageRecords, converter.outlineRootTitle()) {
    if (converter.fOptions.tagged) fStructure.emplace(fTarget, fPage, fAltTexts);
    if (fStructure && fTarget.fDocType == VornDocType::Word && fTarget.fRefinementOn) {
        fStructure->setRefiner(fRefinement.emplace(fTarget, fPage));
    }
    if (converter.fOptions.createLinks) {
        fLinks.emplace(fTarget, fPage, fPageRecords, fStructure ? &fStructure->nodeTree() : nullptr,
                       converter.fLinkOrigins);
    }
}

OutlineBuilder::RootTitle EmfToPdfConv::outlineRootTitle() const {
    if (fDocType != VornDocType::Word || fOptions.bookmarkMode != VornBookmarkMode::WordBookmarks) return nullptr;
    return [addin = fOfficeContext.addin] {
        return std::u16string(host::Addin(addin).string(VornStringId::OutlineRootTitle).view());
    };
}

void EmfToPdfConv::beginDocument(std::uint32_t pass) {
    fUnicodeRecovery.clearUnicodeText();
    if (pass == 1) {
        fDocument.reset();
        fDocument = std::make_unique<Document>(*this);
    } else if (fDocument && fDocument->fStructure) {
        fDocument->fStructure->beginPass();
    }
}

void EmfToPdfConv::forgetDeletedPage() {
    if (fDocument) ForgetLastPage(fDocument->fPageRecords);
}

void EmfToPdfConv::beginStructNodeFromExporter(std::uint32_t parentId, std::uint32_t order, const StructNodeInfo& node,
                                               std::uint32_t noContent) {
    if (!fDocument || !fDocument->fStructure) return;
    fDocument->fStructure->beginStructNodeFromExporter({parentId, static_cast<std::int32_t>(order), node, !noContent});
}

void EmfToPdfConv::endStructNodeFromExporter() {
    if (fDocument && fDocument->fStructure) fDocument->fStructure->endStructNodeFromExporter();
}

void EmfToPdfConv::endDocumentStructure() {
    if (fDocument && fDocument->fStructure) fDocument->fStructure->endDocumentStructure();
}

void EmfToPdfConv::addOutlineItem(const OutlineEntry& entry, std::int32_t parentId) {
    if (fDocument) fDocument->fOutline.addOutlineItem(entry, parentId);
}

void EmfToPdfConv::addCommentAnnotations(const CommentNoteMap& notes) {
    if (fDocument) BuildCommentAnnotations(notes, fDocument->fPageRecords, fDocument->fTarget);
}

HRESULT EmfToPdfConv::takeDocument(HostDocument* document) {
    if (!document) return E_INVALIDARG;
    *document = fDocument ? fDocument->fOwner.handOver() : nullptr;
    return *document ? S_OK : E_FAIL;
}

void EmfToPdfConv::getSaveInfo(VornConversionResult& result) const {
    if (!fDocument) return;
    const ResourcePort& resources = fDocument->fResources;
    result.saveFlags = static_cast<std::uint32_t>(std::int32_t{resources.saveFlags()});
    result.compressionFlags = resources.compressionFlags();
    result.pdfMajorVersion = resources.majorPdfVersion();
    result.pdfMinorVersion = resources.minorPdfVersion();
    result.pdfmarkFound = fPdfmarkFound;
}

HostTagRefinement EmfToPdfConv::getTagRefinement() const {
    return fDocument && fDocument->fRefinement ? fDocument->fRefinement->tagRefinement().raw() : nullptr;
}

void EmfToPdfConv::setWordDocumentString(std::u16string_view text) {
    if (fDocument && fDocument->fRefinement) fDocument->fRefinement->setWordDocumentString(platform::toUtf8(text));
}

double EmfToPdfConv::mostFrequentFontSize() const {
    return fDocument && fDocument->fRefinement ? fDocument->fRefinement->mostFrequentFontSize()
                                               : IVornHostCallback::kNoFontSize;
}

}  // namespace vorn
