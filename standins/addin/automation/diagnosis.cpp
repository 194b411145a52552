/*
 * Works out why a conversion failed, from reports that arrive while it runs and from the answers
 * at its end. The reporter feeds listen, which hands on to hear; that sorts each message into
 * shortage, failure or warning and ties it to the page of the moment or to the job options. After
 * the engine has answered, conclude collects the library's complaint and picks one failure, with
 * shortage of memory ahead of all other causes. The object must therefore span the whole engine
 * call.
 */
#include "standins/addin/automation/diagnosis.h"

#include <new>

#include "interfaces/vusk/core.h"
#include "platform/text.h"
#include "standins/addin/pdf/library.h"
#include "standins/office/files.h"

namespace addin {

using office::Problem;

Diagnosis::Diagnosis(vusk::Controls& suite, const office::Application& application, std::filesystem::path jobOptions)
    : fSuite(suite), fApplication(application), fJobOptions(std::move(jobOptions)) {
    // Drops a complaint left from before, so that conclude does not blame this conversion for it.
    pdf::takeFirstComplaint();
    // The reporter holds this object's address, which is why the class cannot be copied and the
    // destructor has to clear the reporter.
    fSuite.setReporter([this](vusk::Severity severity, std::string_view message) { listen(severity, message); });
}

Diagnosis::~Diagnosis() { fSuite.setReporter({}); }

// The stand-ins report from where they cannot take an exception back.
void Diagnosis::listen(vusk::Severity severity, std::string_view message) noexcept {
    try {
        hear(severity, message);
    } catch (const std::bad_alloc&) {
        // Setting a flag needs no memory, so the shortage is remembered even when the message
        // could not be stored.
        fShortOfMemory = true;
    }
}

void Diagnosis::hear(vusk::Severity severity, std::string_view message) {
    if (vusk::tellsOfShortage(message)) {
        // Set before the problem is built: that allocates and may itself throw, and the flag must
        // stand by then.
        fShortOfMemory = true;
        // The engine's report of it names no file, nor does the library's error.
        if (!fReportedShortage) fReportedShortage = Problem{currentPage(), std::string(message)};
        return;
    }
    // The engine tells the binding library why it refused a page, and its answer is only a code.
    if (severity == vusk::Severity::Note && message.starts_with(vorn::kPageRefusedReport)) {
        message.remove_prefix(vorn::kPageRefusedReport.size());
        // Raised to a failure here, or the check for notes below would drop it.
        severity = vusk::Severity::Failure;
    }
    if (severity == vusk::Severity::Note) return;

    const bool aboutJobOptions = message.starts_with(vusk::kAboutJobOptions);
    if (aboutJobOptions) message.remove_prefix(vusk::kAboutJobOptions.size());
    Problem problem{aboutJobOptions ? fJobOptions : currentPage(), std::string(message)};

    if (severity == vusk::Severity::Warning) {
        // Warnings are told apart by text alone. The same warning on pages 3 and 7 is listed once,
        // with the file of page 3.
        if (fWarnedOf.emplace(message).second) fWarnings.push_back(std::move(problem));
    } else if (!fReportedFailure) {
        // The first failure is kept, and later ones are dropped.
        fReportedFailure = std::move(problem);
    }
}

std::filesystem::path Diagnosis::currentPage() const {
    const office::Page* page = fApplication.currentPage();
    return page ? page->file : std::filesystem::path();
}

void Diagnosis::conclude(Outcome& outcome) {
    // Comes first, because both shortage and explain read this member.
    fLibraryComplaint = pdf::takeFirstComplaint();
    outcome.failure = shortage();
    if (outcome.failure) return;
    outcome.failure = explain(outcome);
    outcome.warnings = fWarnings;
    // The engine goes on when the library raises in a step that draws nothing.
    if (fLibraryComplaint && !outcome.failure) {
        outcome.warnings.push_back({{}, "tags, links, bookmarks or notes may be incomplete: " + *fLibraryComplaint});
    }
}

// Goes from the sources that say most to the one that says least: a problem with its own file and
// cause, a stored report, the library's complaint, and last the bare flag, which has just a
// general text.
std::optional<Problem> Diagnosis::shortage() const {
    const std::optional<Problem>& application = fApplication.problem();
    if (application && vusk::tellsOfShortage(application->cause)) return application;
    if (fReportedShortage) return fReportedShortage;
    if (fLibraryComplaint && vusk::tellsOfShortage(*fLibraryComplaint))
        return Problem{currentPage(), *fLibraryComplaint};
    if (fShortOfMemory) return Problem{currentPage(), std::string(vusk::kOutOfMemory)};
    return std::nullopt;
}

std::optional<Problem> Diagnosis::explain(const Outcome& outcome) const {
    using enum VornConvertResultCode;

    // The engine skips a sheet that fails before its first page, but an unreadable page must not go unnoticed.
    if (fApplication.problem()) return fApplication.problem();
    // Success does not overrule a reported failure. Without one, this is empty and the document
    // may be saved.
    if (outcome.code == Success) return fReportedFailure;
    // Asked before the code is looked at, so a message that came with a cancelled or failed export
    // is what the user reads, with the reported cause in brackets.
    if (!outcome.messages.empty()) {
        const std::string detail = fReportedFailure ? " (" + fReportedFailure->cause + ")" : "";
        return Problem{currentPage(), vorn::platform::toUtf8(outcome.messages.front()) + detail};
    }
    if (outcome.code == Cancelled) return Problem{{}, "the export was cancelled, or had nothing to export"};
    if (outcome.code == Failed) return explainFailure();
    return Problem{{}, "the engine answered with code " + std::to_string(static_cast<unsigned>(outcome.code))};
}

Problem Diagnosis::explainFailure() const {
    if (fReportedFailure) return *fReportedFailure;
    if (fLibraryComplaint) return {currentPage(), *fLibraryComplaint};
    // Read just for the error it may throw; the content is not used. A file that can be read
    // leaves the cause to the lines below.
    try {
        office::readFile(fJobOptions);
    } catch (const office::FileError& error) {
        return {fJobOptions, error.cause};
    }
    if (fApplication.currentPage()) return {currentPage(), "the page could not be converted"};
    return {{}, "no page was exported, or the PDF could not be finished"};
}

}  // namespace addin
