#pragma once

#include <list>
#include <map>

#include "standins/suite/qw/text.h"
#include "standins/suite/sollux/resources.h"
#include "standins/suite/sollux/text/embedded_font.h"

namespace sollux {

// Where and how a text is drawn.
struct TextTarget {
    HostContent content;
    HostGraphicsState state;  // The paint is both its fill and its stroke.
    torl::Matrix userToPage;
};

// Writes the text of one document, and at the end the fonts that it used. Both are called inside a host frame.
class TextWriter {
public:
    explicit TextWriter(Resources& resources) : fResources(resources) {}

    // Each text becomes one run.
    void show(const qw::Text& text, const TextTarget& target);
    void commit();

private:
    // A face is embedded once, but the host knows it under each name that it was asked for by.
    struct NamedFont {
        EmbeddedFont* embedded;
        HostFont hostFont;
    };

    // Null, after telling the strategist, for a font that may not be embedded.
    const NamedFont* fontFor(const qw::Font& font);
    EmbeddedFont& embeddedFontFor(const qw::Font& font);
    std::vector<HostGlyph> encode(const qw::Text& text, EmbeddedFont& font, const torl::Matrix& userToRun);

    Resources& fResources;
    std::list<EmbeddedFont> fEmbedded;  // In the order of their first use.
    std::map<std::pair<const qw::Face*, std::u16string>, NamedFont> fNamed;
};

}  // namespace sollux
