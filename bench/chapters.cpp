/*
 * Lays out a document with one chapter on each page, and collects a page call and a bookmark for
 * each. A single Typist serves the whole document, so node numbers and the run of made-up words
 * carry on from page to page, while the sheet starts afresh. The page calls and the bookmarks go
 * into the export's description together at the end.
 */
#include "bench/documents.h"
#include "bench/typist.h"

namespace bench {
namespace {

using emf::NodeType;

constexpr float kMargin = 72;
constexpr float kLeading = 14;
constexpr float kParagraphSpace = 4;
constexpr emf::Point kChapterTop{kMargin, 62};
constexpr std::uint32_t kGerman = 1031;

// Draws the whole page in its constructor, so a temporary is enough. fBaseline runs down the page
// from one block to the next, which makes the order of the calls there the layout.
class ChapterPage {
public:
    ChapterPage(Typist& typist, std::u16string_view title) : fTypist(typist) {
        typist.startPage(792, 612);
        runningLine(NodeType::Header, 40, u"Running head");
        heading(title);
        for (int i = 0; i < 4; ++i) paragraph();
        languages();
        links();
        list();
        // fBaseline is 464 here: 104, plus four paragraphs of 74, two lines of 18 and two list
        // lines of 14. The table's rows stand at 464, 478 and 492, and the picture's fixed top is
        // at 506. A further line above would push the table into the picture.
        typist.table({kMargin, fBaseline}, 3, 3, {120, kLeading});
        picture();
        runningLine(NodeType::Footer, 588, u"Running foot");
    }

private:
    // Puts the pen on the current baseline and then moves the baseline on, so `spaceAfter` opens
    // below this line, not above it.
    void nextLine(float spaceAfter = 0) {
        fTypist.moveTo({kMargin, fBaseline});
        fBaseline += kLeading + spaceAfter;
    }

    void runningLine(NodeType type, float baseline, std::u16string_view text) {
        fTypist.sheet().tagged({.type = type}, {kMargin, baseline}, text, serif(9));
    }

    void heading(std::u16string_view title) {
        fTypist.beginBlock({.type = NodeType::Heading, .level = 1});
        fTypist.moveTo({kMargin, 80});
        fTypist.write(title, boldSerif(18));
        fTypist.end();
    }

    void paragraph() {
        fTypist.beginBlock();
        for (int line = 0; line < 4; ++line) {
            nextLine();
            // writeGlyphs leaves the pen where it was, so every such line needs its own nextLine.
            // The write calls below advance the pen and share one line.
            fTypist.writeGlyphs(fTypist.words(11));
        }
        nextLine(kParagraphSpace);
        fTypist.write(fTypist.words(3));
        fTypist.write(fTypist.words(2), boldSerif());
        fTypist.write(fTypist.words(3));
        fTypist.end();
    }

    void languages() {
        fTypist.beginBlock();
        nextLine(kParagraphSpace);
        fTypist.write(u"In German ");
        fTypist.write(u"Größe und Maße ", serif(), kGerman);
        fTypist.write(u"and Greek ");
        fTypist.writeGlyphs(u"αβγ ", {.face = u"DejaVu Sans"});
        fTypist.end();
    }

    void links() {
        fTypist.beginBlock();
        nextLine(kParagraphSpace);
        fTypist.write(u"See ");
        fTypist.link(u"the site ", u"https://example.org/reports/");
        fTypist.link(u"chapter one ", emf::Destination{0, kChapterTop});
        fTypist.write(u"for more ");
        fTypist.end();
    }

    void list() {
        fTypist.beginBlock({.type = NodeType::L});
        for (int item = 1; item <= 2; ++item) {
            nextLine();
            fTypist.listItem(item, 5);
        }
        fTypist.end();
    }

    void picture() {
        // The top byte stays at 0xC8, the middle one falls from 188 to 0 down the rows and the low
        // one rises to 188 across the columns. At 48 by 48 none spills into its neighbour.
        const auto gradient = [](int x, int y) { return emf::Color(0xC80000 | (47 - y) * 4 << 8 | x * 4); };
        fTypist.beginBlock({.type = NodeType::Figure, .altText = u"A colour field"});
        fTypist.sheet().bitmap({kMargin, 506, 36, 36}, emf::rgbBitmap(48, 48, gradient));
        fTypist.end();
    }

    Typist& fTypist;
    float fBaseline = 104;
};

}  // namespace

void writeChapters(examples::Example example, int pages) {
    Typist typist;
    examples::Json calls, outline;
    for (int page = 0; page < pages; ++page) {
        const std::u16string title = u"Chapter " + number(page + 1);
        ChapterPage(typist, title + u" ");
        // The sheet must be saved before the next ChapterPage, whose startPage replaces it.
        calls.push_back(example.page(typist.sheet()));
        outline.push_back(examples::outlineCall(page + 1, 0, title, {std::uint32_t(page), kChapterTop}));
    }
    example.describe(wordExport(calls, outline));
}

}  // namespace bench
