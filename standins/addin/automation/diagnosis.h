#pragma once

#include "standins/addin/automation/request.h"
#include "standins/suite/vusk/controls.h"

namespace addin {

// The engine answers only with a code. This listens to the stand-ins during one conversion, so that it can say which
// file was at fault, and why.
class Diagnosis {
public:
    Diagnosis(vusk::Controls& suite, const office::Application& application, std::filesystem::path jobOptions);
    Diagnosis(const Diagnosis&) = delete;
    ~Diagnosis();

    // Once the engine has answered: sets the failure unless the document is fit to be saved, and each warning once.
    // A document that was made while memory ran out is not, whatever the engine answered, and the shortage is the
    // failure that explains the others.
    void conclude(Outcome& outcome);

private:
    std::optional<office::Problem> explain(const Outcome& outcome) const;
    std::optional<office::Problem> shortage() const;
    void listen(vusk::Severity severity, std::string_view message) noexcept;
    void hear(vusk::Severity severity, std::string_view message);
    std::filesystem::path currentPage() const;
    office::Problem explainFailure() const;

    vusk::Controls& fSuite;
    const office::Application& fApplication;
    std::filesystem::path fJobOptions;
    std::optional<office::Problem> fReportedFailure;
    std::optional<office::Problem> fReportedShortage;
    bool fShortOfMemory = false;  // Also when there was not even memory to note the report.
    std::optional<std::string> fLibraryComplaint;
    std::vector<office::Problem> fWarnings;
    std::set<std::string, std::less<>> fWarnedOf;
};

}  // namespace addin
