#pragma once

#include "standins/addin/automation/installation.h"
#include "standins/addin/automation/request.h"

namespace addin {

struct Files {
    std::filesystem::path jobOptions;
    std::filesystem::path output;
};

// Turns the request into the engine's records, makes the call and notes the answers in `outcome`. The caller owns the
// document, if there is one.
[[nodiscard]] HostDocument callEngine(const EngineLibrary& engine, office::Application& application,
                                      const Request& request, const Files& files, Outcome& outcome);

}  // namespace addin
