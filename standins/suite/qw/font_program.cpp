#include "standins/suite/qw/font_program.h"

#include <hb-subset.h>

#include "standins/suite/qw/cff_charset.h"
#include "standins/suite/qw/harfbuzz.h"

namespace qw {
namespace {

// All that a PDF reader looks at, and the tables that carry the font's copyright and embedding rights.
constexpr const char* kEmbeddedTables[] = {"CFF ", "OS/2", "cmap", "cvt ", "fpgm", "glyf", "head",
                                           "hhea", "hmtx", "loca", "maxp", "name", "post", "prep"};

hb_tag_t tagOf(const char* name) { return hb_tag_from_string(name, 4); }

struct Cut {
    HbFace face;
    std::map<GlyphId, unsigned> newIds;
};

Cut subsetOf(const Face& face, const std::set<GlyphId>& glyphs) {
    // Without the memory for the input, every subset would fail; a font that cannot be subset is embedded whole.
    const Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
    requireAllocated(input != nullptr);
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    for (const GlyphId glyph : glyphs) hb_set_add(hb_subset_input_glyph_set(input.get()), glyph);
    hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
    hb_set_clear(dropped);
    for (const char* table : kEmbeddedTables) hb_set_add(dropped, tagOf(table));
    hb_set_invert(dropped);

    const Owned<hb_subset_plan_t, hb_subset_plan_destroy> plan(
        hb_subset_plan_create_or_fail(face.harfBuzzFace(), input.get()));
    if (!plan) return {};
    Cut cut{HbFace(hb_subset_plan_execute_or_fail(plan.get())), {}};
    const hb_map_t* oldIds = hb_subset_plan_new_to_old_glyph_mapping(plan.get());
    for (unsigned id = 0; hb_map_has(oldIds, id); ++id) cut.newIds[hb_map_get(oldIds, id)] = id;
    return cut;
}

// The file itself will not do, as it may be a collection.
Cut wholeOf(const Face& face) {
    Cut cut{HbFace(hb_face_builder_create()), {}};
    for (const char* table : kEmbeddedTables) {
        const HbBlob blob(hb_face_reference_table(face.harfBuzzFace(), tagOf(table)));
        if (hb_blob_get_length(blob.get()) != 0) hb_face_builder_add_table(cut.face.get(), tagOf(table), blob.get());
    }
    for (GlyphId glyph = 0; glyph < face.glyphCount(); ++glyph) cut.newIds[glyph] = glyph;
    return cut;
}

std::vector<std::byte> copyOf(std::span<const std::byte> bytes) { return {bytes.begin(), bytes.end()}; }

FontProgram programOf(const Face& face, const std::set<GlyphId>& glyphs) {
    Cut cut = face.rights() == EmbeddingRights::Subset ? subsetOf(face, glyphs) : Cut();
    const bool isSubset = cut.face != nullptr;
    if (!isSubset) cut = wholeOf(face);

    const HbBlob file(hb_face_reference_blob(cut.face.get()));
    if (!face.hasCffOutlines()) return {copyOf(bytesOf(file.get())), isSubset, std::move(cut.newIds)};

    const HbFace written(hb_face_create(file.get(), 0));
    const FaceTable cff(written.get(), "CFF ");
    if (const std::vector<unsigned> cids = readCids(cff, cut.newIds.size()); !cids.empty()) {
        for (auto& [glyph, selector] : cut.newIds) selector = cids[selector];
    }
    return {copyOf(cff.bytes()), isSubset, std::move(cut.newIds)};
}

}  // namespace

FontProgram makeFontProgram(const Face& face, const std::set<GlyphId>& glyphs) {
    // HarfBuzz leaves out what it could not allocate for, of the glyphs, the tables and the file, or gives up on the
    // subset; the program is not to be made of less than the font.
    return vusk::unlessAnyAllocationFailed([&] { return programOf(face, glyphs); });
}

}  // namespace qw
