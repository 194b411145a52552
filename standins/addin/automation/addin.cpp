/*
 * Carries a request through to a saved PDF. The constructor loads the engine and the suite's
 * library and starts the suite's libraries with the PDF library's tables; convert then settles the
 * job options, lets the engine build the document while a Diagnosis listens, and asks that
 * Diagnosis whether the result may be saved. Saving begins only when it found no failure, and
 * problems that arise there become the outcome's failure too.
 */
#include "standins/addin/automation/addin.h"

#include <new>

#include "standins/addin/automation/diagnosis.h"
#include "standins/addin/automation/engine_call.h"
#include "standins/addin/pdf/library.h"
#include "standins/office/files.h"

namespace addin {
namespace {

struct CloseDocument {
    void operator()(HostDocument document) const { pdf::close(document); }
};
using OwnedDocument = std::unique_ptr<std::remove_pointer_t<HostDocument>, CloseDocument>;

// The document's name without folder and extension. PDF/X demands a title even of one that was never saved.
std::u16string titleOf(const office::Description& description, const Request& request) {
    // Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole name is kept.
    // "C:\a\Plan.v2.docx" ends as "Plan.v2", since only the last dot counts.
    const std::u16string name = description.fullName.substr(description.fullName.find_last_of(u"\\/") + 1);
    return name.empty() && request.forPress() ? u"Untitled" : name.substr(0, name.rfind(u'.'));
}

}  // namespace

AddIn::AddIn(const Installation& installation)
    : fInstallation(installation), fEngine(installation), fSuite(installation.load("VUSK.dll")) {
    // A constructor that throws gets no destructor call, so the engine has to be unloaded here
    // before the error leaves.
    if (const HRESULT result = fEngine.initLibs(&pdf::tables()); FAILED(result)) {
        fEngine.unloadLibs();
        throw office::FileError(installation.suiteFolder(),
                                result == E_OUTOFMEMORY
                                    ? std::string(vusk::kOutOfMemory) + " to start the suite's libraries"
                                    : "the engine cannot start the suite's libraries");
    }
}

AddIn::~AddIn() { fEngine.unloadLibs(); }

vusk::Controls& AddIn::suiteControls() const {
    return *fSuite.symbol<std::remove_pointer_t<vusk::ControlsProc>>(vusk::kControlsExport)();
}

Outcome AddIn::convert(office::Application& application, const Request& request, const pdf::OutputPlace& output) {
    const std::filesystem::path jobOptions =
        request.jobOptions.empty() ? fInstallation.preset(request.standard) : request.jobOptions;

    Outcome outcome;
    // Must exist before the engine is called, because its constructor starts the listening.
    Diagnosis diagnosis(suiteControls(), application, jobOptions);
    // Declared after the diagnosis, so it is closed first on every way out, while the reporter is
    // still set.
    const OwnedDocument document(callEngine(fEngine, application, request, {jobOptions, output.given}, outcome));
    diagnosis.conclude(outcome);
    if (outcome.failure) return outcome;

    try {
        if (request.beforeSave) request.beforeSave(document.get());
        pdf::save(document.get(), outcome.result, output, titleOf(application.description(), request),
                  request.saveCancelled);
    } catch (const pdf::Cancelled& cancelled) {
        // The engine's own code is replaced here, so that a cancelled save reads like a cancelled
        // conversion.
        outcome.code = VornConvertResultCode::Cancelled;
        outcome.failure = {output.given, cancelled.what()};
    } catch (const pdf::Error& error) {
        outcome.failure = {output.given, error.what()};
    } catch (const std::bad_alloc&) {
        outcome.failure = {output.given, std::string(vusk::kOutOfMemory) + " to save it"};
    }
    return outcome;
}

}  // namespace addin
