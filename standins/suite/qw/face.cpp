#include "standins/suite/qw/face.h"

#include <hb-ot.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "standins/suite/qw/harfbuzz.h"
#include "standins/suite/qw/substitutions.h"
#include "standins/suite/qw/unicode.h"
#include "standins/suite/vusk/shortage.h"

namespace qw {
namespace {

// Fields of the OS/2, head, hhea and post tables.
constexpr std::size_t kAverageWidth = 2, kWeightClass = 4, kEmbeddingBits = 8, kStrikeOutSize = 26,
                      kStrikeOutPosition = 28, kSelection = 62, kWindowsAscent = 74, kWindowsDescent = 76,
                      kCapHeight = 88;
constexpr std::size_t kBounds = 36, kMacStyle = 44;
constexpr std::size_t kAscender = 4, kDescender = 6;
constexpr std::size_t kItalicAngle = 4, kUnderlinePosition = 8, kUnderlineThickness = 10, kFixedPitch = 12;

enum EmbeddingBit : unsigned {
    kRestricted = 0x2,
    kPreviewOrEditable = 0xC,
    kNoSubsetting = 0x100,
    kBitmapsOnly = 0x200
};

// A ligature of alternates of positional forms is as deep as real fonts go.
constexpr int kMaxPathDepth = 3;

double orElse(double value, double fallback) { return value != 0 ? value : fallback; }

FaceMetrics readMetrics(hb_face_t* face) {
    const FaceTable os2(face, "OS/2"), head(face, "head"), hhea(face, "hhea"), post(face, "post");
    const double em = hb_face_get_upem(face);
    const bool hasWindowsCell = os2.u16(kWindowsAscent) != 0;

    FaceMetrics metrics;
    metrics.ascent = orElse((hasWindowsCell ? os2.i16(kWindowsAscent) : hhea.i16(kAscender)) / em, 0.8);
    metrics.descent = std::abs(hasWindowsCell ? os2.i16(kWindowsDescent) : hhea.i16(kDescender)) / em;
    metrics.capHeight = orElse(os2.i16(kCapHeight) / em, 0.7);
    metrics.averageWidth = orElse(os2.i16(kAverageWidth) / em, 0.5);
    metrics.underlineTop = orElse(post.i16(kUnderlinePosition) / em, -0.1);
    metrics.underlineThickness = orElse(post.i16(kUnderlineThickness) / em, 0.05);
    metrics.strikeOutTop = orElse(os2.i16(kStrikeOutPosition) / em, 0.26);
    metrics.strikeOutThickness = orElse(os2.i16(kStrikeOutSize) / em, 0.05);
    metrics.italicAngle = static_cast<std::int32_t>(post.u32(kItalicAngle)) / 65536.0;
    metrics.bounds = {head.i16(kBounds) / em, head.i16(kBounds + 2) / em, head.i16(kBounds + 4) / em,
                      head.i16(kBounds + 6) / em};
    metrics.weight = os2.u16(kWeightClass) ? os2.u16(kWeightClass) : head.u16(kMacStyle) & 1 ? 700 : 400;
    metrics.italic = (os2.u16(kSelection) & 1) || (head.u16(kMacStyle) & 2);
    metrics.fixedPitch = post.u32(kFixedPitch) != 0;
    return metrics;
}

bool hasSymbolMap(hb_face_t* face) {
    constexpr std::uint32_t kWindowsSymbol = 0x0003'0000;
    const FaceTable cmap(face, "cmap");
    for (unsigned index = 0; index < cmap.u16(2); ++index) {
        if (cmap.u32(4 + 8 * index) == kWindowsSymbol) return true;
    }
    return false;
}

std::u16string readName(hb_face_t* face, hb_ot_name_id_t id, hb_language_t language = HB_LANGUAGE_INVALID) {
    std::uint16_t units[128];
    unsigned count = std::size(units);
    hb_ot_name_get_utf16(face, id, language, &count, units);
    return {units, units + count};
}

std::string readPostScriptName(hb_face_t* face) {
    std::string name;
    for (const char16_t unit : readName(face, HB_OT_NAME_ID_POSTSCRIPT_NAME)) {
        const bool allowed = unit > ' ' && unit < 0x7F && std::u16string_view(u"[](){}<>/%#").find(unit) == name.npos;
        if (allowed && name.size() < 63) name += static_cast<char>(unit);
    }
    return name.empty() ? "Unnamed" : name;
}

// Of the characters that share a glyph, the one with the lowest rank is what a reader expects to copy.
auto rankOf(char32_t character) {
    const bool radical = character >= 0x2E80 && character <= 0x2FDF;
    return std::tuple(isPrivateUse(character), isInvisible(character), isPresentationForm(character) || radical,
                      character);
}

struct Pen {
    OutlineSink& sink;
    double scale;
};

hb_draw_funcs_t* penFunctions() {
    static const auto functions = [] {
        Owned<hb_draw_funcs_t, hb_draw_funcs_destroy> made(hb_draw_funcs_create());
        // What HarfBuzz gives where it could not allocate is already immutable, and would draw nothing for good.
        requireAllocated(!hb_draw_funcs_is_immutable(made.get()));
        constexpr auto moveTo = [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
            const auto& [sink, scale] = *static_cast<Pen*>(data);
            sink.moveTo(x * scale, y * scale);
        };
        constexpr auto lineTo = [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
            const auto& [sink, scale] = *static_cast<Pen*>(data);
            sink.lineTo(x * scale, y * scale);
        };
        constexpr auto curveTo = [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x1, float y1, float x2,
                                    float y2, float x3, float y3, void*) {
            const auto& [sink, scale] = *static_cast<Pen*>(data);
            sink.curveTo(x1 * scale, y1 * scale, x2 * scale, y2 * scale, x3 * scale, y3 * scale);
        };
        constexpr auto closePath = [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, void*) {
            static_cast<Pen*>(data)->sink.closePath();
        };
        hb_draw_funcs_set_move_to_func(made.get(), moveTo, nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(made.get(), lineTo, nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(made.get(), curveTo, nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(made.get(), closePath, nullptr, nullptr);
        return made;
    }();
    return functions.get();
}

// HarfBuzz reads these when they are first needed and keeps them with the face for its life, an empty one where it
// could not allocate; so they are read while the face is made, where a shortage is told.
void readTablesThatHarfBuzzKeeps(hb_face_t* face, hb_font_t* font) {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(font, ' ', &glyph);
    hb_font_get_glyph_h_advance(font, 0);
    hb_glyph_extents_t extents;
    hb_font_get_glyph_extents(font, 0, &extents);
    hb_ot_layout_has_glyph_classes(face);
    hb_ot_layout_has_substitution(face);
    hb_ot_layout_has_positioning(face);
}

}  // namespace

struct Face::Tables {
    HbFace face;
    HbFont font;
    double emsPerUnit = 0;
    std::optional<std::vector<char32_t>> characters;  // By glyph; 0 for none.
    std::optional<Substitutions> substitutionsByResult;

    // Text repeats few characters, and searching the face for one is slow. By the character's low byte.
    struct Mapping {
        std::optional<char32_t> character;
        GlyphId glyph = 0;
    };
    std::array<Mapping, 256> recentMappings;
    std::vector<std::pair<hb_segment_properties_t, Owned<hb_shape_plan_t, hb_shape_plan_destroy>>> shapePlans;

    char32_t characterOf(GlyphId glyph) {
        if (!characters) readCharacters();
        return glyph < characters->size() ? (*characters)[glyph] : 0;
    }

    void readCharacters() {
        std::vector<char32_t> read(hb_face_get_glyph_count(face.get()));
        const HbSet mapped(hb_set_create());
        hb_face_collect_unicodes(face.get(), mapped.get());
        requireAllocated(hb_set_allocation_successful(mapped.get()));
        for (hb_codepoint_t character = 0; hb_set_next(mapped.get(), &character);) {
            GlyphId glyph = 0;
            hb_font_get_nominal_glyph(font.get(), character, &glyph);
            if (glyph == 0 || glyph >= read.size()) continue;
            char32_t& best = read[glyph];
            if (best == 0 || rankOf(character) < rankOf(best)) best = character;
        }
        characters = std::move(read);
    }

    const Substitutions& substitutions() {
        if (!substitutionsByResult) substitutionsByResult = readSubstitutions(FaceTable(face.get(), "GSUB"));
        return *substitutionsByResult;
    }

    // A path for each substitution that makes the glyph, up to `limit` of them.
    std::vector<AccessPath> pathsTo(GlyphId glyph, int depth, std::size_t limit) {
        std::vector<AccessPath> paths;
        if (depth == kMaxPathDepth) return paths;
        const auto [first, last] = substitutions().equal_range(glyph);
        for (auto entry = first; entry != last && paths.size() < limit; ++entry) {
            AccessPath path;
            const auto extend = [&](GlyphId source) { return source != glyph && extendPath(path, source, depth); };
            if (!std::ranges::all_of(entry->second.sources, extend)) continue;
            path.featureTags += entry->second.featureTag;
            paths.push_back(std::move(path));
        }
        return paths;
    }

    bool extendPath(AccessPath& path, GlyphId source, int depth) {
        const char32_t character = characterOf(source);
        if (character == 0 || isPresentationForm(character) || isPrivateUse(character)) {
            if (const auto deeper = pathsTo(source, depth + 1, 1); !deeper.empty()) {
                path.characters += deeper.front().characters;
                path.featureTags += deeper.front().featureTags;
                return true;
            }
        }
        if (character != 0) path.characters += unitsOf(character);
        return character != 0;
    }
};

std::shared_ptr<const Face> Face::fromFile(const std::string& utf8Path, unsigned index) {
    const HbBlob file(vusk::unlessShortOfMemory([&] { return hb_blob_create_from_file_or_fail(utf8Path.c_str()); }));
    return file ? fromBlob(file.get(), index) : nullptr;
}

std::shared_ptr<const Face> Face::fromBytes(std::span<const std::byte> bytes, unsigned index) {
    const HbBlob copy(hb_blob_create_or_fail(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_DUPLICATE, nullptr,
                                             nullptr));
    requireAllocated(copy != nullptr);
    return fromBlob(copy.get(), index);
}

// A face is kept for as long as the library, and HarfBuzz takes a table that it could not allocate for one that the
// font lacks, so no face is made while an allocation fails.
std::shared_ptr<const Face> Face::fromBlob(hb_blob_t* blob, unsigned index) {
    return vusk::unlessAnyAllocationFailed([&]() -> std::shared_ptr<const Face> {
        if (index >= hb_face_count(blob)) return nullptr;
        auto tables = std::make_unique<Tables>();
        tables->face.reset(hb_face_create(blob, index));
        hb_face_t* face = tables->face.get();
        requireAllocated(face != hb_face_get_empty());
        const bool hasOutlines = FaceTable(face, "glyf").size() != 0 || FaceTable(face, "CFF ").size() != 0;
        if (!hasOutlines || hb_face_get_glyph_count(face) == 0) return nullptr;
        tables->font.reset(hb_font_create(face));
        requireAllocated(tables->font.get() != hb_font_get_empty());
        tables->emsPerUnit = 1.0 / hb_face_get_upem(face);
        readTablesThatHarfBuzzKeeps(face, tables->font.get());
        return std::shared_ptr<const Face>(new Face(std::move(tables)));
    });
}

Face::Face(std::unique_ptr<Tables> tables)
    : fTables(std::move(tables)),
      fPostScriptName(readPostScriptName(harfBuzzFace())),
      fMetrics(readMetrics(harfBuzzFace())),
      fSymbolEncoded(hasSymbolMap(harfBuzzFace())) {}

Face::~Face() = default;

hb_face_t* Face::harfBuzzFace() const { return fTables->face.get(); }

// HarfBuzz's own cache of plans would keep one that it made short of memory, with features missing.
hb_shape_plan_t* Face::shapePlan(const hb_segment_properties_t& properties) const {
    for (const auto& [known, plan] : fTables->shapePlans) {
        if (hb_segment_properties_equal(&known, &properties)) return plan.get();
    }
    Owned<hb_shape_plan_t, hb_shape_plan_destroy> plan = vusk::unlessAnyAllocationFailed([&] {
        return Owned<hb_shape_plan_t, hb_shape_plan_destroy>(
            hb_shape_plan_create(harfBuzzFace(), &properties, nullptr, 0, nullptr));
    });
    requireAllocated(plan.get() != hb_shape_plan_get_empty());
    return fTables->shapePlans.emplace_back(properties, std::move(plan)).second.get();
}

std::u16string Face::familyName() const { return readName(harfBuzzFace(), HB_OT_NAME_ID_FONT_FAMILY); }

bool Face::isNamed(std::u16string_view name) const {
    unsigned count = 0;
    const hb_ot_name_entry_t* entries = hb_ot_name_list_names(harfBuzzFace(), &count);
    return std::any_of(entries, entries + count, [&](const hb_ot_name_entry_t& entry) {
        const bool namesFace = entry.name_id == HB_OT_NAME_ID_FONT_FAMILY || entry.name_id == HB_OT_NAME_ID_FULL_NAME ||
                               entry.name_id == HB_OT_NAME_ID_TYPOGRAPHIC_FAMILY;
        return namesFace && equalIgnoringCase(readName(harfBuzzFace(), entry.name_id, entry.language), name);
    });
}

EmbeddingRights Face::rights() const {
    const unsigned bits = FaceTable(harfBuzzFace(), "OS/2").u16(kEmbeddingBits);
    // Where an older font sets several of the usage bits, the most generous holds.
    if ((bits & kBitmapsOnly) || ((bits & kRestricted) && !(bits & kPreviewOrEditable))) return EmbeddingRights::None;
    return bits & kNoSubsetting ? EmbeddingRights::WholeFont : EmbeddingRights::Subset;
}

bool Face::hasCffOutlines() const { return FaceTable(harfBuzzFace(), "CFF ").size() != 0; }

unsigned Face::glyphCount() const { return hb_face_get_glyph_count(harfBuzzFace()); }

double Face::advance(GlyphId glyph) const {
    return hb_font_get_glyph_h_advance(fTables->font.get(), glyph) * fTables->emsPerUnit;
}

void Face::outline(GlyphId glyph, OutlineSink& sink) const {
    Pen pen{sink, fTables->emsPerUnit};
#if HB_VERSION_ATLEAST(7, 0, 0)
    hb_font_draw_glyph(fTables->font.get(), glyph, penFunctions(), &pen);
#else
    hb_font_get_glyph_shape(fTables->font.get(), glyph, penFunctions(), &pen);
#endif
}

GlyphId Face::glyphFor(char32_t character) const {
    Tables::Mapping& recent = fTables->recentMappings[character & 0xFF];
    if (recent.character != character) {
        GlyphId glyph = 0;
        hb_font_get_nominal_glyph(fTables->font.get(), character, &glyph);
        recent = {character, glyph < glyphCount() ? glyph : 0};
    }
    return recent.glyph;
}

std::optional<char32_t> Face::characterFor(GlyphId glyph) const {
    const char32_t character = fTables->characterOf(glyph);
    return character != 0 ? std::optional(character) : std::nullopt;
}

std::vector<AccessPath> Face::accessPaths(GlyphId glyph) const {
    std::vector<AccessPath> paths = fTables->pathsTo(glyph, 0, SIZE_MAX);
    std::ranges::stable_sort(paths, {}, [](const AccessPath& path) { return path.featureTags.size(); });
    return paths;
}

std::vector<GlyphId> Face::closure(std::span<const GlyphId> glyphs) const {
    const HbSet lookups(hb_set_create()), reached(hb_set_create());
    for (const GlyphId glyph : glyphs) hb_set_add(reached.get(), glyph);
    hb_ot_layout_collect_lookups(harfBuzzFace(), HB_OT_TAG_GSUB, nullptr, nullptr, nullptr, lookups.get());
    hb_ot_layout_lookups_substitute_closure(harfBuzzFace(), lookups.get(), reached.get());

    // HarfBuzz wants every component of a ligature at hand; here the first is enough.
    for (const auto& [result, substitution] : fTables->substitutions()) {
        if (hb_set_has(reached.get(), substitution.sources.front())) hb_set_add(reached.get(), result);
    }

    requireAllocated(hb_set_allocation_successful(lookups.get()) && hb_set_allocation_successful(reached.get()));
    std::vector<GlyphId> result;
    for (GlyphId glyph = HB_SET_VALUE_INVALID; hb_set_next(reached.get(), &glyph);) result.push_back(glyph);
    return result;
}

}  // namespace qw
