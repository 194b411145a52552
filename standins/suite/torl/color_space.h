#pragma once

#include <array>

#include "interfaces/torl/color_space.h"
#include "standins/suite/torl/profile.h"

namespace torl {

// Components from 0 to 1, as many as the colour's space has.
using Color = std::array<float, 4>;

struct ColorSpace {
    Family family = Family::Gray;
    vusk::Ref<Profile> profile = nullptr;  // Null for a device colour space.

    int components() const { return family == Family::Gray ? 1 : family == Family::RGB ? 3 : 4; }
    bool operator==(const ColorSpace& other) const;
};

inline Color rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, 0};
}

inline std::uint8_t toSample(float component) {
    return component > 0 ? std::uint8_t(std::min(component, 1.0f) * 255 + 0.5f) : 0;
}

// A colour space as it crosses an interface.
class ColorSpaceObject final : public vusk::Object {
public:
    explicit ColorSpaceObject(ColorSpace space) : fSpace(std::move(space)) {}

    const ColorSpace& space() const { return fSpace; }

private:
    ColorSpace fSpace;
};

}  // namespace torl
