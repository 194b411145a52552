// The add-in's strings are written as printf formats, and translators make mistakes in them. So only the expected
// placeholders are filled, as many as there are values; whatever else follows a '%' stays as it stands.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorn {

// Fills a %d, %i or %u. Empty when the text would not fit 1024 units with its terminator.
std::u16string FormatProgressText(std::u16string_view format, std::uint32_t page);

// Fills each %s with the next text.
std::u16string formatTexts(std::u16string_view format, std::span<const std::u16string> texts);

}  // namespace vorn
