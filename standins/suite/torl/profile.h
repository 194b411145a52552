#pragma once

#include <map>
#include <memory>
#include <span>

#include "interfaces/torl/color_space.h"
#include "interfaces/torl/port_types.h"
#include "standins/suite/torl/pixels.h"
#include "standins/suite/vusk/object.h"

namespace torl {

using Family = vorn::TORLColorFamily;

// Converts 8-bit pixels from one profile to another.
class ProfileLink {
public:
    using Transform = std::unique_ptr<void, void (*)(void*)>;

    explicit ProfileLink(Transform transform);

    void convert(const std::uint8_t* source, std::uint8_t* target, int count) const;

private:
    Transform fTransform;
};

// An ICC profile, with the intent by which colours are converted into it.
class Profile final : public vusk::Object {
public:
    // Null unless the bytes are a gray, RGB or CMYK profile.
    static vusk::Ref<Profile> fromBytes(std::span<const std::uint8_t> bytes, vorn::TORLRenderIntent intent);

    Profile(Bytes bytes, Family family, vorn::TORLRenderIntent intent);

    const Bytes& bytes() const { return fBytes; }
    Family family() const { return fFamily; }
    vorn::TORLRenderIntent intent() const { return fIntent; }
    // The same for profiles with the same bytes.
    std::size_t id() const { return fId; }

    // Lives as long as this profile, because a link takes long to make. Null when the two cannot be linked.
    const ProfileLink* linkFrom(const Profile& source);

private:
    Bytes fBytes;
    Family fFamily;
    vorn::TORLRenderIntent fIntent;
    std::size_t fId;
    std::map<std::size_t, std::unique_ptr<ProfileLink>> fLinks;
};

}  // namespace torl
