/*
 * Passes warnings on to the registry's report, remembering each exact text so that one Warnings
 * object gives it only once.
 */
#pragma once

#include <set>
#include <string>

#include "standins/suite/vusk/registry.h"

namespace krv {

// Says each thing once.
class Warnings {
public:
    void give(const std::string& message) {
        if (fGiven.insert(message).second) vusk::report(vusk::Severity::Warning, message);
    }

    void cannotDraw(const std::string& what) { give("cannot draw " + what + "; it is left out"); }

private:
    std::set<std::string> fGiven;
};

}  // namespace krv
