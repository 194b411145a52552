// Where the registry says that the suite's libraries are. A path that cannot be read, or is too long, gives nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// Of a library in the product's install folder.
std::optional<std::u16string> GetLibraryPath(std::u16string_view fileName);

// Sollux.dll lies with the add-in, beside the install folder.
std::optional<std::u16string> getSolluxPath();

}  // namespace vorn
