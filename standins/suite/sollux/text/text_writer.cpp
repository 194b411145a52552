/*
 * Turns laid-out text into text runs in the host's content, and has the fonts written at the end.
 * `show` works out the matrices, gets the font from `fontFor` and lets `encode` turn the glyphs
 * into codes with positions and widths. The codes are handed out as texts are shown, so `commit`
 * belongs after the last `show`: it embeds only what was used by then. Two caches stand behind
 * this, one embedded font per face and one host font per face and requested name.
 */
#include "standins/suite/sollux/text/text_writer.h"

#include <algorithm>
#include <cmath>

#include "interfaces/sollux/errors.h"
#include "platform/text.h"
#include "standins/suite/qw/unicode.h"
#include "standins/suite/sollux/host_geometry.h"

namespace sollux {
namespace {

// The line that makes a regular face bold, as a part of the size. Tag refinement knows synthetic bold by it.
constexpr double kBoldLineWidth = 0.028569444444444442;
constexpr std::int32_t kRoundJoin = 1;

// Smaller offsets from the baseline, in ems, come only from rounding the positions of turned text.
constexpr double kBaselineTolerance = 0.001;

// Steps by whole characters, not by UTF-16 units, because private use characters outside the basic
// plane take two units.
bool hasPrivateUse(std::u16string_view text) {
    while (!text.empty()) {
        const auto [character, unitCount] = qw::firstCharacterOf(text);
        if (qw::isPrivateUse(character)) return true;
        text.remove_prefix(unitCount);
    }
    return false;
}

// From ems to user space, with the origin at the first glyph.
torl::Matrix runMatrixOf(const qw::Text& text) {
    const vorn::QWMatrix shape = text.drawingMatrix();
    // The text must have a glyph here, which `show` checks before it calls.
    const qw::Glyph& first = text.glyphs().front();
    return {shape.a, shape.b, shape.c, shape.d, shape.tx + first.x, shape.ty + first.y};
}

HostRect boundsOf(std::span<const HostGlyph> glyphs, const qw::FaceMetrics& metrics, const torl::Matrix& runToPage) {
    // Each cell reaches from the descent below the baseline to the ascent above it, so the bounds
    // come from the face's metrics and not from the glyph shapes. For turned text the result is
    // the upright box around the turned cells.
    torl::Box cells;
    for (const HostGlyph& glyph : glyphs) {
        cells.include({glyph.x, glyph.y - metrics.descent});
        cells.include({glyph.x + glyph.width, glyph.y + metrics.ascent});
    }
    const torl::Box box = runToPage.apply(cells);
    // The larger y goes second and the smaller one last.
    return {static_cast<float>(box.x0), static_cast<float>(box.y1), static_cast<float>(box.x1),
            static_cast<float>(box.y0)};
}

std::string quotedNameOf(const qw::Font& font) { return '"' + vorn::platform::toUtf8(font.request().faceName) + '"'; }

}  // namespace

void TextWriter::show(const qw::Text& text, const TextTarget& target) {
    if (text.glyphs().empty()) return;
    const torl::Matrix runToUser = runMatrixOf(text);
    const torl::Matrix runToPage = runToUser.then(target.userToPage);
    const auto userToRun = runToUser.inverse();
    // `encode` needs the first inverse to place the glyphs. The second is only tested, to drop
    // text that the page matrix flattens.
    if (!userToRun || !runToPage.inverse()) return;  // The text has no extent.

    const qw::Font& font = *text.font();
    const NamedFont* named = fontFor(font);
    // `fontFor` has already reported the reason, so the text is left out without a further
    // message.
    if (!named) return;
    const std::vector<HostGlyph> glyphs = encode(text, *named->embedded, *userToRun);

    // A copy, so that the line settings for bold stay with this run and do not reach the target's
    // state.
    HostGraphicsState state = target.state;
    if (font.hasSyntheticBold()) {
        // The width is in ems, so it grows with the size on the page: at a scale of 12 it is about
        // 0.34.
        state.lineWidth = host().support->floatToFixed(kBoldLineWidth * runToPage.xScale());
        state.lineJoin = kRoundJoin;
    }
    // The run only borrows `glyphs`, which has to live until `addTextRun` returns.
    const HostTextRun run{
        .font = named->hostFont,
        .matrix = toHost(runToPage),
        .glyphs = glyphs.data(),
        .glyphCount = glyphs.size(),
        .renderMode = font.hasSyntheticBold() ? HostRenderMode::FillAndStroke : HostRenderMode::Fill,
        .bounds = boundsOf(glyphs, font.face().metrics(), runToPage),
        .actualText = nullptr,
        .actualTextLength = 0,
    };
    host().contentWrite->addTextRun(target.content, &run, &state);
}

void TextWriter::commit() {
    for (const EmbeddedFont& font : fEmbedded) font.commit();
}

const TextWriter::NamedFont* TextWriter::fontFor(const qw::Font& font) {
    // One face asked for by two names gives two keys, and so two host fonts that share one
    // embedded font.
    const std::pair key(&font.face(), font.request().faceName);
    if (const auto known = fNamed.find(key); known != fNamed.end()) return &known->second;

    // A refusal is not stored, so each later text in such a font reports again.
    if (font.face().rights() == qw::EmbeddingRights::None) {
        vusk::report(vusk::Severity::Failure,
                     "the licence of the font " + quotedNameOf(font) + " forbids embedding it");
        fResources.report(vorn::kProtectedCIDFontCondition);
        return nullptr;
    }

    EmbeddedFont& embedded = embeddedFontFor(font);
    const qw::FaceMetrics& metrics = font.face().metrics();
    const std::string name = vorn::platform::toUtf8(key.second.empty() ? font.face().familyName() : key.second);
    // The description points into `name`, which must therefore stay alive until `newFont` has
    // returned.
    const HostFontDescription description{name.c_str(), static_cast<std::uint32_t>(metrics.weight), metrics.italic, 2};
    // The dictionary is still empty at this point; `EmbeddedFont::commit` completes it after the
    // pages are written.
    const NamedFont named{&embedded, host().contentWrite->newFont(embedded.dictionary(), &description)};
    // Map entries do not move when others are added, so the pointer stays good for later callers.
    return &fNamed.emplace(key, named).first->second;
}

EmbeddedFont& TextWriter::embeddedFontFor(const qw::Font& font) {
    // Faces are compared by address. The list never moves its elements, which `NamedFont` relies
    // on when it keeps a pointer to one.
    const auto known = std::ranges::find(fEmbedded, &font.face(), [](const EmbeddedFont& one) { return &one.face(); });
    return known != fEmbedded.end() ? *known : fEmbedded.emplace_back(font.sharedFace(), fResources.objects());
}

std::vector<HostGlyph> TextWriter::encode(const qw::Text& text, EmbeddedFont& embedded, const torl::Matrix& userToRun) {
    const qw::Font& font = *text.font();
    const torl::Point offset{text.matrix().tx, text.matrix().ty};
    std::vector<HostGlyph> glyphs;
    glyphs.reserve(text.glyphs().size());
    bool privateUse = false, missing = false;
    for (const qw::Glyph& glyph : text.glyphs()) {
        // One entry is added per turn, so the size of `glyphs` is the index of the current glyph.
        const std::u16string characters = text.charactersOf(glyphs.size());
        privateUse |= hasPrivateUse(characters);
        missing |= font.isMissing(glyph.id);

        // The face's glyph id is used for the code, because fonts with the same face share one
        // embedded font.
        const EmbeddedFont::Code code = embedded.codeFor(font.faceGlyph(glyph.id), characters);
        // The glyph's place in user space is taken back to ems by the inverse of the run's matrix.
        const torl::Point at = userToRun.apply(torl::Point{glyph.x, glyph.y} + offset);
        // A rise of 0.0004 becomes 0, while one of 0.3 is kept.
        const double rise = std::abs(at.y) < kBaselineTolerance ? 0 : at.y;
        glyphs.push_back({code.value, static_cast<float>(at.x), static_cast<float>(rise), code.width});
    }
    // Reported after the loop, so a text gives at most one report of each kind, however many
    // glyphs are concerned.
    if (privateUse) fResources.report(vorn::kPrivateUseAreaCondition);
    if (missing) fResources.warn("text in " + quotedNameOf(font) + " has characters that no installed font can show");
    return glyphs;
}

}  // namespace sollux
