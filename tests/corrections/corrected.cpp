/*
 * Runs a structure correction within a real conversion and builds the documents to try it on. A
 * sketch becomes a page, inside() puts the pages into one element, and corrected() converts that
 * document, hands its first structure element to the correction before the save, and checks the
 * saved file.
 */
#include "tests/corrections/corrected.h"

#include <map>

#include "standins/addin/pdf/library.h"

namespace vorn::test {

std::filesystem::path corrected(office::Description description, const Correction& correct) {
    // The correction works through the host's function tables, so they are stored before the
    // conversion can call it.
    host::storeTables(addin::pdf::tables());
    const auto beforeSave = [&](host::Document document) {
        correct(document, host::StructTreeRoot::of(document).kid(0));
    };
    const Conversion made = convert(std::move(description), {.refinement = false, .beforeSave = beforeSave});
    expectSoundStructure(made.pdf);
    return made.pdf;
}

office::Description inside(emf::NodeType type, const std::vector<emf::Page>& pages) {
    office::Description document = wordDocument(pages);
    // The begin goes before the first page and the end after the last, so one element spans all
    // the pages.
    document.calls.emplace(document.calls.begin(),
                           office::BeginNode{.id = 1, .type = static_cast<std::uint32_t>(type), .content = true});
    document.calls.emplace_back(office::EndNode{});
    return document;
}

emf::Page sketch(std::string_view letters) {
    using enum emf::NodeType;
    static const std::map<char, emf::NodeType> kTypes{{'P', P},       {'A', Artifact}, {'F', Figure}, {'E', Figure},
                                                      {'X', TextBox}, {'C', Chart},    {'L', Link},   {'T', Table},
                                                      {'R', TR},      {'D', TD}};
    emf::Page drawn;
    float y = 0;
    for (const char letter : letters) {
        // The step down is taken for each letter, even a space or an end, so no two boxes overlap:
        // the first covers y 12 to 20, the second 24 to 32.
        const emf::Box box{72, y += 12, 40, 8};
        switch (letter) {
            case ' ': break;
            case 't': drawn.font({}).text({box.x, box.y}, u"text"); break;
            case 'p': drawn.fill(box, 0x336699); break;
            case 'i': drawn.bitmap(box, emf::rgbBitmap(2, 2, [](int x, int) { return x * 0xFF00u; })); break;
            case '@': drawn.link(box, u"https://example.org"); break;
            case ')': drawn.end(); break;
            // An unknown letter makes at() throw, so a mistyped sketch cannot pass for a smaller
            // one.
            default: drawn.begin({.type = kTypes.at(letter), .altText = letter == 'E' ? u"Described" : u""});
        }
    }
    return drawn;
}

}  // namespace vorn::test
