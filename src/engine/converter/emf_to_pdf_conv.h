#pragma once

#include <vorn/conversion.h>
#include <vorn/office/export_records.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/converter/page_player.h"
#include "structure/navigation/comment_note.h"
#include "structure/navigation/link_builder.h"
#include "structure/navigation/outline_builder.h"
#include "structure/refinement/word_refinement.h"
#include "structure/tags/unicode_recovery.h"

namespace vorn {

// Builds the PDF document of one conversion from what Office tells the exporter. One is in use at a time.
class EmfToPdfConv {
public:
    // The two records outlive the converter.
    EmfToPdfConv(VornDocType docType, const VornOfficeContext& context, const VornConversionOptions& options,
                 std::u16string_view documentName, std::u16string_view outputName, std::u16string_view hyperlinkBase);
    ~EmfToPdfConv();

    // Pass 1 makes the document, in place of any earlier one. A later pass adds its pages to it.
    void beginDocument(std::uint32_t pass);
    HostDocument getDocument() const { return fDocument ? fDocument->fOwner.get().raw() : nullptr; }

    // Also gives kVornFontNotEmbeddable and kVornPdfaViolation.
    HRESULT addPageFromEmf(HENHMETAFILE metafile);
    // The exporter has deleted the document's last page.
    void forgetDeletedPage();

    void beginStructNodeFromExporter(std::uint32_t parentId, std::uint32_t order, const StructNodeInfo& node,
                                     std::uint32_t noContent);
    void endStructNodeFromExporter();
    void endDocumentStructure();

    void addOutlineItem(const OutlineEntry& entry, std::int32_t parentId);
    void addCommentAnnotations(const CommentNoteMap& notes);

    // E_FAIL without a page. On kVornPdfaViolation the document is dropped.
    HRESULT finalizePDF();
    // The caller owns the document from then on.
    HRESULT takeDocument(HostDocument* document);
    void getSaveInfo(VornConversionResult& result) const;

    // Why a page failed, when there is a code for it.
    VornConvertResultCode getErrorCode() const { return fErrorCode; }
    void setErrorCode(VornConvertResultCode code) { fErrorCode = code; }

    // These three concern a Word document whose tags are refined.
    HostTagRefinement getTagRefinement() const;
    void setWordDocumentString(std::u16string_view text);
    double mostFrequentFontSize() const;

private:
    // Everything that belongs to one host document, which therefore stands first and goes last.
    struct Document {
        explicit Document(const EmfToPdfConv& converter);

        host::OwnedDocument fOwner = host::OwnedDocument::create();
        TargetDocument fTarget;
        ResourcePort fResources;
        TargetPage fPage;
        PageRecords fPageRecords;
        host::Object fTransparencyGroup;  // Shared by all the pages that need one.
        AltTextQueue fAltTexts{fTarget, fPage};
        std::optional<WordRefinement> fRefinement;
        std::optional<StructureBuilder> fStructure;  // With tagging on.
        std::optional<LinkBuilder> fLinks;           // With links on.
        OutlineBuilder fOutline;
        std::optional<PagePlayer> fPlayer;
    };

    enum class Attempt { First, Rasterized };

    OutlineBuilder::RootTitle outlineRootTitle() const;

    // page_conversion.cpp
    HRESULT convertPage(EMFStream& stream, const PageGeometry& geometry, Attempt attempt);
    bool initEmfParserAndPDFPage(EMFStream& stream, const PageGeometry& geometry, Attempt attempt);
    HRESULT pageFailure() const;
    void keepPage();
    void addTransparencyGroup();
    host::Object transparencyGroupColorSpace() const;
    void rollbackPageSnapshot();
    void discardPageAttempt();
    void releasePageObjects();

    // comment_dispatch.cpp
    static void HandleMetafileComment(void* context, const void* record, std::uint32_t size);
    void handle(const BeginNodeComment& comment);
    void handle(const EndNodeComment& comment);
    void handle(const UnicodeTextComment& comment);
    void handle(const LanguageComment& comment);
    void handle(const EndUnicodeTextComment& comment);
    void handle(const ExternalLinkComment& comment);
    void handle(const InternalLinkComment& comment);
    void applyUnicodeTextAndLanguage(const UnicodeTextComment& comment);

    // finishing.cpp
    bool violatesPdfa() const;
    bool finishStructure() const;
    bool resolveInternalLinks() const;
    bool writeStandards() const;

    // The port calls the comment callback without a word about whose page it draws.
    static inline EmfToPdfConv* CurrentConverter = nullptr;

    const VornDocType fDocType;
    const VornOfficeContext& fOfficeContext;
    const VornConversionOptions& fOptions;
    const LinkOrigins fLinkOrigins;
    const bool fHeaderFooterOrderFeature;

    VornConvertResultCode fErrorCode = VornConvertResultCode::Success;
    bool fPdfmarkFound = false;
    UnicodeRecovery fUnicodeRecovery;
    std::unique_ptr<Document> fDocument;

    // Of the page that is being played.
    bool fPageHasTableCell = false;
    bool fCommentFailed = false;
};

}  // namespace vorn
