// The interfaces that are looked up by name, but for those of texts.
#include <cstring>

#include "interfaces/qw/encoding.h"
#include "interfaces/qw/font_dict.h"
#include "interfaces/qw/font_dict_v2.h"
#include "interfaces/qw/font_instance.h"
#include "interfaces/qw/font_set.h"
#include "interfaces/qw/glyph_access.h"
#include "interfaces/qw/postscript.h"
#include "interfaces/qw/text.h"
#include "standins/suite/qw/font_set.h"
#include "standins/suite/qw/unicode.h"

namespace qw {
namespace {

using namespace vorn;

// A translator or a font instance. With only one encoding, either is no more than its font.
struct FontView final : vusk::Object {
    explicit FontView(Font* viewed) : font(viewed) {}

    // A counted reference, so the font outlives the handle that the caller made the view from.
    vusk::Ref<Font> font;
};

// The access paths of one glyph, copied from the face when the object is made. GetNthAccessPath
// gives out pointers into them, which hold only as long as this object does.
struct GlyphAccess final : vusk::Object {
    struct Path {
        std::vector<std::uint8_t> bigEndianCharacters;
        std::string featureTags;
    };

    std::vector<Path> paths;
};

// The closure is worked out once, when the object is made. The getters only read it, so count and
// order stay the same between calls.
struct FeatureHarvest final : vusk::Object {
    std::vector<GlyphId> glyphs;
};

// Also the answer to a null handle, since cast gives null for that as well as for another type.
VUSKErrorRef wrongObject() { return vusk::newError("The font library was given an object of the wrong kind"); }

// The reference that the Ref held passes to the caller along with the handle. Without disown, the
// Ref would drop it on return and the handle could be left dangling. The caller gives it back
// through Release.
template <class T>
VUSKErrorRef handOut(QWObject* out, vusk::Ref<T> object) {
    return answer(out, handleOf(object.disown()));
}

// NewFontInstance and NewTranslator both end here, though they receive font and encoding in
// opposite orders. Both objects are checked before the view is made, so an error leaves the output
// untouched. The encoding is checked but not kept, as there is only the one.
VUSKErrorRef newView(QWObject* view, QWObject font, QWObject encoding) {
    if (!cast<Font>(font) || !cast<Encoding>(encoding)) return wrongObject();
    return handOut(view, vusk::make<FontView>(cast<Font>(font)));
}

_t_QWBaseInterface baseProcs() {
    _t_QWBaseInterface table;
    table.AddRef = [](QWObject object) -> std::uint32_t { return object ? ++cast(object)->references : 0; };
    table.Release = [](QWObject object) -> std::uint32_t {
        if (!object) return 0;
        // Worked out before the release, which may destroy the object. From a count of 1 the
        // answer is 0, and the object must not be read afterwards.
        const std::uint32_t left = cast(object)->references - 1;
        cast(object)->release();
        return left;
    };
    return table;
}

_t_QWFontSetInterface fontSetProcs() {
    _t_QWFontSetInterface table;
    table.NewProc = [](QWObject* set, std::uint32_t) { return handOut(set, vusk::make<FontSet>()); };
    return table;
}

_t_QWEncodingInterface encodingProcs() {
    _t_QWEncodingInterface table;
    // Refusing every other number here is what lets the remaining procs read text as UTF-16
    // without asking for its encoding.
    table.NewFromPreDefEncoding = [](QWObject* encoding, std::uint32_t number) {
        return number == kQWUnicodeEncoding ? handOut(encoding, vusk::make<Encoding>()) : vusk::unsupported();
    };
    return table;
}

// Fills the table of either version of the interface. The trailing auto... takes whatever further
// parameters a version's NewFontInstance has; they are ignored, like the matrix.
template <class Interface>
Interface fontInstanceProcs() {
    Interface table;
    table.NewFontInstance = [](QWObject* instance, QWObject font, const QWMatrix*, std::uint32_t, QWObject encoding,
                               auto...) -> VUSKErrorRef { return newView(instance, font, encoding); };
    table.GetGlyphID = [](QWObject instance, std::uint32_t* glyph, const void* bytes, std::size_t byteCount,
                          std::size_t* consumed, std::uint32_t) {
        if (!cast<FontView>(instance)) return wrongObject();
        // The length comes in bytes but the view counts UTF-16 units, so 5 bytes make 2 units and
        // the odd byte is not read.
        const std::u16string_view text(static_cast<const char16_t*>(bytes), byteCount / sizeof(char16_t));
        if (text.empty()) return answer(glyph, 0);
        const auto [character, unitCount] = firstCharacterOf(text);
        *consumed = unitCount * sizeof(char16_t);
        const Font& font = *cast<FontView>(instance)->font;
        // mappedGlyph gives a glyph of the face, or 0 when it has none. glyphFor would answer such
        // a character with an id from 0x10000 up, which is no index into the face.
        return answer(glyph, font.mappedGlyph(font.meaningOf(character)));
    };
    return table;
}

_t_QWTranslatorInterface translatorProcs() {
    _t_QWTranslatorInterface table;
    table.NewTranslator = [](QWObject* translator, QWObject encoding, QWObject font) {
        return newView(translator, font, encoding);
    };
    // The answer is 1 when the glyph stands for a character by itself, and 0 when translate finds
    // no text, as for a ligature that only layout features reach. The paths to such a glyph come
    // from NewGlyphAccess.
    table.TranslateGlyphID = [](QWObject translator, std::uint32_t* translated, std::uint32_t glyph, void* buffer,
                                std::size_t capacity, std::size_t* byteCount, std::uint32_t) {
        if (!cast<FontView>(translator)) return wrongObject();
        // Ids beyond those of the face work too: 0x10041 is 0x10000 plus 0x41 and gives "A"
        // without a look at the face.
        const std::u16string text = cast<FontView>(translator)->font->translate(glyph);
        *byteCount = std::min(text.size() * sizeof(char16_t), capacity);
        std::memcpy(buffer, text.data(), *byteCount);
        return answer(translated, !text.empty());
    };
    return table;
}

VUSKErrorRef newGlyphAccess(QWObject* out, QWObject translator, std::uint32_t glyph, std::uint32_t, QWWord, QWWord,
                            const char*) {
    if (!cast<FontView>(translator)) return wrongObject();
    auto access = vusk::make<GlyphAccess>();
    for (const AccessPath& path : cast<FontView>(translator)->font->face().accessPaths(glyph)) {
        std::vector<std::uint8_t> bytes;
        // The high byte goes first whatever the machine's own order, so U+0041 becomes 00 41, and
        // the letters "fi" become 00 66 00 69.
        for (const char16_t unit : path.characters) {
            bytes.push_back(unit >> 8);
            bytes.push_back(unit & 0xFF);
        }
        access->paths.push_back({std::move(bytes), path.featureTags});
    }
    return handOut(out, std::move(access));
}

_t_QWGlyphAccessInterface glyphAccessProcs() {
    _t_QWGlyphAccessInterface table;
    table.NewGlyphAccess = newGlyphAccess;
    table.GetNumAccessPaths = [](QWObject object, std::uint64_t* count) {
        const auto* access = cast<GlyphAccess>(object);
        return access ? answer(count, access->paths.size()) : wrongObject();
    };
    table.GetNthAccessPath = [](QWObject object, std::uint64_t index, const std::uint8_t** characters,
                                std::size_t* byteCount, const char** featureTags, std::size_t* tagCount, QWWord*) {
        const auto* access = cast<GlyphAccess>(object);
        if (!access) return wrongObject();
        // Indexes count from 0, so with 2 paths, 1 is the last that is answered and 2 is refused.
        if (index >= access->paths.size()) return outOfRange();
        const GlyphAccess::Path& path = access->paths[index];
        *characters = path.bigEndianCharacters.data();
        *byteCount = path.bigEndianCharacters.size();
        *featureTags = path.featureTags.data();
        // The tags are four characters each and run together without separators, so "ligasmcp"
        // counts as 2. The caller gets the string's length only through this number.
        return answer(tagCount, path.featureTags.size() / 4);
    };
    return table;
}

_t_QWFeatureHarvestInterface featureHarvestProcs() {
    _t_QWFeatureHarvestInterface table;
    table.NewFeatureHarvest = [](QWObject* out, QWObject font, const std::uint32_t* glyphs, std::size_t count) {
        if (!cast<Font>(font)) return wrongObject();
        auto harvest = vusk::make<FeatureHarvest>();
        harvest->glyphs = cast<Font>(font)->face().closure({glyphs, count});
        return handOut(out, std::move(harvest));
    };
    table.GetNumHarvestedGlyphs = [](QWObject object, std::uint64_t* count) {
        const auto* harvest = cast<FeatureHarvest>(object);
        return harvest ? answer(count, harvest->glyphs.size()) : wrongObject();
    };
    table.GetNthHarvestedGlyph = [](QWObject object, std::uint64_t index, std::uint32_t* glyph) {
        const auto* harvest = cast<FeatureHarvest>(object);
        if (!harvest) return wrongObject();
        return index < harvest->glyphs.size() ? answer(glyph, harvest->glyphs[index]) : outOfRange();
    };
    return table;
}

// The two versions of the font instance interface are separate types, so each is offered with its
// own table, though one template fills both. The types in the last call are named without a table.
const vusk::OnLoad gOffer([] {
    vusk::offer(baseProcs());
    vusk::offer(fontSetProcs());
    vusk::offer(encodingProcs());
    vusk::offer(fontInstanceProcs<_t_QWFontInstanceInterface>());
    vusk::offer(fontInstanceProcs<_t_QWFontInstanceInterfaceV2>());
    vusk::offer(translatorProcs());
    vusk::offer(glyphAccessProcs());
    vusk::offer(featureHarvestProcs());
    vusk::offerOnDemand<_t_QWGDICacheInterface, _t_QWCustomKernInterface, _t_QWCMapInterface, _t_QWFamilyInterface,
                        _t_QWFamilyListInterface, _t_QWFontDictInterface, _t_QWFontDictInterfaceV2,
                        _t_QWUniPropertiesInterface, _t_QWNewTextWithCTMListInterface, _t_QWNewPSEmitterInterface,
                        _t_QWPSFontGeneratorInterface, _t_QWUniSupportInterface, _t_QWRasterWarningInterface,
                        _t_QWColrTableParserInterface>();
});

}  // namespace
}  // namespace qw
