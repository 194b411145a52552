#include "standins/suite/sollux/text/embedded_font.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "standins/suite/sollux/text/cmaps.h"

namespace sollux {
namespace {

constexpr std::size_t kLastCode = 0xFFFF;
constexpr double kGlyphUnitsPerEm = 1000;
constexpr std::size_t kMaxArrayLength = 8191;  // PDF/A-1's limit.

enum DescriptorFlag { kFixedPitch = 1 << 0, kSymbolic = 1 << 2, kItalic = 1 << 6 };

double inGlyphUnits(double ems) { return std::round(ems * kGlyphUnitsPerEm); }

std::span<const std::uint8_t> octetsOf(const auto& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// Six capitals that depend only on the subset, so that the same input gives the same file.
std::string subsetTag(std::span<const std::byte> program) {
    std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
    for (const std::byte part : program) hash = (hash ^ static_cast<std::uint8_t>(part)) * 0x100000001B3;
    std::string tag;
    for (; tag.size() < 6; hash /= 26) tag += static_cast<char>('A' + hash % 26);
    return tag + '+';
}

std::vector<std::uint8_t> cidSet(std::span<const unsigned> cids) {
    std::vector<std::uint8_t> bits{0x80};
    for (const unsigned cid : cids) {
        if (cid / 8 >= bits.size()) bits.resize(cid / 8 + 1);
        bits[cid / 8] |= 0x80 >> cid % 8;
    }
    return bits;
}

std::vector<std::uint8_t> cidToGidMap(std::span<const unsigned> glyphsFromCid1) {
    std::vector<std::uint8_t> map{0, 0};
    for (const unsigned glyph : glyphsFromCid1) {
        map.push_back(glyph >> 8);
        map.push_back(glyph & 0xFF);
    }
    return map;
}

}  // namespace

EmbeddedFont::EmbeddedFont(std::shared_ptr<const qw::Face> face, const PdfObjects& objects)
    : fFace(std::move(face)), fObjects(objects), fDictionary(objects.dictionary({}, true)) {}

EmbeddedFont::Code EmbeddedFont::codeFor(qw::GlyphId glyph, const std::u16string& text) {
    if (glyph >= fCodes.size()) fCodes.resize(glyph + 1);
    auto& codes = fCodes[glyph];
    if (const auto known = codes.find(text); known != codes.end()) return known->second;
    if (fGlyphs.size() == kLastCode) return codes.empty() ? Code() : codes.begin()->second;

    fGlyphs.push_back(glyph);
    fTexts.push_back(text);
    const Code code{static_cast<std::uint16_t>(fGlyphs.size()), static_cast<float>(widthOf(glyph) / kGlyphUnitsPerEm)};
    codes.emplace(text, code);
    return code;
}

// A TrueType font takes the codes as its CIDs and maps them to glyphs itself. A CFF font has no such map, so there an
// encoding of its own leads from the codes to the program's CIDs.
void EmbeddedFont::commit() const {
    const bool cff = fFace->hasCffOutlines();
    const qw::FontProgram program = qw::makeFontProgram(*fFace, {fGlyphs.begin(), fGlyphs.end()});
    const std::string name = (program.isSubset ? subsetTag(program.bytes) : "") + fFace->postScriptName();

    std::vector<unsigned> selectors;
    for (const qw::GlyphId glyph : fGlyphs) {
        const auto entry = program.selectors.find(glyph);
        selectors.push_back(entry != program.selectors.end() ? entry->second : 0);
    }
    std::vector<unsigned> cids = selectors;
    if (!cff) std::iota(cids.begin(), cids.end(), 1);

    const HostObject cidFont = fObjects.dictionary({{"Type", fObjects.name("Font")},
                                                    {"Subtype", fObjects.name(cff ? "CIDFontType0" : "CIDFontType2")},
                                                    {"BaseFont", fObjects.name(name.c_str())},
                                                    {"CIDSystemInfo", systemInfo()},
                                                    {"FontDescriptor", descriptor(name, program, cids)},
                                                    {"DW", fObjects.integer(widthOf(0))},
                                                    {"W", widths(cids)}},
                                                   true);
    HostObject encoding;
    if (cff) {
        const std::string cmapName = name + "-H";
        encoding =
            textStream(encodingCMap(cmapName, cids), fObjects.dictionary({{"Type", fObjects.name("CMap")},
                                                                          {"CMapName", fObjects.name(cmapName.c_str())},
                                                                          {"CIDSystemInfo", systemInfo()}}));
    } else {
        encoding = fObjects.name("Identity-H");
        PdfObjects::put(cidFont, {{"CIDToGIDMap", fObjects.stream(cidToGidMap(selectors), fObjects.dictionary())}});
    }

    PdfObjects::put(fDictionary, {{"Type", fObjects.name("Font")},
                                  {"Subtype", fObjects.name("Type0")},
                                  {"BaseFont", fObjects.name(name.c_str())},
                                  {"Encoding", encoding},
                                  {"DescendantFonts", fObjects.array({cidFont})},
                                  {"ToUnicode", textStream(toUnicodeCMap(fTexts), fObjects.dictionary())}});
}

int EmbeddedFont::widthOf(qw::GlyphId glyph) const { return static_cast<int>(inGlyphUnits(fFace->advance(glyph))); }

HostObject EmbeddedFont::widths(std::span<const unsigned> cids) const {
    std::map<unsigned, int> byCid;
    for (std::size_t index = 0; index < cids.size(); ++index) byCid[cids[index]] = widthOf(fGlyphs[index]);

    std::vector<HostObject> items;
    for (auto entry = byCid.begin(); entry != byCid.end();) {
        const unsigned first = entry->first;
        std::vector<HostObject> consecutive;
        while (entry != byCid.end() && entry->first == first + consecutive.size() &&
               consecutive.size() < kMaxArrayLength) {
            consecutive.push_back(fObjects.integer(entry++->second));
        }
        items.push_back(fObjects.integer(static_cast<std::int32_t>(first)));
        items.push_back(fObjects.array(consecutive));
    }
    return fObjects.array(items);
}

HostObject EmbeddedFont::descriptor(const std::string& name, const qw::FontProgram& program,
                                    std::span<const unsigned> cids) const {
    const qw::FaceMetrics& metrics = fFace->metrics();
    const bool cff = fFace->hasCffOutlines();

    // The set names every CID of the program, and a CFF subset may hold more than the pages use.
    std::vector<unsigned> present(cids.begin(), cids.end());
    if (cff) {
        for (const auto& [glyph, cid] : program.selectors) present.push_back(cid);
    }
    const HostObject fileAttributes =
        cff ? fObjects.dictionary({{"Subtype", fObjects.name("CIDFontType0C")}})
            : fObjects.dictionary({{"Length1", fObjects.integer(static_cast<std::int32_t>(program.bytes.size()))}});
    const int flags = kSymbolic | (metrics.fixedPitch ? kFixedPitch : 0) | (metrics.italic ? kItalic : 0);

    return fObjects.dictionary(
        {{"Type", fObjects.name("FontDescriptor")},
         {"FontName", fObjects.name(name.c_str())},
         {"Flags", fObjects.integer(flags)},
         {"FontBBox", fObjects.numbers({inGlyphUnits(metrics.bounds.left), inGlyphUnits(metrics.bounds.bottom),
                                        inGlyphUnits(metrics.bounds.right), inGlyphUnits(metrics.bounds.top)})},
         {"ItalicAngle", fObjects.number(metrics.italicAngle)},
         {"Ascent", fObjects.number(inGlyphUnits(metrics.ascent))},
         {"Descent", fObjects.number(inGlyphUnits(-metrics.descent))},
         {"CapHeight", fObjects.number(inGlyphUnits(metrics.capHeight))},
         // No table holds the width of a stem; this gives the usual 80 for a regular face.
         {"StemV", fObjects.integer(metrics.weight / 5)},
         {cff ? "FontFile3" : "FontFile2", fObjects.stream(octetsOf(program.bytes), fileAttributes)},
         {"CIDSet", fObjects.stream(cidSet(present), fObjects.dictionary())}},
        true);
}

HostObject EmbeddedFont::systemInfo() const {
    return fObjects.dictionary({{"Registry", fObjects.string(kCidRegistry)},
                                {"Ordering", fObjects.string(kCidOrdering)},
                                {"Supplement", fObjects.integer(0)}});
}

HostObject EmbeddedFont::textStream(const std::string& text, HostObject attributes) const {
    return fObjects.stream(octetsOf(text), attributes);
}

}  // namespace sollux
