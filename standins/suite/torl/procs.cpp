/*
 * Fills the interface tables through which clients make and query dictionaries, profiles, colour
 * spaces and constant paints, and offers them when the program loads. Makers run inside errorOf,
 * so an exception does not cross the interface but becomes its result, and they write the new
 * object through `made`. Queries cast the handle directly and report no errors, so they must be
 * given an object of the right type.
 */
#include "interfaces/torl/color_profile.h"
#include "interfaces/torl/color_space.h"
#include "interfaces/torl/paint.h"
#include "standins/suite/torl/dictionary.h"
#include "standins/suite/torl/errors.h"
#include "standins/suite/torl/paint.h"
#include "standins/suite/zyn/profile.h"

namespace torl {
namespace {

using namespace vorn;

_t_TORLNewDictionaryInterface dictionaryMakers() {
    _t_TORLNewDictionaryInterface procs;
    procs.NewDictionary = [](VUSKContainer* made) {
        return errorOf([&] { *made = vusk::make<Dictionary>().disown(); });
    };
    return procs;
}

_t_TORLNewColorProfileInterface profileMakers() {
    _t_TORLNewColorProfileInterface procs;
    procs.NewICCProfileV2 = [](VUSKContainer* made, TORLRenderIntent intent, void* engineProfile, auto...) {
        return errorOf([&] {
            const zyn::Profile* found = zyn::profileOf(static_cast<ZYNProfile>(engineProfile));
            // Thrown inside errorOf, so that the caller gets an error result and `made` is left
            // untouched.
            if (!found) throw std::invalid_argument("there is no profile");
            const std::span<const std::byte> bytes = found->bytes();
            *made = Profile::fromBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, intent)
                        .detach();
        });
    };
    return procs;
}

_t_TORLNewColorSpaceInterface spaceMakers() {
    _t_TORLNewColorSpaceInterface procs;
    procs.NewBaseColorSpace = [](VUSKContainer* made, Family family, std::uint32_t) {
        // Relies on the order of the enumeration: any family after CMYK is refused before an
        // object is made.
        if (family > Family::CMYK) return vusk::unsupported();
        return errorOf([&] { *made = vusk::make<ColorSpaceObject>(ColorSpace{family}).detach(); });
    };
    procs.NewCalColorSpace = [](VUSKContainer* made, VUSKContainer profile, std::uint32_t) {
        return errorOf([&] {
            // The family comes from the profile itself, so the two cannot disagree.
            Profile& calibration = expect<Profile>(profile);
            *made = vusk::make<ColorSpaceObject>(ColorSpace{calibration.family(), &calibration}).detach();
        });
    };
    return procs;
}

_t_TORLColorSpaceInterface spaceQueries() {
    _t_TORLColorSpaceInterface procs;
    procs.GetFamily = [](VUSKContainer space) { return static_cast<ColorSpaceObject*>(space)->space().family; };
    // Hands out the pointer that the space itself holds, so the space must stay alive while it is
    // used.
    procs.GetProfile = [](VUSKContainer space) -> VUSKContainer {
        return static_cast<ColorSpaceObject*>(space)->space().profile.get();
    };
    return procs;
}

_t_TORLNewPaintInterface paintMakers() {
    _t_TORLNewPaintInterface procs;
    procs.NewConstantServer = [](VUSKContainer* made, VUSKContainer spaceObject, const float* components) {
        return errorOf([&] {
            const ColorSpace& space = expect<ColorSpaceObject>(spaceObject).space();
            // Zeroed first, because only as many components as the space has are copied: one for
            // gray leaves the others at 0. The caller must supply at least that many floats.
            Solid solid{};
            std::copy_n(components, space.components(), solid.color.begin());
            *made = vusk::make<Paint>(space, solid).detach();
        });
    };
    return procs;
}

_t_TORLPaintInterface paintQueries() {
    // GetType returns the position within the variant as the paint's type, so the order of the
    // kinds is part of the interface. This stops the build if Solid moves away from the constant's
    // number.
    static_assert(std::is_same_v<std::variant_alternative_t<kTORLConstantPaint, Paint::Kind>, Solid>);
    _t_TORLPaintInterface procs;
    procs.GetType = [](VUSKContainer paint) { return std::uint32_t(static_cast<Paint*>(paint)->kind().index()); };
    procs.GetColorSpace = [](VUSKContainer paint) -> VUSKContainer {
        return &static_cast<Paint*>(paint)->spaceObject();
    };
    // Null for any kind but Solid. Otherwise the pointer leads into the paint and lasts only as
    // long as it does.
    procs.GetConstantColorValues = [](VUSKContainer paint) {
        const Solid* solid = static_cast<Paint*>(paint)->as<Solid>();
        return solid ? solid->color.data() : nullptr;
    };
    return procs;
}

// Runs during static initialisation, so the tables are on offer without a call from elsewhere.
const vusk::OnLoad gOffer([] {
    vusk::offer(dictionaryMakers());
    vusk::offer(profileMakers());
    vusk::offer(spaceMakers());
    vusk::offer(spaceQueries());
    vusk::offer(paintMakers());
    vusk::offer(paintQueries());
});

}  // namespace
}  // namespace torl
