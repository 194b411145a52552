#pragma once

#include <string>
#include <string_view>

namespace addin::pdf {

// The data as FlateDecode takes it.
std::string deflated(std::string_view data);

}  // namespace addin::pdf
