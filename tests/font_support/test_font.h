// Small TrueType fonts with exactly the traits that a test needs:
//
//     supplyFont({.name = u"Secret", .embeddingBits = TestFont::kRestricted});
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vorn::test {

// It has 200 glyphs. Each is a box that fills most of its advance of half an em.
struct TestFont {
    static constexpr std::uint16_t kRestricted = 0x0002;
    static constexpr std::uint16_t kNoSubsetting = 0x0100;

    // One glyph for one, a ligature for several, or several for one.
    struct Feature {
        std::string tag;
        std::vector<std::uint16_t> from, to;
    };

    // Printable ASCII, each character at the glyph of its own number.
    static std::map<char32_t, std::uint16_t> ascii();

    std::u16string name = u"Test Boxes";
    std::uint16_t embeddingBits = 0;
    bool symbolEncoded = false;
    std::map<char32_t, std::uint16_t> characters = ascii();
    std::vector<Feature> features = {};

    std::string bytes() const;
};

// Font sets that are made from now on, in this process and in those it starts, find the font by its name.
void supplyFont(const TestFont& font);

}  // namespace vorn::test
