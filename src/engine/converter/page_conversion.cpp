// From one metafile to one page.
#include "binding/error.h"
#include "engine/converter/emf_to_pdf_conv.h"
#include "engine/converter/page_dictionary.h"
#include "engine/converter/table_cell_lines.h"
#include "engine/standards/icc_color_space.h"
#include "host/frame.h"
#include "logging/engine_log.h"

namespace vorn {
namespace {

// Not a failure: the player asks for a second attempt.
constexpr HRESULT kPlayAgain = S_FALSE;

// An unreadable header passes its cause on, so addPageFromEmf() reports it in the same way as a
// geometry that was refused.
platform::Checked<PageGeometry> geometryOf(HENHMETAFILE metafile) {
    const auto header = platform::readMetafileHeader(metafile);
    return header ? PageGeometry::of(*header) : platform::Checked<PageGeometry>::refused(header.cause());
}

}  // namespace

// Plays the metafile at most twice. The geometry and the stream are made once and serve both
// attempts; the second differs only in asking the parser to rasterize embedded objects.
HRESULT EmfToPdfConv::addPageFromEmf(HENHMETAFILE metafile) {
    const auto geometry = geometryOf(metafile);
    if (!geometry) {
        LogEngineMessage("EmfToPdfConv::addPageFromEmf:Failed to get the exact page media box from EMF header.");
        ReportError((std::string(kPageRefusedReport) + geometry.cause()).c_str(), "EmfToPdfConv");
        return E_FAIL;
    }

    EMFStream stream(platform::metafileBits(metafile));
    // One hit settles it for the converter: later metafiles are no longer scanned.
    if (fOptions.scanPdfmarks && !fPdfmarkFound) fPdfmarkFound = scanForPdfmark(stream.bits());

    HRESULT result = getDocument() ? convertPage(stream, *geometry, Attempt::First) : E_FAIL;
    // kPlayAgain is S_FALSE, which FAILED() takes for success, so it has to be dealt with before
    // the test below. It cannot come back from the second call, since convertPage() returns it for
    // Attempt::First only.
    if (result == kPlayAgain) result = convertPage(stream, *geometry, Attempt::Rasterized);
    if (FAILED(result)) {
        LogEngineMessage("EmfToPdfConv::addPageFromEmf: Adding EMF page into PDF page has Failed with return value " +
                         std::to_string(result) + " .");
    }
    return result;
}

// Plays one attempt and either keeps the page, fails, or takes everything back for another go. The
// caller must have checked that there is a document.
HRESULT EmfToPdfConv::convertPage(EMFStream& stream, const PageGeometry& geometry, Attempt attempt) {
    Document& document = *fDocument;
    // Releases the player and the page's handles on every way out, the early returns included.
    // After discardPageAttempt() it runs a second time and finds them already empty.
    const std::unique_ptr<EmfToPdfConv, void (*)(EmfToPdfConv*)> releaseAtExit(
        this, [](EmfToPdfConv* converter) { converter->releasePageObjects(); });

    const ResourcePort::Request request{fOptions.jobOptionsPath,         fDocType,      fOptions.conformance,
                                        document.fTarget.fStandardsMode, getDocument(), HandleMetafileComment};
    if (FAILED(document.fResources.initResourcePort(request))) return E_FAIL;
    if (!initEmfParserAndPDFPage(stream, geometry, attempt)) {
        LogEngineMessage(
            "EmfToPdfConv::initEmfParserAndPDFPage:Initialization of KRV Parser and creation of new PDF Page has been "
            "Failed.");
        return E_FAIL;
    }

    // Cleared for each attempt; otherwise a comment that failed in the first would make
    // pageFailure() reject the second.
    fPageHasTableCell = fCommentFailed = false;
    // Has to be taken before anything is played, so that rollbackPageSnapshot() can return to the
    // state before this page.
    if (document.fRefinement) document.fRefinement->savePageSnapshot();
    if (document.fStructure) document.fStructure->beginPageStructure(*document.fPlayer);
    const KrvResult played = document.fPlayer->play();

    // A failure outranks the player's wish for another attempt: a page with a protected font is
    // not played again. The page and its record stay in the document here; only the retry below
    // deletes them.
    if (const HRESULT failure = pageFailure(); FAILED(failure)) {
        rollbackPageSnapshot();
        return failure;
    }
    if (played == kKrvPlayAgainRasterized && attempt == Attempt::First) {
        rollbackPageSnapshot();
        discardPageAttempt();
        return kPlayAgain;
    }
    // A kept page is not played again, and writing it may take as much room as its metafile.
    stream.discard();
    keepPage();
    return S_OK;
}

// The stream is read before a page is appended, so a metafile that the player cannot read leaves
// no empty page behind. connectTo() comes last because it needs the page's content.
bool EmfToPdfConv::initEmfParserAndPDFPage(EMFStream& stream, const PageGeometry& geometry, Attempt attempt) {
    Document& document = *fDocument;
    PagePlayer& player = document.fPlayer.emplace(document.fResources, stream, geometry);
    if (!player.readStream(attempt == Attempt::Rasterized)) return false;

    TargetPage& page = document.fPage;
    page.fPageRect = geometry.rect();
    page.fCurrentPage = document.fTarget.fDocument.appendPage(page.fPageRect);
    if (!page.fCurrentPage || !host::guarded([&] { page.fCurrentPageContent = page.fCurrentPage.acquireContent(); }) ||
        !page.fCurrentPageContent)
        return false;
    page.fPageObject = document.fPageRecords.emplace_back(page.fCurrentPage).object;

    return player.connectTo(page.fCurrentPageContent, [this](VUSKContainer textList) -> VUSKContainerBaseGeneric {
        return fUnicodeRecovery.recoverRunUnicode(textList);
    });
}

// The order decides which code the caller sees when several apply: the font first, then the PDF/A
// violation, then a failed comment as plain E_FAIL.
HRESULT EmfToPdfConv::pageFailure() const {
    if (fDocument->fResources.errors().metProtectedCIDFont()) return kVornFontNotEmbeddable;
    if (violatesPdfa()) return kVornPdfaViolation;
    return fCommentFailed ? E_FAIL : S_OK;
}

// The structure is ended first because it yields the artifacts that orderHeaderAndFooter() needs.
// All work on the content, the host's callback included, comes before setContent(), and the
// dictionary is completed after it.
void EmfToPdfConv::keepPage() {
    Document& document = *fDocument;
    TargetPage& page = document.fPage;

    const PaginationArtifacts artifacts =
        document.fStructure ? document.fStructure->endPageStructure() : PaginationArtifacts();
    if (fDocType == VornDocType::Excel && fPageHasTableCell) removeTableCellLines(page.fCurrentPageContent);
    document.fAltTexts.drainAltTextRecords(true);
    if (fHeaderFooterOrderFeature) orderHeaderAndFooter(page.fCurrentPageContent, artifacts);
    if (IVornHostCallback* callback = document.fTarget.fHostCallback) {
        callback->pageConverted(getDocument(), page.fCurrentPage.raw(), page.fCurrentPageContent.raw(),
                                getTagRefinement());
    }
    page.fCurrentPage.setContent();
    page.fCurrentPageContent = {};

    if (page.fCurrentPage.needsTransparencyGroup()) addTransparencyGroup();
    const int minorVersion = document.fResources.minorPdfVersion();
    // Minor version 5 gets the entry, 4 does not. The value S makes the tab order follow the
    // structure.
    if (minorVersion > 4) page.fPageObject.put("Tabs"_atom, document.fTarget.fObjectDocument.newName("S"_atom));
    FixUpPageDictionary(page.fPageObject, minorVersion);
}

// The first page that needs a group makes it, with a colour space chosen for that page, and later
// pages refer to the same indirect object. If no colour space results, the page goes without a
// group and the next one tries again.
void EmfToPdfConv::addTransparencyGroup() {
    host::Object& group = fDocument->fTransparencyGroup;
    const host::ObjectDocument objects = fDocument->fTarget.fObjectDocument;
    host::guarded([&] {
        if (const host::Object space = group ? host::Object() : transparencyGroupColorSpace()) {
            group = objects.newDictionaryOf({{"S"_atom, objects.newName("Transparency")}, {"CS"_atom, space}},
                                            host::Storage::Indirect);
        }
        if (group) fDocument->fPage.fPageObject.put("Group"_atom, group);
    });
}

// Prefers an ICC space that the page already uses, if its number of components fits, over making
// another. The X-1a case is tested after that search, so DeviceCMYK is only the fallback there.
host::Object EmfToPdfConv::transparencyGroupColorSpace() const {
    const ResourcePort& resources = fDocument->fResources;
    const host::ObjectDocument objects = fDocument->fTarget.fObjectDocument;
    if (resources.colorMode() == ColorMode::LeaveUnchanged) return objects.newName("DeviceRGB"_atom);

    const bool isCMYK = resources.colorMode() == ColorMode::CMYK;
    const IccProfileSpec profile = isCMYK ? IccProfileSpec{resources.cmykProfileName(), IccProfileSpec::kCMYK}
                                          : IccProfileSpec{resources.rgbProfileName(), IccProfileSpec::kRGB};
    if (const host::Object used = findPageIccColorSpace(fDocument->fPage.fPageObject, profile.components)) return used;
    if (isCMYK && fOptions.conformance == PDFConformance::X1a) return objects.newName("DeviceCMYK"_atom);
    return makeIccBasedColorSpace(objects, profile);
}

// Undoes what the attempt left outside the page itself. The alternative texts are drained with
// false here, where keepPage() passes true, and recovered text is cleared so that it cannot reach
// the next page played.
void EmfToPdfConv::rollbackPageSnapshot() {
    if (fDocument->fStructure) fDocument->fStructure->rollbackPageSnapshot();
    if (fDocument->fRefinement) fDocument->fRefinement->rollbackPageSnapshot();
    fDocument->fAltTexts.drainAltTextRecords(false);
    fUnicodeRecovery.clearUnicodeText();
}

// The number is read before its record is popped. The player, the content and the page handle are
// let go before the host deletes the page they refer to.
void EmfToPdfConv::discardPageAttempt() {
    const int number = fDocument->fPageRecords.back().number;
    fDocument->fPageRecords.pop_back();
    releasePageObjects();
    fDocument->fTarget.fDocument.deletePage(number);
}

// The player goes first, as its port collects into the page's content. The content is then cleared
// by itself, so that it goes before its page whatever the order of the members in the assignment.
void EmfToPdfConv::releasePageObjects() {
    fDocument->fPlayer.reset();
    fDocument->fPage.fCurrentPageContent = {};
    fDocument->fPage = {};
}

}  // namespace vorn
