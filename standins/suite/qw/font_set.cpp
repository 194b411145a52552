/*
 * Finds the font for a request and turns text into glyph ids, character by character. A request is
 * normalised, tried on the supplied faces and then on the installed ones, and the answer, null
 * included, is cached under the normalised request. Mapping text starts from such a font and turns
 * to an installed face for a character that it does not cover. The fallback caches are keyed by
 * raw addresses, which stay valid because fFonts keeps its fonts as long as the set lives.
 */
#include "standins/suite/qw/font_set.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "standins/suite/qw/installed_faces.h"
#include "standins/suite/qw/unicode.h"

namespace qw {
namespace {

// The result is the cache key, so spellings of the same wish share one font: weight 0 becomes 400,
// and 1200 becomes 1000.
FontRequest normalised(FontRequest request) {
    // "@" asks for the same face, set for vertical writing.
    if (request.faceName.starts_with(u'@')) request.faceName.erase(0, 1);
    request.weight = request.weight <= 0 ? 400 : std::min(request.weight, 1000);
    return request;
}

std::vector<std::shared_ptr<const Face>> facesIn(const std::filesystem::path& folder) {
    std::error_code unreadable;
    // The sorted set makes the order of the faces independent of the order in which the folder
    // lists its files. An unreadable folder yields no files.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder, unreadable), {});
    std::vector<std::shared_ptr<const Face>> faces;
    for (const auto& file : files) {
        const std::u8string path = file.u8string();
        for (unsigned index = 0;; ++index) {
            auto face = Face::fromFile({path.begin(), path.end()}, index);
            if (!face) break;
            faces.push_back(std::move(face));
        }
    }
    return faces;
}

std::shared_ptr<const Face> findInstalled(FontRequest request) {
    auto face = findInstalledFace(request);
    if (!face || face->isSymbolEncoded() || symbolSetNamed(request.faceName) == SymbolSet::None) return face;
    // A symbol font's look-alikes each have a coding of their own, so its characters come from an ordinary face.
    request.faceName.clear();
    // Only this copy loses its name. The font is still made with the symbol font's name, from
    // which meaningOf knows the coding.
    return findInstalledFace(request);
}

}  // namespace

vusk::Ref<Font> FontSet::find(const FontRequest& request) {
    FontRequest wanted = normalised(request);
    if (const auto known = fFonts.find(wanted); known != fFonts.end()) return known->second;
    // Kept only once it is known, so that a face that could not be found for want of memory is looked for again.
    auto face = findSupplied(wanted);
    if (!face) face = findInstalled(wanted);
    vusk::Ref<Font> font = face ? vusk::make<Font>(wanted, std::move(face)) : nullptr;
    return fFonts.emplace(std::move(wanted), std::move(font)).first->second;
}

std::vector<MappedCharacter> FontSet::map(const vusk::Ref<Font>& font, std::u16string_view text) {
    std::vector<MappedCharacter> mapped;
    mapped.reserve(text.size());
    for (std::size_t unit = 0; unit < text.size();) {
        const auto [given, unitCount] = firstCharacterOf(text.substr(unit));
        const char32_t character = font->meaningOf(given);
        vusk::Ref<Font> drawing = font->covers(character) ? font : fontCovering(font, character);
        const GlyphId glyph = drawing->glyphFor(character);
        mapped.push_back({std::move(drawing), glyph, unit, unitCount});
        unit += unitCount;
    }
    return mapped;
}

const std::vector<std::shared_ptr<const Face>>& FontSet::suppliedFaces() {
    if (!fSupplied) {
        const char* folder = std::getenv("VORN_FONT_DIR");
        fSupplied = facesIn(folder ? folder : "");
    }
    return *fSupplied;
}

std::shared_ptr<const Face> FontSet::findSupplied(const FontRequest& request) {
    const auto distance = [&](const Face& face) {
        // Slant counts before weight: for an upright 700, an upright 400 at (false, 300) beats an
        // italic 700 at (true, 0).
        return std::pair(face.metrics().italic != request.italic, std::abs(face.metrics().weight - request.weight));
    };
    std::shared_ptr<const Face> closest;
    for (const auto& face : suppliedFaces()) {
        if (face->isNamed(request.faceName) && (!closest || distance(*face) < distance(*closest))) closest = face;
    }
    return closest;
}

vusk::Ref<Font> FontSet::fontCovering(const vusk::Ref<Font>& font, char32_t character) {
    // What another face has at a private code is something else altogether.
    if (isPrivateUse(character)) return font;

    vusk::Ref<Font>& covering = fFallbackByCharacter[{font.get(), character}];
    if (covering) return covering;
    auto face = findInstalledFaceWith(character, font->request());
    if (!face) return covering = font;

    vusk::Ref<Font>& fallback = fFallbackByFace[{font.get(), face.get()}];
    // Characters that fall back to the same face share one font. It keeps the original request, so
    // bold and italic are still synthesised where that face lacks them.
    if (!fallback) fallback = vusk::make<Font>(font->request(), std::move(face));
    return covering = fallback;
}

}  // namespace qw
