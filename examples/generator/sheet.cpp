/*
 * Measures text with the installed fonts and draws it with those advances, so that line breaks,
 * alignment and link areas rest on the same widths. flow() cuts runs into pieces with fitting()
 * and hands them to writeRun(), which draws through write(). A width is the sum of the advances of
 * single UTF-16 units, without kerning between them.
 */
#include "examples/generator/sheet.h"

#include <numeric>
#include <stdexcept>

#include "platform/text.h"
#include "standins/suite/qw/font_set.h"

namespace examples {
namespace {

// The font set is made on the first call and shared after that. A missing or substituted face
// throws, as its widths would not be those of the font that the page names.
auto faceOf(const emf::Font& font) {
    static const auto fonts = vusk::make<qw::FontSet>();
    const auto face = fonts->find({font.face, font.bold ? 700 : 400, font.italic});
    if (!face || face->isSubstitute())
        throw std::runtime_error(vorn::platform::toUtf8(font.face) + " is not installed");
    return face;
}

std::vector<std::uint16_t> glyphsOf(std::u16string_view text, const emf::Font& font) {
    const auto face = faceOf(font);
    std::vector<std::uint16_t> glyphs;
    for (const char16_t unit : text) glyphs.push_back(static_cast<std::uint16_t>(face->glyphFor(unit)));
    return glyphs;
}

std::vector<float> advancesOf(std::u16string_view text, const emf::Font& font) {
    const auto face = faceOf(font);
    std::vector<float> advances;
    for (const char16_t unit : text)
        advances.push_back(static_cast<float>(face->advance(face->glyphFor(unit)) * font.size));
    return advances;
}

float widthOf(std::u16string_view text, const emf::Font& font) {
    const std::vector<float> advances = advancesOf(text, font);
    return std::accumulate(advances.begin(), advances.end(), 0.0f);
}

// The length of the longest run of whole words that fits, with the space after it.
std::size_t fitting(std::u16string_view text, const emf::Font& font, float room) {
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t wordEnd = std::min(text.find(u' ', length), text.size());
        // A first word of at most one character is taken even when it doesn't fit, so the comma
        // after a link stays on the link's line. The space after the last word isn't measured here
        // and may hang over the edge.
        if (wordEnd > 1 && widthOf(text.substr(0, wordEnd), font) > room) break;
        length = std::min(wordEnd + 1, text.size());
    }
    return length;
}

}  // namespace

float Sheet::write(emf::Point at, std::u16string_view text, const emf::Font& font, Align align) {
    const float width = widthOf(text, font);
    at.x -= align == Align::Right ? width : align == Align::Center ? width / 2 : 0;
    this->font(font).text(at, text, advancesOf(text, font));
    return width;
}

void Sheet::writeGlyphs(emf::Point at, std::u16string_view text, const emf::Font& font) {
    this->font(font).announce(text).glyphs(at, glyphsOf(text, font), advancesOf(text, font)).endAnnouncement();
}

void Sheet::tagged(const emf::Node& node, emf::Point at, std::u16string_view text, const emf::Font& font, Align align) {
    begin(node).language(emf::kEnglish);
    write(at, text, font, align);
    end();
}

void Sheet::writeRun(emf::Point at, std::u16string_view text, const Run& run) {
    const bool linked = !run.url.empty() || run.target;
    if (linked) begin(emf::NodeType::Link);
    language(run.language);
    // write() draws the text at this point and gives the width that the area needs, so the link
    // can only follow it. At 11.5 points the area is 14.95 high and reaches 3.45 below the
    // baseline.
    const emf::Box area{at.x, at.y - run.font.size, write(at, text, run.font), run.font.size * 1.3f};
    if (linked) (run.target ? link(area, *run.target) : link(area, run.url)).end();
}

float Sheet::flow(emf::Point at, float width, float leading, const std::vector<Run>& runs) {
    float used = 0;
    for (const Run& run : runs) {
        for (std::u16string_view rest = run.text; !rest.empty();) {
            const std::u16string_view piece = rest.substr(0, fitting(rest, run.font, width - used));
            // In the middle of a line an empty piece just sends the rest to the next line. On a
            // fresh line it would do so forever, hence the exception.
            if (piece.empty() && used == 0) throw std::runtime_error("a word is wider than its column");
            if (!piece.empty()) writeRun({at.x + used, at.y}, piece, run);
            rest.remove_prefix(piece.size());
            // Text left over means that the line is full, so the next piece starts at the left
            // edge. Otherwise the next run goes on where this one ended.
            used = rest.empty() ? used + widthOf(piece, run.font) : 0;
            if (!rest.empty()) at.y += leading;
        }
    }
    return at.y + leading;
}

}  // namespace examples
