/*
 * Turns a GSUB table into a multimap from each glyph made to the glyphs it is made from, one entry
 * per feature tag. The feature list is read first, since lookups do not know their features; then
 * each lookup is followed through its subtables down to `add`. `fTags` carries the current
 * lookup's tags to `add`, and `fSteps` is one budget for the whole read. When it runs out, the
 * loops stop and what was gathered so far is returned.
 */
#include "standins/suite/qw/substitutions.h"

#include <set>

namespace qw {
namespace {

// Other lookup types are skipped. An extension is only a wrapper that names the real type and
// place of its subtable.
enum LookupType : unsigned { kSingle = 1, kAlternate = 3, kLigature = 4, kExtension = 7 };

constexpr std::size_t kFeatureListField = 6;
constexpr std::size_t kLookupListField = 8;

// Offsets can make a small table describe the same data without end.
constexpr std::size_t kMaxSteps = 2'000'000;

class SubstitutionReader {
public:
    Substitutions read(TableReader gsub) {
        const auto tagsByLookup = readFeatures(gsub.follow(kFeatureListField));
        const TableReader lookups = gsub.follow(kLookupListField);
        for (unsigned index = 0; index < lookups.u16(0); ++index) {
            // A lookup that no feature names is applied by a contextual one.
            const auto named = tagsByLookup.find(index);
            // Set before the lookup is read, because `add` files every result under these tags.
            fTags = named != tagsByLookup.end() ? named->second : std::set<std::string>{"calt"};
            readLookup(lookups.follow(2 + 2 * index));
        }
        return std::move(fResult);
    }

private:
    // The count only grows, so after the first refusal each later call refuses too and nested
    // loops unwind quickly.
    bool step() { return ++fSteps <= kMaxSteps; }

    std::map<unsigned, std::set<std::string>> readFeatures(TableReader features) {
        std::map<unsigned, std::set<std::string>> tagsByLookup;
        for (unsigned index = 0; index < features.u16(0); ++index) {
            const TableReader record = features.from(2 + 6 * index);
            // The tag is copied straight from the bytes, without the reader's zeros beyond the
            // end, so a whole record must be there.
            if (record.size() < 6) break;
            const std::string tag(reinterpret_cast<const char*>(record.bytes().data()), 4);
            const TableReader feature = features.follow(6 + 6 * index);
            // Several feature records may give the same tag to one lookup; the set keeps it once.
            for (unsigned i = 0; i < feature.u16(2) && step(); ++i) tagsByLookup[feature.u16(4 + 2 * i)].insert(tag);
        }
        return tagsByLookup;
    }

    void readLookup(TableReader lookup) {
        for (unsigned index = 0; index < lookup.u16(4) && step(); ++index) {
            const TableReader subtable = lookup.follow(6 + 2 * index);
            if (lookup.u16(0) == kExtension) {
                // The wrapped subtable lies at a 32-bit offset from the wrapper itself, which
                // `follow` with its 16 bits cannot read.
                readSubtable(subtable.u16(2), subtable.from(subtable.u32(4)));
            } else {
                readSubtable(lookup.u16(0), subtable);
            }
        }
    }

    void readSubtable(unsigned type, TableReader subtable) {
        if (type != kSingle && type != kAlternate && type != kLigature) return;
        const std::vector<GlyphId> covered = readCoverage(subtable.follow(2));
        // The position in the coverage is also the position in the subtable's array: the fourth
        // covered glyph has index 3 and its field at byte 12.
        for (std::size_t index = 0; index < covered.size(); ++index) {
            const GlyphId source = covered[index];
            const std::size_t field = 6 + 2 * index;
            if (type == kSingle) {
                // Format 1 adds a delta modulo 65536: glyph 5 with delta 0xFFFE gives 3. Otherwise
                // each glyph has its own field.
                add(subtable.u16(0) == 1 ? (source + subtable.u16(4)) & 0xFFFF : subtable.u16(field), {source});
            } else if (type == kAlternate) {
                const TableReader alternates = subtable.follow(field);
                for (unsigned i = 0; i < alternates.u16(0) && step(); ++i) add(alternates.u16(2 + 2 * i), {source});
            } else {
                readLigatures(source, subtable.follow(field));
            }
        }
    }

    void readLigatures(GlyphId first, TableReader ligatures) {
        for (unsigned index = 0; index < ligatures.u16(0) && step(); ++index) {
            const TableReader ligature = ligatures.follow(2 + 2 * index);
            std::vector<GlyphId> components{first};
            // The stored count includes the first glyph, which only the coverage gives: a count of
            // 3 reads two more, at bytes 4 and 6. If the budget ends here, `add` refuses the
            // shortened ligature.
            for (unsigned i = 1; i < ligature.u16(2) && step(); ++i) components.push_back(ligature.u16(2 + 2 * i));
            add(ligature.u16(0), components);
        }
    }

    std::vector<GlyphId> readCoverage(TableReader coverage) {
        const bool ranges = coverage.u16(0) == 2;
        std::vector<GlyphId> glyphs;
        for (unsigned index = 0; index < coverage.u16(2) && step(); ++index) {
            // A range takes 6 bytes and a single glyph 2, so the second range starts at byte 10.
            const GlyphId first = coverage.u16(4 + (ranges ? 6 : 2) * index);
            const GlyphId last = ranges ? coverage.u16(6 + 6 * index) : first;
            for (GlyphId glyph = first; glyph <= last && step(); ++glyph) glyphs.push_back(glyph);
        }
        return glyphs;
    }

    void add(GlyphId result, const std::vector<GlyphId>& sources) {
        // Zero is the missing glyph, and also what the reader gives beyond the table's end.
        if (result == 0) return;
        for (const std::string& tag : fTags) {
            // Each tag stores its own copy of the sources, so length counts: three sources under
            // two tags cost 8 steps.
            fSteps += sources.size();
            if (!step()) return;
            fResult.emplace(result, Substitution{sources, tag});
        }
    }

    Substitutions fResult;
    std::set<std::string> fTags;
    std::size_t fSteps = 0;
};

}  // namespace

Substitutions readSubstitutions(TableReader gsub) { return SubstitutionReader().read(gsub); }

}  // namespace qw
