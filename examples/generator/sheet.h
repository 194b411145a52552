#pragma once

#include "examples/writer/page.h"

namespace examples {

inline constexpr emf::Color kInk = 0x22272E;
inline constexpr emf::Color kNavy = 0x12355B;
inline constexpr emf::Color kTeal = 0x0F7B8A;
inline constexpr emf::Color kAmber = 0xE8A33D;
inline constexpr emf::Color kGray = 0x626C78;
inline constexpr emf::Color kRule = 0xCFD6DD;
inline constexpr emf::Color kTint = 0xEEF4F7;
inline constexpr emf::Color kWhite = 0xFFFFFF;

inline emf::Font sans(float size, emf::Color color = kInk, bool bold = false) {
    return {.face = u"Liberation Sans", .size = size, .color = color, .bold = bold};
}

enum class Align { Left, Center, Right };

// A piece of a paragraph in one font.
struct Run {
    std::u16string text;
    emf::Font font;
    std::u16string url;
    std::optional<emf::Destination> target;
    std::uint32_t language = emf::kEnglish;
};

// A page that can measure its text, as the application that makes it can.
class Sheet : public emf::Page {
public:
    using Page::Page;

    // Gives the text's width.
    float write(emf::Point at, std::u16string_view text, const emf::Font& font, Align align = Align::Left);

    // As glyph indexes, with the text announced.
    void writeGlyphs(emf::Point at, std::u16string_view text, const emf::Font& font);

    // Breaks the runs into lines from `at` on, and gives the baseline of the line that would follow.
    float flow(emf::Point at, float width, float leading, const std::vector<Run>& runs);

    // A node of its own for one line.
    void tagged(const emf::Node& node, emf::Point at, std::u16string_view text, const emf::Font& font,
                Align align = Align::Left);

private:
    void writeRun(emf::Point at, std::u16string_view text, const Run& run);
};

}  // namespace examples
