// For the targets that run whole conversions.
#pragma once

#include <cstdlib>
#include <iostream>

#include "platform/file.h"
#include "platform/module.h"
#include "standins/addin/automation/addin.h"
#include "standins/addin/pdf/testing.h"
#include "standins/suite/krv/fuzzing.h"
#include "standins/suite/sollux/fuzzing.h"
#include "tests/support/folders.h"

namespace fuzz {

inline void require(bool condition, const std::string& otherwise) {
    if (condition) return;
    std::cerr << otherwise << std::endl;
    std::abort();
}

inline const addin::Installation& installation() {
    static const addin::Installation installation(vorn::test::buildDir());
    return installation;
}

// Metafiles are read a piece of 256 bytes at a time once they pass 2 KiB, so that small inputs reach that reading too,
// and pages are flattened on a canvas of a million pixels within a budget of ten, so that no input takes long. These
// are the stand-ins' exports that only the fuzz targets call; the libraries stay loaded with them.
inline void useSmallLimits() {
    static const vorn::platform::Module player = installation().load("KRV.dll");
    static const vorn::platform::Module flattener = vorn::platform::Module::load(
        vorn::platform::fromNativePath(vorn::test::buildDir() / "Folvane" / "Office" / "x64" / "Sollux.dll"));
    const auto readIn = player.symbol<krv::fuzzing::ReadingProc>(krv::fuzzing::kReadingExport);
    const auto flattenWithin = flattener.symbol<sollux::fuzzing::BudgetProc>(sollux::fuzzing::kBudgetExport);
    require(readIn && flattenWithin, "The stand-ins lack the exports for the fuzz targets.");
    readIn(2048, 256);
    flattenWithin(1e6, 1e7);
}

inline addin::Outcome convert(office::Description description, const addin::Request& request,
                              const std::filesystem::path& pdf) {
    static std::optional<addin::AddIn> addIn(std::in_place, installation());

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
