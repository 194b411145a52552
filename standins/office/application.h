// An Office application with one document open.
#pragma once

#include <vorn/office/doc_exporter.h>

#include <memory>
#include <span>

#include "standins/office/description.h"
#include "standins/office/object.h"

namespace office {

// Pages or slides, counted from 1, both ends included.
struct Span {
    std::int32_t first, last;
};

struct Problem {
    std::filesystem::path file;  // Empty when it is the document as a whole.
    std::string cause;
};

class Application : private IMsoCancelQuery {
public:
    static std::unique_ptr<Application> open(Description description);
    Application(const Application&) = delete;
    virtual ~Application() = default;

    const Description& description() const { return fDescription; }
    Object& application() const { return *fApplication.get(); }
    Object& document() const { return *fDocument.get(); }

    // From now on the cancel query answers yes.
    void cancel() { fCancelled = true; }

    // The page that is being exported, or the one at which an export stopped.
    const Page* currentPage() const { return fCurrentPage; }
    // Why the application itself gave up an export.
    const std::optional<Problem>& problem() const { return fProblem; }

    // A line for each export call, with the arguments that choose what is exported.
    const std::vector<std::string>& journal() const { return fJournal; }

protected:
    Application(Description description, std::optional<IID> applicationIid, const IID& documentIid);

    // Begins a document, runs `body` and ends the document. The first failure abandons the export.
    HRESULT runExport(const VARIANT& extension, const std::function<HRESULT(IMsoDocExporter&)>& body);
    HRESULT replay(IMsoDocExporter& exporter, const Calls& calls);
    HRESULT replay(IMsoDocExporter& exporter, const Call& call);
    // The metafile of a page, as it is exported.
    virtual std::vector<std::byte> render(const Page& page) const;

    HRESULT giveUp(std::string cause, std::filesystem::path file = {});
    void note(std::string line) { fJournal.push_back(std::move(line)); }
    static std::string number(auto value) { return std::to_string(static_cast<LONG>(value)); }

    // The built-in properties of Word and Excel, of which only the hyperlink base exists.
    Object::Ref propertiesByName(std::function<bool(const Arguments&)> namesHyperlinkBase) const;

    const Description fDescription;

private:
    std::int32_t IsCancelled() override { return fCancelled; }
    HRESULT exportPage(IMsoDocExporter& exporter, const Page& page);

    Object::Ref fApplication;
    Object::Ref fDocument;
    bool fCancelled = false;
    const Page* fCurrentPage = nullptr;
    std::optional<Problem> fProblem;
    std::vector<std::string> fJournal;
};

}  // namespace office
