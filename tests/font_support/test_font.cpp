/*
 * Writes a TrueType font as bytes, table by table, and puts it where the font search will look.
 * Small helpers turn numbers into big-endian words and lay out lists with offsets; the table
 * builders use them, and one function joins the tables behind a directory. Offsets are computed
 * from the sizes of parts already built, so the order in which parts are joined must match the
 * order in which they were counted.
 */
#include "tests/font_support/test_font.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "tests/support/folders.h"

namespace vorn::test {
namespace {

constexpr int kGlyphCount = 200;

// Writes the low 16 bits of each value, high byte first. Negative numbers come out in two's
// complement: -200 becomes FF 38.
std::string words(std::initializer_list<std::int64_t> values) {
    std::string bytes;
    for (const std::int64_t value : values) bytes += {static_cast<char>(value >> 8), static_cast<char>(value)};
    return bytes;
}

std::string words(const auto& values) {
    std::string bytes;
    for (const auto value : values) bytes += words({value});
    return bytes;
}

std::string longWord(std::int64_t value) { return words({value >> 16, value}); }
std::string zeros(std::size_t count) { return std::string(count, '\0'); }
std::int64_t sizeOf(const auto& items) { return std::ssize(items); }

// A count, then each item's label and offset, then the items.
std::string offsetList(const std::vector<std::pair<std::string, std::string>>& labelledItems) {
    std::string header = words({sizeOf(labelledItems)}), items;
    for (const auto& [label, item] : labelledItems) {
        // Offsets count from the start of the list, and the labels must all be equally long. Two
        // items with four-letter tags have a header of 2 + 2 * 6 = 14 bytes, so the first item is
        // at 14. The offset must be taken before the item is appended.
        header += label + words({2 + sizeOf(labelledItems) * (sizeOf(label) + 2) + sizeOf(items)});
        items += item;
    }
    return header + items;
}

// The sizes choose the kind: more than one glyph in `to` gives a multiple substitution, otherwise
// one in `from` gives a single one, and several a ligature. `from` must not be empty, as its first
// glyph forms the coverage.
std::string lookupFor(const TestFont::Feature& feature) {
    const auto lookup = [&](int type, int format, const std::string& afterCount) {
        const std::string coverage = words({1, 1, feature.from.front()});
        // The subtable begins 8 bytes in, after four words. Its own first three words take 6
        // bytes, so the coverage follows at 6 plus the size of `afterCount`.
        return words({type, 0, 1, 8}) + words({format, 6 + sizeOf(afterCount), 1}) + afterCount + coverage;
    };
    if (feature.to.size() > 1) return lookup(2, 1, words({8, sizeOf(feature.to)}) + words(feature.to));
    if (feature.from.size() == 1) return lookup(1, 2, words(feature.to));
    // The first glyph is already in the coverage, so substr(2) drops its two bytes, while the
    // count still includes it. From {102, 105} to {150} gives 150, 2, 105.
    const std::string ligature = words({feature.to.front(), sizeOf(feature.from)}) + words(feature.from).substr(2);
    return lookup(4, 1, words({8, 1, 4}) + ligature);
}

std::string gsubTable(const std::vector<TestFont::Feature>& features) {
    std::vector<std::pair<std::string, std::string>> tagged, lookups;
    // 0xFFFF says that no feature is required. The features are then listed by index, and each has
    // exactly one lookup, with the same index.
    std::string language = words({0, 0xFFFF, sizeOf(features)});
    for (const TestFont::Feature& feature : features) {
        language += words({sizeOf(lookups)});
        tagged.emplace_back(feature.tag, words({0, 1, sizeOf(lookups)}));
        lookups.emplace_back("", lookupFor(feature));
    }
    const std::string scripts = offsetList({{"DFLT", words({4, 0}) + language}});
    const std::string featureList = offsetList(tagged);
    return words({1, 0, 10, 10 + sizeOf(scripts), 10 + sizeOf(scripts + featureList)}) + scripts + featureList +
           offsetList(lookups);
}

std::string cmapTable(const TestFont& font) {
    std::string groups;
    for (const auto& [character, glyph] : font.characters) {
        // Each character is a range of its own, with equal start and end. The map is sorted, as
        // the format demands of its groups.
        groups += longWord(character) + longWord(character) + longWord(glyph);
    }
    return words({0, 1, 3, font.symbolEncoded ? 0 : 10}) + longWord(12) + words({12, 0}) +
           longWord(16 + sizeOf(groups)) + longWord(0) + longWord(sizeOf(font.characters)) + groups;
}

std::string nameTable(const std::u16string& name) {
    // The strings start at 30: 6 bytes of header and two records of 12. Both records, family name
    // and PostScript name, point to the same string.
    std::string table = words({0, 2, 30});
    for (const int id : {1, 6}) table += words({3, 1, 0x409, id, 2 * sizeOf(name), 0});
    return table + words(name);
}

std::string fileOf(const std::map<std::string, std::string>& tables) {
    // The search fields 128 and 3 hold for 8 to 15 tables. With the 11 made here the last field is
    // 176 - 128 = 48.
    std::string directory = words({1, 0, sizeOf(tables), 128, 3, 16 * sizeOf(tables) - 128}), contents;
    for (const auto& [tag, table] : tables) {
        directory +=
            tag + longWord(0) + longWord(12 + 16 * sizeOf(tables) + sizeOf(contents)) + longWord(sizeOf(table));
        // Pads to a multiple of four: the size is unsigned, so 5 bytes give -5 % 4 = 3 zeros. The
        // directory records the length without them.
        contents += table + zeros(-table.size() % 4);
    }
    return directory + contents;
}

}  // namespace

std::map<char32_t, std::uint16_t> TestFont::ascii() {
    std::map<char32_t, std::uint16_t> characters;
    for (std::uint16_t character = ' '; character <= '~'; ++character) characters[character] = character;
    return characters;
}

std::string TestFont::bytes() const {
    // The coordinates are steps from point to point, first x and then y: (50, 0), (50, 700), (450,
    // 700), (450, 0).
    const std::string box = words({1, 50, 0, 450, 700, 3, 0}) + "\1\1\1\1" + words({50, 0, 400, 0, 0, 700, 0, -700});
    std::string glyphs, locations = words({0}), metrics;
    for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
        glyphs += box;
        // The short form of this table stores half the offset. A box has 34 bytes, so the entries
        // rise by 17 to 3400, one entry more than there are glyphs.
        locations += words({sizeOf(glyphs) / 2});
        metrics += words({500, 50});
    }
    return fileOf({
        {"GSUB", gsubTable(features)},
        {"OS/2", words({0, 500, 400, 5, embeddingBits}) + zeros(64) + words({800, 200})},
        {"cmap", cmapTable(*this)},
        {"glyf", glyphs},
        {"head",
         words({1, 0, 1, 0, 0, 0, 0x5F0F, 0x3CF5, 3, 1000}) + zeros(16) + words({50, 0, 450, 700, 0, 8, 2, 0, 0})},
        {"hhea", words({1, 0, 800, -200, 0, 500, 50, 50, 450, 1}) + zeros(14) + words({kGlyphCount})},
        {"hmtx", metrics},
        {"loca", locations},
        {"maxp", words({1, 0, kGlyphCount, 4, 1, 0, 0, 1}) + zeros(16)},
        {"name", nameTable(name)},
        {"post", words({3, 0}) + zeros(28)},
    });
}

void supplyFont(const TestFont& font) {
    const std::filesystem::path folder = scratchDir() / "fonts";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (font.name + u".ttf"), std::ios::binary) << font.bytes();

    static std::string setting;  // The environment goes on using these bytes.
    std::string next = "VORN_FONT_DIR=" + folder.string();
    putenv(next.data());
    // The old bytes are released only now, when the environment already points to the new ones.
    // Moving hands over the buffer, so the address given to putenv stays good for a string kept on
    // the heap.
    setting = std::move(next);
}

}  // namespace vorn::test
