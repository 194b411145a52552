/*
 * Translates a request into the engine's records, makes the call and copies the answers out.
 * select turns pages, slides or sheets into the variants that suit the application, and callEngine
 * joins them with the add-in object, the paths and the callbacks. The records hold bare pointers
 * into locals of callEngine and into the outcome, so these must stay in place until the engine
 * returns. A global tells the progress callback which request is running, which allows one
 * conversion at a time.
 */
#include "standins/addin/automation/engine_call.h"

#include "platform/file.h"
#include "standins/addin/automation/addin_object.h"
#include "standins/addin/automation/host_callback.h"
#include "standins/office/powerpoint.h"

namespace addin {
namespace {

namespace platform = vorn::platform;
using office::Kind;
using office::Variant;

// The progress callback has no context of its own.
const Request* gRunningRequest = nullptr;

// Installed only when the request has an onProgress, and called while the global is set, so
// neither is checked. The bool becomes 1 to go on or 0 to cancel.
std::uint32_t reportProgress(VornProgressStage stage, float fraction, BSTR text) {
    return gRunningRequest->onProgress({stage, fraction, std::u16string(platform::bstrView(text))});
}

template <class Element>
Variant arrayOf(VARTYPE type, const std::vector<Element>& elements) {
    return Variant::ofArray(type, platform::makeSafeArray<Element>(type, elements));
}

// Sheets are numbered from 1. With three sheets of which the second is hidden, and none requested,
// the result is 1 and 3.
std::vector<std::int32_t> chosenSheets(const office::Description& workbook, const Request& request) {
    if (!request.sheets.empty()) return request.sheets;
    std::vector<std::int32_t> numbers;
    for (std::size_t index = 0; index < workbook.sheets.size(); ++index) {
        if (workbook.sheets[index].visible) numbers.push_back(static_cast<std::int32_t>(index + 1));
    }
    return numbers;
}

// Owns what the records point to.
struct Selection {
    VornPageRangeKind kind = VornPageRangeKind::All;
    Variant pages;
    Variant firstPageAddresses;
};

// Word and PowerPoint fall through to the default, which is everything, when the request names no
// pages or slides. Excel leaves the range kind at All and names its sheets in the page variant.
Selection select(const office::Description& description, const Request& request,
                 std::vector<std::uint32_t>& firstPages) {
    if (description.application == Kind::Word && request.pages) {
        // The request counts pages from 1 and the engine from 0: pages 2 to 5 become 1 and 4.
        return {VornPageRangeKind::Range,
                arrayOf(VT_I4, std::vector{request.pages->first - 1, request.pages->last - 1})};
    }
    if (description.application == Kind::PowerPoint && !request.slides.empty()) {
        return {VornPageRangeKind::Range, office::PowerPoint::makePrintRanges(request.slides)->variant()};
    }
    if (description.application != Kind::Excel) return {};

    const std::vector<std::int32_t> sheets = chosenSheets(description, request);
    // Sized before the addresses are taken, since a later change of size could move the words. The
    // fill value lets a reader recognise a sheet that the engine never wrote.
    firstPages.assign(sheets.size(), Outcome::kUnwritten);
    std::vector<std::uint32_t*> addresses;
    for (std::uint32_t& word : firstPages) addresses.push_back(&word);
    return {VornPageRangeKind::All, arrayOf(VT_I4, sheets), arrayOf(VT_INT_PTR, addresses)};
}

}  // namespace

HostDocument callEngine(const EngineLibrary& engine, office::Application& application, const Request& request,
                        const Files& files, Outcome& outcome) {
    // Cast to VornDocType below without translation, so the two enumerations must keep matching
    // values.
    const Kind kind = application.description().application;
    const std::u16string jobOptionsPath = platform::fromNativePath(files.jobOptions);
    const std::u16string outputPath = platform::fromNativePath(std::filesystem::absolute(files.output));
    // Keeps the arrays alive during the call. For Excel they contain addresses inside
    // outcome.firstPages, which must not be resized until the engine has returned.
    const Selection selection = select(application.description(), request, outcome.firstPages);
    const office::Object::Ref addin = makeAddinObject(request, application, outcome.messages);
    HostCallback hostCallback;

    Records records{
        .docType = static_cast<VornDocType>(kind),
        .options{
            .tagged = request.tags,
            .scanPdfmarks = true,
            .createLinks = request.links && !request.forPress(),
            .standardsMode = request.standard != PDFConformance::None,
            .jobOptionsPath = jobOptionsPath.c_str(),
            .conformance = request.standard,
            .pageRangeKind = selection.kind,
            .noTagRefinement1 = !request.refinement,
            .pageSelection = selection.pages,
            .commentsAsNotes =
                kind == Kind::PowerPoint ? request.hiddenSlides : request.commentsAsNotes && !request.forPress(),
            .bookmarkMode = request.bookmarks,
        },
        .context{
            .showProgress = static_cast<bool>(request.onProgress),
            .application = application.application().dispatch(),
            .document = application.document().dispatch(),
            .addin = addin->dispatch(),
            .outputPath = outputPath.c_str(),
            .progressCallback = request.onProgress ? reportProgress : nullptr,
            .hostCallback = &hostCallback,
        },
        .result{.excelPageInfo = selection.firstPageAddresses},
    };
    // Comes after all fields are filled, so the caller can override any of them; the call below
    // reads even the document type from the records.
    if (request.adjust) request.adjust(records);

    HostDocument document = nullptr;
    gRunningRequest = &request;
    outcome.code = engine.convertDoc(records.docType, &records.options, &records.context, &document, &records.result);
    gRunningRequest = nullptr;
    outcome.result = records.result;
    // Noted apart from the code, because a document may be handed over whatever the code says.
    outcome.handedOver = document != nullptr;
    return document;
}

}  // namespace addin
