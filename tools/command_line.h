#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "standins/addin/automation/request.h"

namespace tool {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    std::vector<std::filesystem::path> inputs;  // One description, or metafiles.
    std::filesystem::path output;
    std::filesystem::path registry;
    bool quiet = false;
    addin::Request request;

    bool hasDescription() const;
};

// Nothing when only help was asked for, and given. Throws a UsageError.
std::optional<CommandLine> parseCommandLine(int argc, char** argv);

// Throws a UsageError when the pages, sheets or slides that are asked for are not this document's.
void checkSelection(const addin::Request& request, const office::Description& description);

}  // namespace tool
