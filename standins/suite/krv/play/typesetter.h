#pragma once

#include "standins/suite/krv/play/painter.h"
#include "standins/suite/qw/font_set.h"

namespace krv {

// One text record, set in page coordinates.
struct SetText {
    vusk::Ref<qw::TextList> texts;
    Outline cell;   // Its background.
    Outline rules;  // Underline and strike-out.
    Point travel;   // How far the current position moves, in logical units.

    Outline glyphOutlines() const;
};

// Sets text in the font, alignment and mapping of a device context.
class Typesetter {
public:
    Typesetter(const State& state, qw::FontSet& fonts, Warnings& warnings)
        : fState(state), fFonts(fonts), fWarnings(warnings) {}

    bool usesPosition() const;
    // Nothing when there is no text, or no font at all.
    std::optional<SetText> set(const record::Text& text);

private:
    const vusk::Ref<qw::Font>& selectedFont();
    std::vector<qw::MappedCharacter> glyphsOf(const record::Text& text, const vusk::Ref<qw::Font>& font);

    const State& fState;
    qw::FontSet& fFonts;
    Warnings& fWarnings;
    std::shared_ptr<const LogicalFont> fRequested;
    vusk::Ref<qw::Font> fFont;
};

}  // namespace krv
