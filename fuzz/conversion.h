// For the targets that run whole conversions.
#pragma once

#include <cstdlib>
#include <iostream>

#include "standins/addin/automation/addin.h"
#include "standins/addin/pdf/testing.h"
#include "tests/support/folders.h"

namespace fuzz {

inline void require(bool condition, const std::string& otherwise) {
    if (condition) return;
    std::cerr << otherwise << std::endl;
    std::abort();
}

inline addin::Outcome convert(office::Description description, const addin::Request& request,
                              const std::filesystem::path& pdf) {
    // Never unloaded: at exit the libraries' own statics may have gone first.
    static const auto* const installation = new addin::Installation(vorn::test::buildDir());
    static auto* const addIn = new addin::AddIn(*installation);

    const vusk::LiveCounts before = addIn->suiteControls().liveCounts();
    const addin::Outcome outcome = addIn->convert(*office::Application::open(std::move(description)), request, pdf);
    const vusk::LiveCounts after = addIn->suiteControls().liveCounts();
    require(after.objects == before.objects && after.errors == before.errors, "The suite's objects have leaked.");
    require(addin::pdf::liveCount() == 0 && addin::pdf::openFrameCount() == 0, "The host's objects have leaked.");
    return outcome;
}

}  // namespace fuzz
