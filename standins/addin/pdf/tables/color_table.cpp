/*
 * Serves colour profiles in steps: a description is looked up as a reference, the reference is
 * opened as a profile, and the profile gives its size and then its bytes. Both records only point
 * at data held elsewhere, so no bytes are copied before the last step. The caller owns each record
 * until it hands it back to be deleted.
 */
#include <cstring>
#include <span>

#include "standins/addin/pdf/tables/entry.h"
#include "standins/addin/pdf/tables/tables.h"
#include "standins/suite/zyn/profile.h"

struct HostProfileReferenceRec : addin::pdf::Live {
    const zyn::Profile& profile;
};

// Does not depend on the reference it was opened from, which may be released first.
struct HostProfileRec : addin::pdf::Live {
    std::span<const std::byte> bytes;
};

namespace addin::pdf {

namespace {

constexpr std::int32_t kSuccess = 0;
constexpr std::int32_t kNotFound = 1;

// A null or unknown description gives `kNotFound` and leaves `*reference` untouched.
std::int32_t findProfile(HostProfileReference* reference, const char* description, std::uint32_t) {
    const zyn::Profile* profile = description ? zyn::findProfile(description) : nullptr;
    if (!profile) return kNotFound;
    *reference = new HostProfileReferenceRec{.profile = *profile};
    return kSuccess;
}

}  // namespace

constinit const HostColorProcs kColorProcs{
    .findProfile = entry<findProfile>(),
    .releaseProfileReference = [](HostProfileReference reference) noexcept { delete reference; },
    .openProfile = entry([](HostProfile* profile, HostProfileReferenceRec& reference) {
        *profile = new HostProfileRec{.bytes = reference.profile.bytes()};
        return kSuccess;
    }),
    .closeProfile = [](HostProfile profile) noexcept { delete profile; },
    .getProfileSize = entry([](HostProfileRec& profile, std::uint32_t* size) {
        *size = static_cast<std::uint32_t>(profile.bytes.size());
        return kSuccess;
    }),
    .getProfileData = entry([](HostProfileRec& profile, void* buffer) {
        // No size comes with the buffer, so it must hold at least what `getProfileSize` reported.
        std::memcpy(buffer, profile.bytes.data(), profile.bytes.size());
        return kSuccess;
    }),
};

}  // namespace addin::pdf
