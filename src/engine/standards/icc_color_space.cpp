#include "engine/standards/icc_color_space.h"

#include "host/content.h"
#include "host/frame.h"
#include "host/profile.h"

namespace vorn {
namespace {

bool matchIccColorSpace(host::Object candidate, std::uint32_t components) {
    const host::ColorSpace space = host::ColorSpace::fromObject(candidate);
    return space.family() == "ICCBased"_atom && std::cmp_equal(space.componentCount(), components);
}

}  // namespace

host::Object makeIccProfileStream(host::ObjectDocument objects, const IccProfileSpec& profile) {
    if (profile.name.empty()) return {};
    const std::optional<std::string> bytes = host::readIccProfile(profile.name.c_str());
    if (!bytes) return host::Object();
    const host::Atom alternate = profile.components == IccProfileSpec::kCMYK ? "DeviceCMYK"_atom : "DeviceRGB"_atom;
    return objects.newStream(*bytes, objects.newDictionaryOf({
                                         {"Filter"_atom, objects.newName("FlateDecode"_atom)},
                                         {"Length"_atom, objects.newInteger(0, host::Storage::Indirect)},
                                         {"Alternate"_atom, objects.newName(alternate)},
                                         {"N"_atom, objects.newInteger(static_cast<int>(profile.components))},
                                     }));
}

host::Object makeIccBasedColorSpace(host::ObjectDocument objects, const IccProfileSpec& profile) {
    return host::guardedOr(host::Object(), [&] {
        const host::Object stream = makeIccProfileStream(objects, profile);
        if (!stream) return stream;
        return objects.newArrayOf({objects.newName("ICCBased"), stream}, host::Storage::Indirect);
    });
}

host::Object findPageIccColorSpace(host::Object page, std::uint32_t components) {
    host::Object found;
    host::guarded([&] {
        const host::Object resources = page.get("Resources");
        const host::Object spaces = resources.isDictionary() ? resources.get("ColorSpace") : host::Object();
        if (!spaces.isDictionary()) return;
        spaces.forEachEntry([&](host::Object, host::Object space) {
            if (matchIccColorSpace(space, components)) found = space;
            return !found;
        });
    });
    return found;
}

}  // namespace vorn
