#include "standins/office/application.h"

#include <new>

#include "platform/metafile.h"
#include "standins/office/excel.h"
#include "standins/office/files.h"
#include "standins/office/powerpoint.h"
#include "standins/office/word.h"

namespace office {
namespace {

// Whether Office or the exporter ran short of memory, the page is lost for that reason.
constexpr char kNoMemoryToExport[] = "there is not enough memory to export it";

// Office is not written for exceptions: one that leaves the exporter ends the program.
template <class... Parameters>
HRESULT call(IMsoDocExporter& exporter, HRESULT (IMsoDocExporter::*method)(Parameters...),
             std::type_identity_t<Parameters>... arguments) noexcept {
    return (exporter.*method)(arguments...);
}

HRESULT beginNode(IMsoDocExporter& exporter, const BeginNode& node) {
    const StructNodeInfo info{.id = node.id, .type = StructNodeType{node.type}, .headingLevel = node.level};
    return call(exporter, &IMsoDocExporter::HrBeginStructNode, static_cast<std::uint32_t>(node.parent),
                static_cast<std::uint32_t>(node.order), &info, !node.content);
}

HRESULT addOutlineEntry(IMsoDocExporter& exporter, const Outline& outline) {
    OutlineEntry entry{.id = outline.id, .pageIndex = outline.page, .x = outline.x, .y = outline.y};
    outline.title.copy(entry.title, std::size(entry.title));
    return call(exporter, &IMsoDocExporter::HrAddOutlineEntry, outline.parent, &entry);
}

}  // namespace

std::unique_ptr<Application> Application::open(Description description) {
    switch (description.application) {
        case Kind::Excel: return std::make_unique<Excel>(std::move(description));
        case Kind::PowerPoint: return std::make_unique<PowerPoint>(std::move(description));
        default: return std::make_unique<Word>(std::move(description));
    }
}

Application::Application(Description description, std::optional<IID> applicationIid, const IID& documentIid)
    : fDescription(std::move(description)),
      fApplication(Object::make(applicationIid)),
      fDocument(Object::make(documentIid)) {}

HRESULT Application::runExport(const VARIANT& extension, const std::function<HRESULT(IMsoDocExporter&)>& body) {
    if (extension.vt != VT_UNKNOWN) return E_INVALIDARG;
    const auto exporter = vorn::platform::queryInterface<IMsoDocExporter>(extension.punkVal, IMsoDocExporter::kIid);
    exporter->SetCancelQuery(this);

    HRESULT result = call(*exporter.get(), &IMsoDocExporter::HrBeginDocument);
    if (SUCCEEDED(result)) result = body(*exporter.get());
    return FAILED(result) ? result : call(*exporter.get(), &IMsoDocExporter::HrEndDocument);
}

HRESULT Application::replay(IMsoDocExporter& exporter, const Calls& calls) {
    for (const Call& next : calls) {
        if (const HRESULT result = replay(exporter, next); FAILED(result)) return result;
    }
    return S_OK;
}

HRESULT Application::replay(IMsoDocExporter& exporter, const Call& next) {
    if (const auto* page = std::get_if<Page>(&next)) return exportPage(exporter, *page);
    if (const auto* node = std::get_if<BeginNode>(&next)) return beginNode(exporter, *node);
    if (const auto* outline = std::get_if<Outline>(&next)) return addOutlineEntry(exporter, *outline);
    return call(exporter, &IMsoDocExporter::HrEndStructNode);
}

std::vector<std::byte> Application::render(const Page& page) const {
    return page.bytes.empty() ? readMetafile(page.file) : page.bytes;
}

HRESULT Application::exportPage(IMsoDocExporter& exporter, const Page& page) {
    fCurrentPage = &page;
    vorn::platform::Metafile metafile;
    try {
        metafile = vorn::platform::metafileFromBytes(render(page));
    } catch (const FileError& error) {
        return giveUp(error.cause, page.file);
    } catch (const std::bad_alloc&) {
        return giveUp(kNoMemoryToExport, page.file);
    }
    if (!metafile) return giveUp("not an enhanced metafile, or cut short", page.file);

    const HRESULT result = call(exporter, &IMsoDocExporter::HrAddPageFromEmf, metafile.get());
    if (SUCCEEDED(result)) fCurrentPage = nullptr;
    if (result == E_OUTOFMEMORY) giveUp(kNoMemoryToExport, page.file);
    return result;
}

HRESULT Application::giveUp(std::string cause, std::filesystem::path file) {
    if (!fProblem) fProblem = {std::move(file), std::move(cause)};
    return E_FAIL;
}

Object::Ref Application::propertiesByName(std::function<bool(const Arguments&)> namesHyperlinkBase) const {
    Object::Ref properties = Object::make();
    properties->on(u"Item", DISPATCH_PROPERTYGET, [this, namesHyperlinkBase](const Arguments& arguments) {
        if (!namesHyperlinkBase(arguments)) throw ComError(DISP_E_BADINDEX);
        return Object::make()->answer(u"Value", Variant::ofText(fDescription.hyperlinkBase)).variant();
    });
    return properties;
}

}  // namespace office
