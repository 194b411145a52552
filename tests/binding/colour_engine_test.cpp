/*
 * Checks the colour engine through its handles, using Little CMS as an independent judge of the
 * sRGB profile it supplies. Profiles are found by description, and the output profile is reached
 * by listing first and then looking up the listed name.
 */
#include "binding/objects/colour_engine.h"

#include <lcms2.h>

#include "standins/suite/zyn/profile.h"
#include "tests/support/bound_client.h"

namespace vorn {
namespace {

using ColourEngine = test::BoundClientTest;

CZYNProfile profileNamed(const std::string& description) {
    return ZYNProfileFromDescription(MakeZYNString(description.c_str()));
}

TEST_F(ColourEngine, SuppliesAVersion2SRGBThatIsTrueToTheStandard) {
    const CZYNProfile profile = profileNamed("sRGB IEC61966-2.1");
    ASSERT_TRUE(profile);
    // The top byte of the version field holds the major version.
    EXPECT_EQ(ZYNHeaderOf(profile)->version >> 24, 2u);

    using Open = std::unique_ptr<void, decltype(&cmsCloseProfile)>;
    const auto bytes = zyn::profileOf(profile.get())->bytes();
    const Open ours(cmsOpenProfileFromMem(bytes.data(), bytes.size()), cmsCloseProfile);
    const Open standard(cmsCreate_sRGBProfile(), cmsCloseProfile);
    // Declared after both profiles, so it is destroyed before they are closed.
    const std::unique_ptr<void, decltype(&cmsDeleteTransform)> transform(
        cmsCreateTransform(ours.get(), TYPE_RGB_8, standard.get(), TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0),
        cmsDeleteTransform);
    ASSERT_TRUE(transform);
    // Nine bytes are three RGB pixels, which is the count given to cmsDoTransform. The middle one
    // is a neutral grey.
    const std::array<std::uint8_t, 9> colours = {200, 30, 90, 128, 128, 128, 10, 250, 160};
    std::array<std::uint8_t, 9> converted{};
    cmsDoTransform(transform.get(), colours.data(), converted.data(), 3);
    // If the two profiles agree, converting changes nothing, and one step of 255 is left for
    // rounding.
    for (std::size_t i = 0; i < colours.size(); ++i) EXPECT_NEAR(converted[i], colours[i], 1);
}

TEST_F(ColourEngine, FindsInstalledProfilesByTheirTrueDescriptionOnly) {
    EXPECT_FALSE(profileNamed("A profile that nobody has"));
    // Differs from the real description in case alone, so the match must be exact.
    EXPECT_FALSE(profileNamed("srgb iec61966-2.1"));

    const CZYNProfileList presses(ZYNListCode::CMYKOutput);
    ASSERT_GT(presses.Count(), 0u);
    // Index 0 is valid because the count was asserted first.
    const CZYNProfile press = profileNamed(presses.Description(0));
    ASSERT_TRUE(press);
    EXPECT_EQ(ZYNHeaderOf(press)->deviceClass, kZYNOutputDeviceClass);
    EXPECT_EQ(ZYNHeaderOf(press)->colorSpace, std::uint32_t{cmsSigCmykData});
}

}  // namespace
}  // namespace vorn
