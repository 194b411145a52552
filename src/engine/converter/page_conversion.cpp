// From one metafile to one page.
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

}  // namespace

HRESULT EmfToPdfConv::addPageFromEmf(HENHMETAFILE metafile) {
    const auto header = platform::readMetafileHeader(metafile);
    const auto geometry = header ? PageGeometry::of(*header) : std::nullopt;
    if (!geometry) {
        LogEngineMessage("EmfToPdfConv::addPageFromEmf:Failed to get the exact page media box from EMF header.");
        return E_FAIL;
    }

    EMFStream stream(platform::metafileBits(metafile));
    if (fOptions.scanPdfmarks && !fPdfmarkFound) fPdfmarkFound = scanForPdfmark(stream.bits());

    HRESULT result = getDocument() ? convertPage(stream, *geometry, Attempt::First) : E_FAIL;
    if (result == kPlayAgain) result = convertPage(stream, *geometry, Attempt::Rasterized);
    if (FAILED(result)) {
        LogEngineMessage("EmfToPdfConv::addPageFromEmf: Adding EMF page into PDF page has Failed with return value " +
                         std::to_string(result) + " .");
    }
    return result;
}

HRESULT EmfToPdfConv::convertPage(EMFStream& stream, const PageGeometry& geometry, Attempt attempt) {
    Document& document = *fDocument;
    const std::unique_ptr<EmfToPdfConv, void (*)(EmfToPdfConv*)> releaseAtExit(
        this, [](EmfToPdfConv* converter) { converter->releasePageObjects(); });

    const ResourcePort::Request request{fOptions.jobOptionsPath,       fDocType,      fOptions.conformance,
                                        document.target.standardsMode, getDocument(), HandleMetafileComment};
    if (FAILED(document.resources.initResourcePort(request))) return E_FAIL;
    if (!initEmfParserAndPDFPage(stream, geometry, attempt)) {
        LogEngineMessage(
            "EmfToPdfConv::initEmfParserAndPDFPage:Initialization of KRV Parser and creation of new PDF Page has been "
            "Failed.");
        return E_FAIL;
    }

    fPageHasTableCell = fCommentFailed = false;
    if (document.refinement) document.refinement->savePageSnapshot();
    if (document.structure) document.structure->beginPageStructure(*document.player);
    const KrvResult played = document.player->play();

    if (const HRESULT failure = pageFailure(); FAILED(failure)) {
        rollbackPageSnapshot();
        return failure;
    }
    if (played == kKrvPlayAgainRasterized && attempt == Attempt::First) {
        rollbackPageSnapshot();
        discardPageAttempt();
        return kPlayAgain;
    }
    keepPage();
    return S_OK;
}

bool EmfToPdfConv::initEmfParserAndPDFPage(EMFStream& stream, const PageGeometry& geometry, Attempt attempt) {
    Document& document = *fDocument;
    PagePlayer& player = document.player.emplace(document.resources, stream, geometry);
    if (!player.readStream(attempt == Attempt::Rasterized)) return false;

    TargetPage& page = document.page;
    page.rect = geometry.rect();
    page.page = document.target.document.appendPage(page.rect);
    if (!page.page || !host::guarded([&] { page.content = page.page.acquireContent(); }) || !page.content) return false;
    page.object = document.pageRecords.emplace_back(page.page).object;

    return player.connectTo(page.content, [this](VUSKContainer textList) -> VUSKContainerBaseGeneric {
        return fUnicodeRecovery.recoverRunUnicode(textList);
    });
}

HRESULT EmfToPdfConv::pageFailure() const {
    if (fDocument->resources.errors().metProtectedCIDFont()) return kVornFontNotEmbeddable;
    if (violatesPdfa()) return kVornPdfaViolation;
    return fCommentFailed ? E_FAIL : S_OK;
}

void EmfToPdfConv::keepPage() {
    Document& document = *fDocument;
    TargetPage& page = document.page;

    const PaginationArtifacts artifacts =
        document.structure ? document.structure->endPageStructure() : PaginationArtifacts();
    if (fDocType == VornDocType::Excel && fPageHasTableCell) removeTableCellLines(page.content);
    document.altTexts.drainAltTextRecords(true);
    if (fHeaderFooterOrderFeature) orderHeaderAndFooter(page.content, artifacts);
    if (IVornHostCallback* callback = document.target.hostCallback) {
        callback->pageConverted(getDocument(), page.page.raw(), page.content.raw(), getTagRefinement());
    }
    page.page.setContent();
    page.content = {};

    if (page.page.needsTransparencyGroup()) addTransparencyGroup();
    const int minorVersion = document.resources.minorPdfVersion();
    if (minorVersion > 4) page.object.put("Tabs"_atom, document.target.objects.newName("S"_atom));
    FixUpPageDictionary(page.object, minorVersion);
}

void EmfToPdfConv::addTransparencyGroup() {
    host::Object& group = fDocument->transparencyGroup;
    const host::ObjectDocument objects = fDocument->target.objects;
    host::guarded([&] {
        if (const host::Object space = group ? host::Object() : transparencyGroupColorSpace()) {
            group = objects.newDictionaryOf({{"S"_atom, objects.newName("Transparency")}, {"CS"_atom, space}},
                                            host::Storage::Indirect);
        }
        if (group) fDocument->page.object.put("Group"_atom, group);
    });
}

host::Object EmfToPdfConv::transparencyGroupColorSpace() const {
    const ResourcePort& resources = fDocument->resources;
    const host::ObjectDocument objects = fDocument->target.objects;
    if (resources.colorMode() == ColorMode::LeaveUnchanged) return objects.newName("DeviceRGB"_atom);

    const bool isCMYK = resources.colorMode() == ColorMode::CMYK;
    const IccProfileSpec profile = isCMYK ? IccProfileSpec{resources.cmykProfileName(), IccProfileSpec::kCMYK}
                                          : IccProfileSpec{resources.rgbProfileName(), IccProfileSpec::kRGB};
    if (const host::Object used = findPageIccColorSpace(fDocument->page.object, profile.components)) return used;
    if (isCMYK && fOptions.conformance == PDFConformance::X1a) return objects.newName("DeviceCMYK"_atom);
    return makeIccBasedColorSpace(objects, profile);
}

void EmfToPdfConv::rollbackPageSnapshot() {
    if (fDocument->structure) fDocument->structure->rollbackPageSnapshot();
    if (fDocument->refinement) fDocument->refinement->rollbackPageSnapshot();
    fDocument->altTexts.drainAltTextRecords(false);
    fUnicodeRecovery.clearUnicodeText();
}

void EmfToPdfConv::discardPageAttempt() {
    const int number = fDocument->pageRecords.back().number;
    fDocument->pageRecords.pop_back();
    releasePageObjects();
    fDocument->target.document.deletePage(number);
}

void EmfToPdfConv::releasePageObjects() {
    fDocument->player.reset();
    fDocument->page.content = {};
    fDocument->page = {};
}

}  // namespace vorn
