#include "standins/suite/torl/profile.h"

#include <lcms2.h>

#include <new>

#include "standins/suite/vusk/shortage.h"
#include "standins/suite/zyn/little_cms.h"

namespace torl {
namespace {

using OpenProfile = std::unique_ptr<void, decltype(&cmsCloseProfile)>;

// Null for bytes that are not a profile; a shortage of memory is thrown.
OpenProfile openProfile(std::span<const std::uint8_t> bytes) {
    return {vusk::unlessShortOfMemory([&] {
                return cmsOpenProfileFromMemTHR(zyn::littleCms(), bytes.data(), cmsUInt32Number(bytes.size()));
            }),
            cmsCloseProfile};
}

cmsUInt32Number pixelFormat(Family family) {
    return family == Family::Gray ? TYPE_GRAY_8 : family == Family::RGB ? TYPE_RGB_8 : TYPE_CMYK_8;
}

}  // namespace

ProfileLink::ProfileLink(Transform transform) : fTransform(std::move(transform)) {}

void ProfileLink::convert(const std::uint8_t* source, std::uint8_t* target, int count) const {
    cmsDoTransform(fTransform.get(), source, target, cmsUInt32Number(count));
}

vusk::Ref<Profile> Profile::fromBytes(std::span<const std::uint8_t> bytes, vorn::TORLRenderIntent intent) {
    const OpenProfile profile = openProfile(bytes);
    if (!profile) return nullptr;
    const auto of = [&](Family family) {
        return vusk::make<Profile>(Bytes(bytes.begin(), bytes.end()), family, intent);
    };
    switch (cmsGetColorSpace(profile.get())) {
        case cmsSigGrayData: return of(Family::Gray);
        case cmsSigRgbData: return of(Family::RGB);
        case cmsSigCmykData: return of(Family::CMYK);
        default: return nullptr;
    }
}

Profile::Profile(Bytes bytes, Family family, vorn::TORLRenderIntent intent)
    : fBytes(std::move(bytes)), fFamily(family), fIntent(intent), fId(hashOf(fBytes)) {}

const ProfileLink* Profile::linkFrom(const Profile& source) {
    if (const auto known = fLinks.find(source.id()); known != fLinks.end()) return known->second.get();
    // Both opened once already, so only a shortage of memory stops them now; that is not kept as the answer.
    const OpenProfile from = openProfile(source.fBytes), to = openProfile(fBytes);
    if (!from || !to) throw std::bad_alloc();
    // Little CMS makes the transform without an optimisation that it could not allocate for, to other numbers.
    ProfileLink::Transform transform = vusk::unlessAnyAllocationFailed([&] {
        return ProfileLink::Transform(
            cmsCreateTransformTHR(zyn::littleCms(), from.get(), pixelFormat(source.fFamily), to.get(),
                                  pixelFormat(fFamily), cmsUInt32Number(fIntent), cmsFLAGS_BLACKPOINTCOMPENSATION),
            cmsDeleteTransform);
    });
    auto link = transform ? std::make_unique<ProfileLink>(std::move(transform)) : nullptr;
    return fLinks.emplace(source.id(), std::move(link)).first->second.get();
}

}  // namespace torl
