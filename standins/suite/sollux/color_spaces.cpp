/*
 * Translates colour spaces and colours into the host's terms. A request first looks for an entry
 * with the same family and profile; on a miss it writes the PDF object, has the host make its
 * colour space from that, and stores both.
 */
#include "standins/suite/sollux/color_spaces.h"

namespace sollux {

HostColorValue ColorSpaces::valueOf(const torl::ColorSpace& space, const torl::Color& color) {
    HostColorValue value;
    value.space = entryOf(space).element;
    // Components are limited to 0 to 1 before the conversion, so 1.2 is passed on as 1.
    for (int i = 0; i < space.components(); ++i)
        value.components[i] = host().support->floatToFixed(std::clamp(color[i], 0.0f, 1.0f));
    return value;
}

const ColorSpaces::Entry& ColorSpaces::entryOf(const torl::ColorSpace& space) {
    // Zero stands for a space without a profile.
    const std::pair key(space.family, space.profile ? space.profile->id() : 0);
    if (const auto found = fEntries.find(key); found != fEntries.end()) return found->second;
    const HostObject object = write(space);
    return fEntries[key] = {object, host().contentWrite->newColorSpaceFromObject(&object)};
}

HostObject ColorSpaces::write(const torl::ColorSpace& space) const {
    const HostObject device = fObjects.name(space.family == torl::Family::Gray  ? "DeviceGray"
                                            : space.family == torl::Family::RGB ? "DeviceRGB"
                                                                                : "DeviceCMYK");
    if (!space.profile) return device;
    // The device space is named as the alternate for PDF readers that cannot use the profile.
    const HostObject profile =
        fObjects.stream(space.profile->bytes(),
                        fObjects.dictionary({{"N", fObjects.integer(space.components())}, {"Alternate", device}}));
    return fObjects.array({fObjects.name("ICCBased"), profile}, true);
}

}  // namespace sollux
