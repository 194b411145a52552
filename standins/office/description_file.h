// The JSON form of an export description.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "standins/office/description.h"

namespace office {

// Says in one line where the description is wrong, and how.
struct DescriptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Pages are named relative to `folder`; they are not opened here.
Description parseDescription(std::string_view json, const std::filesystem::path& folder);

// Throws a FileError.
Description readDescription(const std::filesystem::path& file);

}  // namespace office
