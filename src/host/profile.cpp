#include "host/profile.h"

#include <new>

#include "host/owner.h"
#include "host/tables.h"

namespace vorn::host {

namespace {

void releaseReference(HostProfileReference reference) { colorProcs().releaseProfileReference(reference); }
void closeProfile(HostProfile profile) { colorProcs().closeProfile(profile); }

using Profile = Owner<HostProfile, closeProfile>;

Profile openProfile(const char* description) {
    HostProfileReference found = nullptr;
    if (colorProcs().findProfile(&found, description, 0) != 0) return nullptr;
    const Owner<HostProfileReference, releaseReference> reference(found);
    HostProfile opened = nullptr;
    return Profile(colorProcs().openProfile(&opened, reference.get()) == 0 ? opened : nullptr);
}

}  // namespace

std::optional<std::string> readIccProfile(const char* description) {
    const Profile profile = openProfile(description);
    std::uint32_t size = 0;
    if (!profile || colorProcs().getProfileSize(profile.get(), &size) != 0) return std::nullopt;
    std::string bytes;
    try {
        bytes.resize(size);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (colorProcs().getProfileData(profile.get(), bytes.data()) != 0) return std::nullopt;
    return bytes;
}

}  // namespace vorn::host
