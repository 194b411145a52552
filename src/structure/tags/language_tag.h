#pragma once

#include <cstdint>
#include <string_view>

namespace vorn {

// The /Lang text of a Windows locale identifier; empty for one that has none.
std::string_view LanguageTagOf(std::uint32_t lcid);

}  // namespace vorn
