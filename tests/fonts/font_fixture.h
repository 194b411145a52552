/*
 * Gives font tests a made-up font, looked up again by its name, and a run of text in a font, built
 * from glyph ids.
 */
#pragma once

#include <gmock/gmock.h>

#include "standins/suite/qw/font_set.h"
#include "standins/suite/qw/text.h"
#include "tests/font_support/test_font.h"
#include "tests/support/fake_library.h"

namespace vorn::test {

class FontTest : public FakeLibraryTest {
public:
    static vusk::Ref<qw::Font> fontOf(const TestFont& font) {
        supplyFont(font);
        return vusk::make<qw::FontSet>()->find({font.name});
    }

    static vusk::Ref<qw::Text> runOf(const vusk::Ref<qw::Font>& font, std::initializer_list<qw::GlyphId> ids) {
        std::vector<qw::Glyph> glyphs;
        // size() counts the glyphs before this one, so three glyphs get 0, 5 and 10.
        for (const qw::GlyphId id : ids) glyphs.push_back({id, 5.0F * glyphs.size(), 7});
        return vusk::make<qw::Text>(font, QWMatrix{10, 0, 0, -10}, std::move(glyphs));
    }
};

}  // namespace vorn::test
