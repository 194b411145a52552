#pragma once

#include "standins/addin/automation/installation.h"
#include "standins/addin/automation/request.h"
#include "standins/addin/pdf/saving/output_file.h"
#include "standins/suite/vusk/controls.h"

namespace addin {

// Plays the add-in: loads and starts the engine, has it convert documents, and saves them.
class AddIn {
public:
    // Throws when the engine cannot be loaded or started.
    explicit AddIn(const Installation& installation);
    AddIn(const AddIn&) = delete;
    ~AddIn();

    // Nothing is written unless the outcome has no failure. The engine is told the output as it was given.
    Outcome convert(office::Application& application, const Request& request, const pdf::OutputPlace& output);

    const EngineLibrary& engine() const { return fEngine; }
    vusk::Controls& suiteControls() const;

private:
    const Installation& fInstallation;
    EngineLibrary fEngine;
    vorn::platform::Module fSuite;
};

}  // namespace addin
