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

    // Each cause once.
    const std::vector<office::Problem>& warnings() const { return fWarnings; }

    // Nothing when the document is complete.
    std::optional<office::Problem> explain(const Outcome& outcome) const;

private:
    void listen(vusk::Severity severity, std::string_view message);
    std::filesystem::path currentPage() const;
    office::Problem explainFailure() const;

    vusk::Controls& fSuite;
    const office::Application& fApplication;
    std::filesystem::path fJobOptions;
    std::optional<office::Problem> fReportedFailure;
    std::vector<office::Problem> fWarnings;
    std::set<std::string, std::less<>> fWarnedOf;
};

}  // namespace addin
