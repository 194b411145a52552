// Which product and which kind of process the logging library runs in, and where its file goes.
// Nothing here fails: what the system cannot tell is an empty or default result. Byte texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/process.h"

namespace vorn::LumbLogManager {

inline constexpr std::string_view kFullProduct = "Lumbrel";
inline constexpr std::string_view kViewer = "Pellow";

// These four are found once and kept; later changes of the registry are not seen.
const std::u16string& GetExecutableDirectory();
std::string_view ProductName();
bool IsProtectedMode();
const std::string& GetKnownFolderPathUtf8();

// The product that a program in that folder belongs to.
std::string_view DetectProductName(std::u16string_view folder = GetExecutableDirectory());

// The executable's name up to its first dot, with "Broker" added for the main products' sandbox broker.
std::string GetProcessLogName(std::u16string_view executable = platform::executablePath(),
                              std::u16string_view commandLine = platform::commandLine());

// Whether the mask has the bit of the process with that name.
bool LumbLogProcessTable(std::string_view processName, std::uint32_t mask);

std::string BuildLogFilePath(std::string_view processName);

}  // namespace vorn::LumbLogManager
