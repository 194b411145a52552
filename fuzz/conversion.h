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
    static const addin::Installation installation(vorn::test::buildDir());
    static std::optional<addin::AddIn> addIn(std::in_place, installation);

    const vusk::LiveCounts before = addIn->suiteControls().liveCounts();
    const addin::Outcome outcome = addIn->convert(*office::Application::open(std::move(description)), request, pdf);
    // Only now have the libraries made their own statics, which must outlast the engine.
    [[maybe_unused]] static const int unloadAtExit = std::atexit([] { addIn.reset(); });

    const vusk::LiveCounts after = addIn->suiteControls().liveCounts();
    require(after.objects == before.objects && after.errors == before.errors, "The suite's objects have leaked.");
    require(addin::pdf::liveCount() == 0 && addin::pdf::openFrameCount() == 0, "The host's objects have leaked.");
    return outcome;
}

}  // namespace fuzz
