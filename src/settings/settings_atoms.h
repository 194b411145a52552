#pragma once

namespace vorn {

// Interns the settings vocabulary unless that has been done. Needs the binding client; always answers true.
bool InitSettingsAtoms();

// Gives the vocabulary's atoms back. Call it while the binding client is still up.
void ReleaseSettingsAtoms();

}  // namespace vorn
