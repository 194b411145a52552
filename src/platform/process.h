// What the system knows of the running process and its user. Whatever it cannot tell is an empty text.
#pragma once

#include <string>

namespace vorn::platform {

std::u16string executablePath();
std::u16string commandLine();

// Gives `executablePath` another file name, for a program that plays another. Windows answers for itself, so there
// this does nothing and the program has to be started under that name.
void poseAs(std::u16string fileName);

std::u16string temporaryFolder();

// The user's application data that a low-integrity process may write: LocalAppDataLow, or $XDG_STATE_HOME.
std::u16string lowIntegrityDataFolder();

// Shown by an attached debugger, where the system has such a channel.
void writeToDebugger(const std::u16string& text);

}  // namespace vorn::platform
