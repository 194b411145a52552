// ICC profiles, known by the description that each carries.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "interfaces/zyn/colour_engine.h"

namespace zyn {

inline constexpr char kSRGBDescription[] = "sRGB IEC61966-2.1";

// Lives as long as the library.
class Profile {
public:
    Profile(std::string description, std::string bytes);

    const std::string& description() const { return fDescription; }  // UTF-8
    std::span<const std::byte> bytes() const { return std::as_bytes(std::span(fBytes)); }
    vorn::ZYNProfileHeader header() const;

    // 1 for gray, 3 for RGB, 4 for CMYK, and 0 for any other colour space.
    int componentCount() const;
    bool isOutputDevice() const { return header().deviceClass == vorn::kZYNOutputDeviceClass; }

private:
    std::string fDescription;
    std::string fBytes;
};

// Our own, of version 2, so that every standard accepts it; its bytes never change.
const Profile& sRGB();

// sRGB and the profiles that are installed. The folders are read at the first call.
const std::vector<const Profile*>& allProfiles();

// Null when no profile has exactly this description: none stands in for another.
const Profile* findProfile(std::string_view description);

// Null for a null handle.
const Profile* profileOf(vorn::ZYNProfile handle);

}  // namespace zyn
