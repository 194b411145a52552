/*
 * Turns one text record into glyph runs, a background, rules and a travel distance. The work
 * starts in a space of logical units along the baseline: glyphs are chosen and ordered, their size
 * and stretch are settled, and their advances are added up. Two linear frames, one for positions
 * and one for glyph shapes, then carry the result to the page. The font found last is kept between
 * calls, and everything else is read from the device context's state each time.
 */
#include "standins/suite/krv/play/typesetter.h"

#include <numeric>

#include "platform/text.h"
#include "standins/suite/krv/play/bidi.h"
#include "standins/suite/krv/play/code_page.h"
#include "standins/suite/krv/play/runs.h"
#include "standins/suite/qw/shaping.h"
#include "standins/suite/torl/text_outline.h"

namespace krv {
namespace {

using record::Text;

// Centre contains the bit of right, and baseline that of bottom, so these are masked and compared
// whole, not tested bit by bit.
enum Alignment : std::uint32_t {
    kTop = 0,
    kAtPosition = 1,
    kRight = 2,
    kCenter = 6,
    kBottom = 8,
    kBaseline = 24,
    kRightToLeft = 256,
};

constexpr double kDefaultSize = 10;  // Points.
constexpr std::uint8_t kSymbolCharset = 2;

// Text is set in a space of logical units, x along the baseline and y downwards. These map that space to the page.
struct Frames {
    Matrix positions, glyphs;
};

// Both frames are linear, without any shift; the place of the text is added in set.
Frames framesOf(const State& state, const Text& text) {
    const Matrix toDevice = linearPart(state.mapping.toDevice());
    Matrix positions = toDevice, glyphs = toDevice;
    double escapement = state.font->escapement;
    if (!text.followsTransform) {
        // A mapping that mirrors would also reverse the turn, so the angle's sign is changed to
        // keep its direction.
        if (toDevice.determinant() < 0) escapement = -escapement;
        if (toDevice.b == 0 && toDevice.c == 0) {
            // Without rotation or shear, flips are dropped and only sizes count. Positions keep
            // both scales, but glyphs take the vertical one twice, so that letters keep their
            // proportions: scales of -2 and 3 give positions (2, 3) and glyphs (3, 3).
            positions = Matrix::scaling(std::abs(toDevice.a), std::abs(toDevice.d));
            glyphs = Matrix::scaling(positions.d, positions.d);
        } else if (toDevice.determinant() < 0) {
            // A second flip cancels the mapping's own, so that the letters are not mirrored.
            positions = glyphs = Matrix::scaling(1, -1).then(toDevice);
        }
    }
    const auto turned = [&](const Matrix& frame) {
        return Matrix::rotation(-escapement).then(frame).then(linearPart(state.deviceToPage));
    };
    return {turned(positions), turned(glyphs)};
}

// Gives the em in logical units. A negative height is the em itself; a positive one is the whole
// cell, so 12 with an ascent of 0.9 and a descent of 0.3 gives 10. Height 0 asks for the default
// size, measured on the page.
double emOf(const LogicalFont& logical, const qw::FaceMetrics& metrics, const Matrix& toPage) {
    if (logical.height == 0) return kDefaultSize / toPage.yScale();
    const double cell = metrics.ascent + metrics.descent;
    return logical.height < 0 || cell <= 0 ? std::abs(logical.height) : logical.height / cell;
}

// The average that a logical font's width refers to: the small letters and the space, by their frequency in English.
double averageWidth(const qw::Font& font) {
    constexpr int kPerMille[] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                 56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    // A font without small Latin letters cannot be measured by them, so the face's own figure
    // serves.
    if (!font.covers(U'e')) return font.face().metrics().averageWidth;
    // The space weighs 166 and the letters 834 together, hence the division by 1000.
    double sum = 166 * font.advance(font.glyphFor(U' '));
    for (char32_t letter = U'a'; const int weight : kPerMille) sum += weight * font.advance(font.glyphFor(letter++));
    return sum / 1000;
}

// How much wider than by nature the glyphs are drawn. `room` is the ratio of the record's advances to their own.
double stretchOf(const LogicalFont& logical, const qw::Font& font, double em, std::optional<double> room) {
    constexpr double kNarrowest = 0.6, kSlack = 0.97;
    const double average = logical.width > 0 ? averageWidth(font) * em : 0;
    const double wanted = average > 0 ? logical.width / average : 1;
    // A face that stands in for a narrower one would run into its neighbours.
    const bool squeezed = room && *room > 0 && *room < wanted * kSlack;
    // With a wanted stretch of 1, a room of 0.98 is within the slack and changes nothing, 0.8 is
    // used as it is, and 0.5 is held at 0.6 so that letters stay readable.
    return squeezed ? std::max(*room, wanted * kNarrowest) : wanted;
}

// The bytes of text in a symbol font are its own codes, whatever character set was asked for.
bool takesSymbolCodes(const LogicalFont& logical, const qw::Font& font) {
    return logical.charset == kSymbolCharset || font.meaningOf(0x80) != 0x80;
}

bool isShaped(const qw::MappedCharacter& glyph) { return glyph.shaped != nullptr; }

}  // namespace

Outline SetText::glyphOutlines() const {
    Outline outlines;
    for (const auto& text : texts->texts()) outlines.append(torl::outlineOf(*text));
    return outlines;
}

bool Typesetter::usesPosition() const { return fState.textAlign & kAtPosition; }

const vusk::Ref<qw::Font>& Typesetter::selectedFont() {
    // Compares pointers, so the font set is asked only when another font object is selected. A
    // failed search is remembered too.
    if (fRequested != fState.font) {
        const LogicalFont& logical = *(fRequested = fState.font);
        fFont = fFonts.find({logical.face, logical.weight, logical.italic, logical.charset, logical.pitchAndFamily});
        if (!fFont) fWarnings.cannotDraw("text, as no font is installed");
    }
    return fFont;
}

// From left to right.
std::vector<qw::MappedCharacter> Typesetter::glyphsOf(const Text& text, const vusk::Ref<qw::Font>& font) {
    // Glyph numbers belong to the font that the record was made with, so a substitute may draw
    // other letters for them. Each unit is one glyph here, and is used without mapping or shaping.
    if (text.encoding == Text::Encoding::GlyphIndexes) {
        if (font->isSubstitute()) {
            fWarnings.give("the font \"" + vorn::platform::toUtf8(fState.font->face) +
                           "\" is not installed; text that is given as its glyphs may show wrong letters");
        }
        std::vector<qw::MappedCharacter> glyphs;
        glyphs.reserve(text.units.size());
        for (const char16_t glyph : text.units) glyphs.push_back({font, glyph, glyphs.size()});
        return glyphs;
    }
    if (text.inVisualOrder || text.encoding == Text::Encoding::CodePage) return fFonts.map(font, text.units);

    const auto shaped = [&](std::u16string_view units) {
        std::vector<qw::MappedCharacter> glyphs = fFonts.map(font, units);
        qw::shapeWords(glyphs, units);
        return glyphs;
    };
    const bool rightToLeft = text.rightToLeft || (fState.textAlign & kRightToLeft);
    if (!needsReordering(text.units, rightToLeft)) return shaped(text.units);
    const VisualOrder order = visualOrderOf(text.units, rightToLeft);
    std::vector<qw::MappedCharacter> glyphs = shaped(order.mirroredText);
    // Shaping comes before this sort because it needs the letters in reading order. Each glyph
    // keeps its firstUnit, by which its advances are found afterwards.
    std::ranges::sort(glyphs, {}, [&](const qw::MappedCharacter& glyph) { return order.places[glyph.firstUnit]; });
    return glyphs;
}

std::optional<SetText> Typesetter::set(const Text& text) {
    if (text.units.empty() || !selectedFont()) return std::nullopt;
    const vusk::Ref<qw::Font>& font = fFont;
    const LogicalFont& logical = *fState.font;
    if (text.encoding == Text::Encoding::CodePage && !takesSymbolCodes(logical, *font)) {
        // Converts the bytes by the font's character set and starts again, now with shaping and
        // reordering open to them.
        return set(inUnicode(text, logical.charset));
    }
    const qw::FaceMetrics& metrics = font->face().metrics();
    const std::vector<qw::MappedCharacter> glyphs = glyphsOf(text, font);
    const Frames frames = framesOf(fState, text);
    // A frame without an inverse flattens the text to a line or a point, so nothing is set.
    if (!frames.positions.inverse()) return std::nullopt;

    // Glyphs and positions differ in scale where a mapping mode stretches the page.
    const double em = emOf(logical, metrics, frames.glyphs);
    // The em measured in units of the position frame. With an em of 10, a glyph scale of 2 and a
    // position scale of 1 it is 20, which covers the same length on the page.
    const double emAlong = em * frames.glyphs.xScale() / frames.positions.xScale();
    const auto naturalAdvance = [&](const qw::MappedCharacter& glyph) {
        return (glyph.shaped ? glyph.shaped->advance : glyph.font->advance(glyph.glyph)) * emAlong;
    };
    // A glyph may stand for several units, and then takes the sum of their advances. The record's
    // y grows upwards and this space's downwards, hence the sign.
    const auto givenAdvance = [&](const qw::MappedCharacter& glyph) {
        const auto units = std::span(text.advances).subspan(glyph.firstUnit, glyph.unitCount);
        const Point sum = std::accumulate(units.begin(), units.end(), Point());
        return Point{sum.x, -sum.y};
    };

    // A shaped word keeps its own spacing, or its letters would not join.
    const bool fitted = logical.width > 0 || font->isSubstitute() || std::ranges::any_of(glyphs, isShaped);
    std::optional<double> room;
    if (!text.advances.empty() && fitted) {
        double given = 0, natural = 0;
        for (const auto& glyph : glyphs) {
            given += givenAdvance(glyph).length();
            natural += naturalAdvance(glyph);
        }
        // Blank or zero-width glyphs may add up to nothing, which would leave no ratio to take.
        if (natural > 0) room = given / natural;
    }
    const double stretch = stretchOf(logical, *font, emAlong, room);

    // Holds one more entry than there are glyphs: the start of each, and then the end of the text.
    std::vector<Point> offsets(1);
    offsets.reserve(glyphs.size() + 1);
    for (const auto& glyph : glyphs) {
        // Given advances are final; the stretch then alters only the shapes of the glyphs.
        const Point advance = text.advances.empty() ? Point{naturalAdvance(glyph) * stretch, 0} : givenAdvance(glyph);
        offsets.push_back(offsets.back() + advance);
    }

    const Point length = offsets.back();
    const std::uint32_t across = fState.textAlign & kCenter, down = fState.textAlign & kBaseline;
    // The share of the text that lies before the reference point: 0 for left, 0.5 for centre, 1
    // for right.
    const double before = across == kCenter ? 0.5 : across == kRight ? 1 : 0;
    // How far the baseline lies below the reference point, in ems. A bottom reference lifts it by
    // the descent.
    const double drop = down == kTop ? metrics.ascent : down == kBottom ? -metrics.descent : 0;
    const Matrix toPage = fState.toPage();
    const Point origin = toPage.apply(usesPosition() ? fState.position : text.at) -
                         frames.positions.apply(length * before) + frames.glyphs.apply(Point{0, drop * em});

    // The offsets are page coordinates from here on, so length had to be read before.
    for (Point& offset : offsets) offset = origin + frames.positions.apply(offset);
    // Glyph outlines have y upwards, so the em is negated to fit a space with y downwards.
    const Matrix glyphToPage = Matrix::scaling(em * stretch, -em).then(frames.glyphs);
    SetText result{runsOf(glyphs, offsets, glyphToPage, logical.face.starts_with(u'@'))};

    // Takes 1 along the baseline to the end of the text, and ems upwards to the page.
    const Point along = frames.positions.apply(length), up = frames.glyphs.apply(Point{0, -em});
    // Takes the top edge and the height in ems above the baseline. The unit width becomes the
    // whole advance, so a turned text gets a turned band.
    const auto band = [&](double top, double height) {
        return Outline::of({0, top - height, 1, top}).transformed({along.x, along.y, up.x, up.y, origin.x, origin.y});
    };
    if (fState.opaqueBackground) result.cell = band(metrics.ascent, metrics.ascent + metrics.descent);
    if (logical.underline) result.rules.append(band(metrics.underlineTop, metrics.underlineThickness));
    if (logical.strikeOut) result.rules.append(band(metrics.strikeOutTop, metrics.strikeOutThickness));
    // Left-aligned text moves the position forward by its length, right-aligned text back by it,
    // and centred text not at all.
    if (const auto toLogical = linearPart(toPage).inverse()) result.travel = toLogical->apply(along * (1 - 2 * before));
    return result;
}

}  // namespace krv
