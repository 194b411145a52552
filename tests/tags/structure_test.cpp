/*
 * Pages are drawn as metafile records, converted to PDF, and compared with compact strings for the
 * tag tree and the marked content. Most tests go through tagged(), which also checks the structure
 * for soundness, and those that use inSection() get a Sect around their pages. In the strings a #
 * stands for a piece of content, and parentheses hold an element's kids. Where strings are not
 * enough, paginationArtifacts() walks the content stream. The Word sample is checked by two
 * independent readings: drawnText() takes the expectation from the page records, and
 * taggedElements() takes the result from the PDF.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/bstr.h"
#include "platform/text.h"
#include "standins/addin/automation/host_callback.h"
#include "tests/pdf_support/readers.h"
#include "tests/tags/tagged.h"

namespace vorn::test {
namespace {

using emf::Page;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Opens a node, draws one letter and closes it again. The node lands inside whatever node the page
// still has open, unless it names a parent. The page comes back for chaining, so a further end()
// closes the surrounding node.
Page& leaf(Page& page, const emf::Node& node) { return page.begin(node).text(kAt, u"x").end(); }

// The link splits its paragraph's content in two, and both halves stay kids of the same P in
// drawing order. The paragraphs without content vanish, even the one with an id, while the P that
// holds only a figure stays. A heading without a level becomes H, and type 40 still gets an
// element.
TEST(Structure, ANestedNodeInterruptsItsParentWhoseEmptyContainersGo) {
    Page page;
    page.begin(P).text(kAt, u"a").begin(Link).text(kAt, u"b").end().text(kAt, u"c").end();
    page.begin(P).begin(Figure).fill({0, 0, 9, 9}, 0).end().end();
    page.begin(P).end();
    page.begin({.type = P, .id = 5}).end();
    leaf(page, {.type = Heading, .level = 3});
    leaf(page, {.type = Heading});
    leaf(page, {.type = emf::NodeType{40}});

    // Refinement must make no difference to any of these results.
    for (const bool refinement : {true, false}) {
        const auto pdf = tagged(page, {.refinement = refinement});
        EXPECT_EQ(tagTree(pdf), "Sect(P(# Link(#) #) P(Figure(#)) P H3(#) H(#) UnknownNodeType(#))");
        // After the link the rest of the paragraph is marked as Span in the content stream,
        // although the tree shows it directly under P.
        EXPECT_EQ(markedContent(pdf), "P# Link# Span# Figure# H3# H# UnknownNodeType#");
        EXPECT_EQ(PdfFile(pdf).source("Root/MarkInfo"), "<< /Marked true >>");
        // The role map has this entry although the page draws no footnote.
        EXPECT_EQ(PdfFile(pdf).source("Root/StructTreeRoot/RoleMap/Footnote"), "/Note");
    }
}

// Three kids name parent 7 before the second page begins it. They are sorted by order, and equal
// orders keep the sequence of drawing: 2, 2, 2, 5 gives Footnote, Endnote, P, Figure, although the
// figure was drawn first.
TEST(Structure, KidsWaitForAParentOnALaterPageAndKeepTheirOrder) {
    Page first, second;
    leaf(first, {.type = Figure, .parent = 7, .order = 5});
    leaf(first, {.type = Footnote, .parent = 7, .order = 2});
    leaf(first, {.type = Endnote, .parent = 7, .order = 2});
    // Parent 1 is the id that inSection() gives to its section.
    second.begin({.type = Art, .id = 7, .parent = 1, .content = false});
    leaf(second, {.type = P, .parent = 7, .order = 2});
    EXPECT_EQ(tagTree(tagged(inSection({first, second}))), "Sect(Art(Footnote(#) Endnote(#) P(#) Figure(#)))");
}

// The figure names itself as its parent, and Art names the P that is nested in it. Following
// either chain upwards would never reach the root, so both stand beside the Sect. The P keeps its
// place under Art.
TEST(Structure, NodesThatNameThemselvesOrADescendantAsParentStandUnderTheRoot) {
    Page page;
    leaf(page, {.type = Figure, .id = 2, .parent = 2});
    page.begin({.type = Art, .id = 3, .parent = 4}).begin({.type = P, .id = 4}).text(kAt, u"x").end().end();
    EXPECT_EQ(tagTree(tagged(page)), "Sect Figure(#) Art(P(#))");
}

// The inner list is a direct kid of the outer one, after its only item. It must end up in that
// item's LBody, behind the text "outer", whether the nodes give the order -1 or 0.
TEST(Structure, AListUnderAListGoesIntoTheBodyOfItsLastItem) {
    for (const int order : {-1, 0}) {
        Page page;
        page.begin(L);
        page.begin({.type = LI, .order = order}).begin({.type = LBody, .order = order}).text(kAt, u"outer").end().end();
        page.begin({.type = L, .order = order}).begin(LI).text(kAt, u"inner").end().end();
        page.end();
        EXPECT_EQ(tagTree(tagged(page)), "Sect(L(LI(LBody(# L(LI(#))))))") << order;
    }
}

// No section surrounds these pages, so their nodes name the root as parent. The first page leaves
// four nodes open, and the second has two ends before its paragraph and one too many after it. The
// second paragraph must still stand beside the table and not in its cell.
TEST(Structure, WhatAPageLeavesOpenEndsWithItAndStrayEndsDoNoHarm) {
    Page open, stray;
    open.begin({.type = Table, .parent = emf::kRoot}).begin(TR).begin(TD).begin(P).text(kAt, u"x");
    stray.end().end().begin({.type = P, .parent = emf::kRoot}).text(kAt, u"y").end().end();
    EXPECT_EQ(tagTree(tagged(wordDocument({open, stray}))), "Table(TR(TD(P(#)))) P(#)");
}

// The second page begins no node, so its text belongs to the TD that the first page left open.
// That gives one cell with two pieces of content.
TEST(Structure, InExcelANodeGoesOnOverPagesAndEndsWithItsSheet) {
    office::Description book = workbook({});
    book.sheets.at(0).calls = inSection({Page().begin(TD).text(kAt, u"x"), Page().text(kAt, u"y")}).calls;
    EXPECT_EQ(tagTree(tagged(book)), "Sect(TD(# #))");
}

TEST(Structure, OfficesOwnNodesAreAttachedOnce) {
    office::Description document = inSection({});
    // The new calls go in behind the section's own BeginNode. There are two begins but one end:
    // the figure has no content and takes no end, so the end closes Art. If the figure took it,
    // Art would stay open, or stand under the figure.
    document.calls.insert(document.calls.begin() + 1,
                          {office::BeginNode{.type = 1, .parent = -1, .order = -1, .content = false},
                           office::BeginNode{.type = 2, .parent = -1, .order = -1, .content = true},
                           page(Page().begin(P).text(kAt, u"x").end()), office::EndNode()});
    EXPECT_EQ(tagTree(tagged(document)), "Sect(Figure Art(P(#)))");
}

// The header interrupts a paragraph, whose second half must be marked again as soon as the header
// ends. The German text in the header makes no Span there, because the header is an artifact as a
// whole.
TEST(Artifacts, EndWhereTheyEndAndTheNodeThatTheyInterruptedGoesOn) {
    Page page;
    page.begin({.parent = emf::kRoot}).language(emf::kEnglish).text(kAt, u"before");
    page.begin(Header).begin(P).language(kGerman).text({72, 30}, u"Kopf").end().end();
    page.text({72, 120}, u"after").end();
    // The rectangle is drawn after the last node has ended, so it belongs to no marked content.
    page.begin(Footer).text({72, 760}, u"foot").end().fill({0, 0, 9, 9}, 0);

    for (const auto& document : {inSection({page}), presentation({page}), workbook({page})}) {
        const auto pdf = tagged(document);
        EXPECT_EQ(markedContent(pdf), "P# Artifact Span# Artifact");
        PdfFile file(pdf);
        const std::string content = decodedData(file.at("Root/Pages/Kids/0").getKey("/Contents"));
        // What follows the last EMC is outside every mark, and the rectangle's operator has to be
        // found there.
        EXPECT_THAT(content.substr(content.rfind("EMC")), HasSubstr(" re")) << "the rectangle is no part of the footer";
        EXPECT_THAT(content, AllOf(HasSubstr("/Pagination"), HasSubstr("/BBox"), HasSubstr("/Bottom")));
        // The subtype of a running head is written for Word alone; Excel and PowerPoint pages
        // still have the other entries.
        EXPECT_EQ(content.find("/Header") != content.npos, document.application == office::Kind::Word);
    }
}

// The running heads and feet of a page, each with the lowest and highest point that its drawing reaches: a text's
// origin, a path's points, a rectangle's two edges.
struct PaginationArtifact {
    std::string attached, subtype;
    // Each starts beyond any page, so the first point replaces both. An artifact that draws
    // nothing keeps lowest above highest, which the test below relies on to notice it.
    double lowest = 1e9, highest = -1e9;
};

// Follows the nesting of marked content and measures only what is drawn inside a pagination
// artifact. artifactDepth is the depth at which the artifact was opened, or -1 outside one. Opened
// at depth 1, it raises depth to 2; a mark nested in it goes to 3 and back to 2, and only the EMC
// that returns to 1 ends the artifact.
std::vector<PaginationArtifact> paginationArtifacts(QPDFObjectHandle page) {
    std::vector<PaginationArtifact> found;
    int depth = 0, artifactDepth = -1;
    // Both edges are compared because a rectangle may have a negative height: y 800 with height
    // -20 reaches from 780 to 800. It writes to the last artifact found, so it may run only while
    // one is open.
    const auto reach = [&](double y, double height = 0) {
        found.back().lowest = std::min({found.back().lowest, y, y + height});
        found.back().highest = std::max({found.back().highest, y, y + height});
    };
    forEachOperator(page, [&](const std::string& name, std::vector<QPDFObjectHandle>& operands) {
        if (name == "BMC" || name == "BDC") {
            // For BDC the last operand is the property list. For BMC it is the tag itself, which
            // is no dictionary, so such an artifact is not counted.
            QPDFObjectHandle properties = operands.back();
            const bool pagination = operands.at(0).getName() == "/Artifact" && properties.isDictionary() &&
                                    properties.getKey("/Type").unparse() == "/Pagination";
            // An artifact within an artifact adds no entry; its drawing counts for the outer one.
            if (artifactDepth < 0 && pagination) {
                found.push_back({properties.getKey("/Attached").unparse(), properties.getKey("/Subtype").unparse()});
                // The depth must be stored before it is raised, since the closing EMC is
                // recognised by the value it returns to.
                artifactDepth = depth;
            }
            ++depth;
        }
        // Without the check for zero, an unmatched EMC would take depth to -1, and an artifact
        // opened there would store the value that means none.
        if (name == "EMC" && depth > 0 && --depth == artifactDepth) artifactDepth = -1;
        if (artifactDepth < 0) return;
        // The sixth operand of Tm is the vertical position of the text's origin.
        if (name == "Tm") reach(operands.at(5).getNumericValue());
        if (name == "m" || name == "l") reach(operands.at(1).getNumericValue());
        if (name == "re") reach(operands.at(1).getNumericValue(), operands.at(3).getNumericValue());
    });
    return found;
}

// A running head is attached to the top of its page and a running foot to the bottom, which a reader learns from
// nothing else. The examples draw theirs well within one half of the page.
TEST(Artifacts, SayWhichEdgeOfThePageTheyKeepTo) {
    // Counted so that the test cannot pass on examples in which no artifact was found.
    int heads = 0, feet = 0;
    for (const char* name : {"report", "workbook", "presentation"}) {
        const office::Description document = example(name);
        PdfFile file(convert(document).pdf);
        for (int number = 1; QPDFObjectHandle page : file.pages()) {
            const int pageNumber = number++;
            // The fourth number of the box is its upper edge, and half of it is the middle if the
            // box starts at 0: 792 gives 396.
            const double middle = page.getKey("/MediaBox").getArrayItem(3).getNumericValue() / 2;
            for (const PaginationArtifact& artifact : paginationArtifacts(page)) {
                SCOPED_TRACE(testing::Message() << name << ", page " << pageNumber << ", " << artifact.attached);
                ASSERT_LE(artifact.lowest, artifact.highest) << "the artifact draws nothing";
                // PDF heights grow upwards, so the head is the part with the larger values. An
                // artifact that touches or crosses the middle satisfies neither condition and
                // fails the next check.
                const bool onTop = artifact.lowest > middle, atBottom = artifact.highest < middle;
                ASSERT_TRUE(onTop || atBottom) << "it reaches across the middle of the page";
                EXPECT_EQ(artifact.attached, onTop ? "[ /Top ]" : "[ /Bottom ]");
                const bool word = document.application == office::Kind::Word;
                // A key that is missing reads as the null object, which is written "null".
                EXPECT_EQ(artifact.subtype, !word ? "null" : onTop ? "/Header" : "/Footer");
                ++(onTop ? heads : feet);
            }
        }
    }
    EXPECT_GE(heads, 3);
    EXPECT_GE(feet, 3);
}

// A figure without content has no end of its own, so the one end closes the header. If it were
// taken as the figure's, the paragraph that follows would be swallowed by the artifact.
TEST(Artifacts, DoNotWaitForTheEndOfANodeThatHasNone) {
    Page page;
    page.begin(Header).begin({.type = Figure, .content = false}).text({72, 30}, u"head").end();
    EXPECT_EQ(markedContent(tagged(leaf(page, {}))), "Artifact P#");
}

TEST(Artifacts, GoToTheEndsOfThePageWhenTheSwitchIsOn) {
    const auto drawn = [](std::initializer_list<emf::NodeType> types) {
        Page page;
        for (const emf::NodeType type : types) leaf(page, {.type = type});
        return page;
    };
    // Reduces the first page's content to one letter for each name found, in stream order: H for a
    // header, F for a footer, M for a piece of tagged content.
    const auto order = [](const Page& page) {
        PdfFile file(tagged(page));
        const std::string content = decodedData(file.at("Root/Pages/Kids/0").getKey("/Contents"));
        std::string letters;
        for (std::size_t at = 0; at < content.size(); ++at) {
            for (const std::string_view name : {"/Header", "/Footer", "/MCID"}) {
                if (content.compare(at, name.size(), name) == 0) letters += name[1];
            }
        }
        return letters;
    };
    // Checked before the switch is set, to show that the drawing order otherwise stays.
    EXPECT_EQ(order(drawn({Footer, P, Header})), "FMH");

    const FeatureSwitch on(u"2925538", true);
    EXPECT_EQ(order(drawn({Footer, P, Header})), "HMF");
    // Headers move to the front and footers to the back, and the paragraphs stay between them:
    // FHMFHM becomes HHMMFF.
    EXPECT_EQ(order(drawn({Footer, Header, P, Footer, Header, P})), "HHMMFF");

    // The Span that the bold run becomes moves the header after it was drawn.
    Page interrupted;
    interrupted.begin(P).text(kAt, u"a").font({.bold = true}).text(kAt, u"b");
    leaf(interrupted, {.type = Header}).end();
    EXPECT_EQ(order(interrupted), "HMM");
}

// A node takes the language of its first text, and a later text in another language gets a Span of
// its own. When the first language returns, the text goes back to the node itself, so a, b, c, d
// give # Span # Span.
TEST(Languages, AChangeWithinANodeIsASpanThatEndsWithTheChangeOrTheNode) {
    Page page;
    page.begin(P).language(emf::kEnglish).text(kAt, u"a").language(kGerman).text(kAt, u"b");
    page.language(emf::kEnglish).text(kAt, u"c").language(0x0C0A).text(kAt, u"d").end();
    page.begin(Span).language(emf::kEnglish).text(kAt, u"e").language(kGerman).text(kAt, u"f").end();
    // The link's first language, 0x0457, yields no /Lang, and the change to German that follows
    // opens no Span. Both texts remain one piece of content.
    page.begin(Link).language(0x0457).text(kAt, u"g").language(kGerman).text(kAt, u"h").end();

    const auto pdf = tagged(page);
    // Stops here on a mismatch, because the paths below count on exactly these kids.
    ASSERT_EQ(tagTree(pdf), "Sect(P(# Span(#) # Span(#)) Span(# Span(#)) Link(#))");
    PdfFile file(pdf);
    EXPECT_EQ(textAt(element(file, {}), "/Lang"), "none");
    EXPECT_EQ(textAt(element(file, {0}), "/Lang"), "EN-US");
    EXPECT_EQ(textAt(element(file, {0, 1}), "/Lang"), "DE-DE");
    EXPECT_EQ(textAt(element(file, {0, 3}), "/Lang"), "ES");
    EXPECT_EQ(textAt(element(file, {2}), "/Lang"), "none");
}

// The change to German opens a Span on a page that has no node of its own, and no record closes
// it. It must end with its page without closing the slide, so that the next page's paragraph
// stands beside it. The only EndNode belongs to the slide.
TEST(Languages, ASpanLeftOpenDoesNotTakeTheSlideWithIt) {
    office::Description slides = presentation({});
    slides.slides.push_back({.calls = {office::BeginNode{.type = 33, .content = true},
                                       page(Page().language(emf::kEnglish).language(kGerman).text(kAt, u"a")),
                                       page(Page().begin(P).text(kAt, u"b").end()), office::EndNode()}});
    EXPECT_EQ(tagTree(tagged(slides)), "Slide(Span(#) P(#))");
}

// The mark of suspicion wraps the paragraph and the footer separately and ends with each. The last
// leaf sets no language and must stand outside.
TEST(Languages, RightToLeftContentIsMarkedAsSuspect) {
    Page page;
    page.begin(P).language(kHebrew).text(kAt, u"a").end().begin(Footer).language(kHebrew).text(kAt, u"b").end();
    const auto pdf = tagged(leaf(page, {}));
    EXPECT_EQ(markedContent(pdf), "TagSuspect(P#) TagSuspect(Artifact) P#");
    EXPECT_EQ(PdfFile(pdf).source("Root/MarkInfo"), "<< /Marked true /Suspects true >>");
}

TEST(AltText, GoesThroughTheAddInWithItsContentRangeExceptInPowerPoint) {
    struct Replacing : addin::HostCallback {
        void applyAltText(HostDocument, HostPage, HostContent, const HostFixedRect*, HostObject, std::int32_t first,
                          std::int32_t last, const char16_t* text, const char16_t** replacement) override {
            // The text is a BSTR, whose length is stored in front of it. The cast only removes
            // const for the type's sake, and the text is copied for the check after the
            // conversion.
            calls.emplace_back(first, last, platform::bstrView(reinterpret_cast<BSTR>(const_cast<char16_t*>(text))));
            *replacement = u"replaced";
        }
        std::vector<std::tuple<int, int, std::u16string>> calls;
    } callback;

    Page page;
    leaf(page, {}).begin(P).begin({.type = Figure, .altText = u"Gr\u00F6\u00DFe"}).fill({0, 0, 9, 9}, 0);
    page.begin({.type = Art, .content = false});  // It has no end, and must not take the figure's.
    leaf(page, {}).fill({0, 0, 9, 9}, 0).end().text(kAt, u"after the figure").end();
    // The figure is the first kid of the section's second kid; the leaf before it is the first.
    const auto altText = [](office::Description document, IVornHostCallback* host) {
        PdfFile file(tagged(std::move(document), withCallback(host)));
        return textAt(element(file, {1, 0}), "/Alt");
    };

    EXPECT_EQ(altText(inSection({page}), &callback), "replaced");
    // Counted from 0, the leaf before the figure is piece 0, and the fill, the leaf and the fill
    // inside it are 1 to 3. The text after the figure would be 4, so the range includes its last
    // number and stops at the figure's end. One call is made, not one for each piece.
    EXPECT_THAT(callback.calls, testing::ElementsAre(std::tuple(1, 3, std::u16string(u"Gr\u00F6\u00DFe"))));
    // The final e is written as an escape because a plain e after \x9F would be read as another
    // hexadecimal digit.
    EXPECT_EQ(altText(inSection({page}), nullptr), "Gr\xC3\xB6\xC3\x9F\x65");

    office::Description slides = presentation({});
    slides.slides.push_back({.calls = inSection({page}).calls});
    // The callback is given here as well, yet the figure keeps the text of its own record.
    EXPECT_EQ(altText(slides, &callback), "Gr\xC3\xB6\xC3\x9F\x65");
}

// Glyph ids mean something else in each font, also within one announced text.
TEST(GlyphText, IsKnownByFontAndGlyph) {
    VORN_SKIP_WITHOUT_READERS();
    const std::vector<std::uint16_t> glyphs = emf::asciiGlyphs(u"word");
    const emf::Font first{.face = u"Liberation Serif"}, second{.face = u"Linux Libertine O"};
    Page both, alone;
    // The same glyph ids are drawn in two fonts under one announcement. Only the first font's run
    // may be read as "word" through it.
    both.announce(u"word").font(first).glyphs(kAt, glyphs).font(second).glyphs({72, 120}, glyphs).endAnnouncement();
    // The second font alone shows what its glyphs read as, which is the expected second line of
    // the other page.
    alone.announce(u"word").font(second).glyphs({72, 120}, glyphs).endAnnouncement();

    const std::vector<std::string> texts = pageTexts(convert(wordDocument({both, alone})).pdf);
    ASSERT_EQ(texts.size(), 2u);
    // If the second font read as "word" too, the comparison below would prove nothing.
    ASSERT_NE(texts[1], "word");
    EXPECT_EQ(texts[0], "word\n" + texts[1]);
}

TEST(Retry, LeavesNoTraceOfTheFirstAttempt) {
    struct Sizes : addin::HostCallback {
        void reportMostFrequentFontSize(double size) override { mostFrequent = size; }
        double mostFrequent = 0;
    } callback;

    Page before, retried;
    leaf(before.font({.size = 9}), {.type = P, .id = 2});
    // Its parent is on the page before, which must survive when this page is started over.
    leaf(retried.font({.size = 20}), {.type = P, .id = 3, .parent = 2});
    leaf(retried, {.type = Figure, .parent = emf::kRoot});
    retried.begin(Table).begin(TR).begin(TD).begin(P).language(emf::kEnglish).language(kGerman).text(kAt, u"y");
    // The PostScript comes last, when the page has already left much behind: kids of other
    // parents, open table nodes, a language Span and an unfinished announcement. None of these may
    // appear twice in the result.
    retried.announce(u"stale", kGerman).embeddedPostScript({0, 0, 9, 9});

    const auto pdf = tagged(inSection({before, retried}), withCallback(&callback));
    EXPECT_EQ(tagTree(pdf), "Sect(P(# P(#)) Table(TR(TD(P(Span(#)))))) Figure(#)");
    EXPECT_EQ(PdfFile(pdf).pages().size(), 2u);
    // Had the second page been counted twice, 20 would lead 9 by two to one.
    EXPECT_EQ(callback.mostFrequent, 9) << "each size was met once, and the smaller wins";
}

// What a document's pages draw, read from their records alone: the text outside headers and footers in its order, with
// the text that glyph runs announce in their place, the runs of bold or German text within a node that has other text,
// and the figures' descriptions.
struct DrawnText {
    std::string body;
    // A set, because a head or foot that repeats from page to page needs to be looked for once.
    std::set<std::string> furniture;
    std::vector<std::string> bold, german, altTexts;
};

// Reads the document's own calls and skips those that are not pages. Open nodes, fonts and
// language start afresh with each page's file. It shares no code with the conversion's result, so
// the two can be compared.
DrawnText drawnText(const office::Description& document) {
    enum : std::uint32_t { kComment = 70, kSelect = 37, kFont = 82, kText = 84, kSignature = 0x50504E55 };
    enum : std::uint32_t { kAnnounce = 519, kEndAnnouncement = 520, kBegin = 521, kEnd = 522, kLanguage = 532 };
    constexpr std::uint32_t kGlyphIndexes = 0x10, kLightestBold = 600, kGermanLcid = 0x0407;

    // The runs of one node in which a property holds.
    struct Runs {
        // Neighbouring pieces with the property join into one run, and a piece without it ends the
        // run. Bold "a", bold "b", plain "c", bold "d" give the runs "ab" and "d".
        void add(bool holds, const std::string& text) {
            if (holds && !inRun) runs.emplace_back();
            if (holds) runs.back() += text;
            others = others || !holds;
            inRun = holds;
        }
        // A node in which the property holds throughout gives no runs, since nothing sets them
        // apart from the rest.
        void endInto(std::vector<std::string>& found) const {
            if (others) found.insert(found.end(), runs.begin(), runs.end());
        }
        std::vector<std::string> runs;
        bool inRun = false, others = false;
    };
    struct Node {
        bool furniture;
        Runs bold, german;
    };

    DrawnText drawn;
    for (const office::Call& call : document.calls) {
        const auto* page = std::get_if<office::Page>(&call);
        if (!page) continue;
        std::ifstream file(page->file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        // Reading past the end gives 0 instead of failing. The bytes are copied because a record's
        // fields need not be aligned in the string.
        const auto u32 = [&](std::size_t at) {
            std::uint32_t value = 0;
            if (at + 4 <= bytes.size()) std::memcpy(&value, bytes.data() + at, 4);
            return value;
        };
        // Cuts the length to what the file still holds: 8 units at offset 10 of 20 bytes become 5.
        // An offset past the end gives an empty text.
        const auto utf8 = [&](std::size_t at, std::size_t units) {
            std::u16string text(std::min(units, (bytes.size() - std::min(at, bytes.size())) / 2), u'\0');
            std::memcpy(text.data(), bytes.data() + std::min(at, bytes.size()), 2 * text.size());
            return platform::toUtf8(text);
        };

        // The first entry stands for the page outside its nodes, so that back() is valid from the
        // start. It is never popped, and its runs are not collected.
        std::vector<Node> nodes{{.furniture = false}};
        std::map<std::uint32_t, bool> boldFonts;
        bool bold = false, announcing = false;
        std::uint32_t language = 0;
        // Text in headers and footers goes no further than their set. The language is passed in
        // because an announcement brings its own.
        const auto add = [&](const std::string& text, std::uint32_t lcid) {
            if (nodes.back().furniture) {
                drawn.furniture.insert(text);
                return;
            }
            drawn.body += text;
            nodes.back().bold.add(bold, text);
            nodes.back().german.add(lcid == kGermanLcid, text);
        };
        // Each record starts with its type and its size, header included. A size below 8 would
        // stop the walk from moving on, so it ends the loop.
        for (std::size_t at = 0, size; at + 8 <= bytes.size() && (size = u32(at + 4)) >= 8; at += size) {
            const std::uint32_t type = u32(at), kind = u32(at + 16);
            if (type == kFont) boldFonts[u32(at + 8)] = u32(at + 28) >= kLightestBold;
            // Other objects are selected by the same record. A handle that no font has defined
            // leaves the weight as it was.
            if (type == kSelect && boldFonts.contains(u32(at + 8))) bold = boldFonts[u32(at + 8)];
            // Within an announcement the drawn text is passed over, since the announced text has
            // already been added.
            if (type == kText && !announcing) {
                EXPECT_EQ(u32(at + 52) & kGlyphIndexes, 0u) << "glyphs without their text";
                add(utf8(at + u32(at + 48), u32(at + 44)), language);
            }
            if (type != kComment || u32(at + 12) != kSignature) continue;
            if (kind == kLanguage) language = u32(at + 20);
            // The text follows a list of four-byte entries, whose number is at 24: two entries put
            // it at 40.
            if (kind == kAnnounce) add(utf8(at + 32 + 4 * u32(at + 24), u32(at + 28)), u32(at + 20));
            // Comments of other kinds may come between, for a language or a node, and leave the
            // announcement running.
            announcing = kind == kAnnounce || (announcing && kind != kEndAnnouncement);
            if (kind == kBegin) {
                const std::uint32_t node = u32(at + 32);
                const bool furniture =
                    node == static_cast<std::uint32_t>(Header) || node == static_cast<std::uint32_t>(Footer);
                // Inherited, so that a paragraph inside a header counts as part of the header.
                nodes.push_back({.furniture = furniture || nodes.back().furniture});
                if (node == static_cast<std::uint32_t>(Figure)) drawn.altTexts.push_back(utf8(at + 60, u32(at + 56)));
            }
            if (kind == kEnd && nodes.size() > 1) {
                // Only now is it known whether the node also had text without the property.
                nodes.back().bold.endInto(drawn.bold);
                nodes.back().german.endInto(drawn.german);
                nodes.pop_back();
            }
        }
    }
    return drawn;
}

// The root of a saved PDF's tag tree and each element below it in document order, with the text that readers find in
// each.
struct TaggedElement {
    std::string type, text, language, weight, altText;
};

// Joins two readings of the same tree: the objects give each element's type and attributes, and
// pdfinfo gives its text. They are matched by position, so both must go through the tree in the
// same order.
std::vector<TaggedElement> taggedElements(const std::filesystem::path& pdf) {
    std::vector<TaggedElement> elements{{.type = "StructTreeRoot"}};
    PdfFile file(pdf);
    const std::function<void(QPDFObjectHandle)> visit = [&](QPDFObjectHandle parent) {
        for (QPDFObjectHandle kid : itemsOf(follow(parent, "K"))) {
            // Kids without /S, such as numbers of marked content, are content and not elements.
            if (!kid.isDictionary() || !kid.hasKey("/S")) continue;
            // Added before its kids are visited, which gives the document order that pdfinfo's
            // lines follow.
            elements.push_back({kid.getKey("/S").getName().substr(1), "", textAt(kid, "/Lang"),
                                file.attribute(kid, "font-weight"), textAt(kid, "/Alt")});
            visit(kid);
        }
    };
    visit(file.at("Root/StructTreeRoot"));

    // The reader writes each element on a line of its own, and each piece of its content on a deeper one, quoted. It
    // passes over elements that it cannot read, with a complaint.
    const CommandResult read = runCommand({"pdfinfo", "-struct-text", pdf.string()});
    EXPECT_EQ(read.err, "");
    std::istringstream lines(read.out);
    // The elements that the current line stands in, outermost first. The root is never removed,
    // and its index 0 is why next starts at 1.
    std::vector<std::pair<std::size_t, std::size_t>> open{{0, 0}};  // Indent and index.
    std::size_t next = 1;
    bool same = true;  // Until the two readers part; from there on, only the root takes text.
    for (std::string line; std::getline(lines, line);) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == line.npos) continue;
        while (open.size() > 1 && open.back().first >= indent) open.pop_back();
        if (line[indent] == '"') {
            // The text goes to each element that surrounds it, so the root ends up with the text
            // of the whole document. The length drops both quotation marks.
            for (const auto& [depth, index] : open)
                elements.at(index).text += line.substr(indent + 1, line.size() - indent - 2);
        } else if (same && line.compare(indent, 7, "Object ") != 0) {
            // The type ends at the first space or colon after the indent.
            const std::string type = line.substr(indent, line.find_first_of(" :", indent) - indent);
            same = next < elements.size() && elements[next].type == type;
            EXPECT_TRUE(same) << "the readers part at element " << next << ", " << type;
            if (same) open.emplace_back(indent, next++);
        }
    }
    EXPECT_TRUE(!same || next == elements.size()) << "pdfinfo sees fewer elements";
    return elements;
}

TEST(WordSample, IsReadInOrderWithoutItsHeadersAndFooters) {
    if (!haveSamples()) GTEST_SKIP();
    const office::Description document = sample("word");
    const DrawnText drawn = drawnText(document);
    // The comparisons below would be empty if the sample lacked one of these.
    ASSERT_FALSE(drawn.furniture.empty() || drawn.bold.empty() || drawn.german.empty() || drawn.altTexts.empty());

    const auto pdf = tagged(document);
    EXPECT_THAT(tagTree(pdf), AllOf(HasSubstr("H1(#)"), HasSubstr("P(# Link(# @) Link(# @) #)"),
                                    HasSubstr("L(LI(Lbl(# Span(#)) LBody(#)) LI(Lbl(# Span(#)) LBody(#)))"),
                                    HasSubstr("Table(TR(TD(P(#)) TD(P(#)) TD(P(#))) TR("), HasSubstr("Figure(#)"),
                                    HasSubstr("P(# Span(#) #")));
    VORN_SKIP_WITHOUT_READERS();
    const std::vector<TaggedElement> elements = taggedElements(pdf);
    // A word to a line, for a readable difference.
    const auto words = [](std::string text) {
        std::ranges::replace(text, ' ', '\n');
        return text;
    };
    EXPECT_EQ(words(elements.front().text), words(drawn.body));
    for (const std::string& text : drawn.furniture) EXPECT_THAT(elements.front().text, Not(HasSubstr(text)));

    std::vector<std::string> boldSpans, german, germanRuns, altTexts;
    for (const TaggedElement& element : elements) {
        if (element.type == "Span" && element.weight == "(bold)") boldSpans.push_back(element.text);
        // The type is part of the entry, so German on an element other than a Span fails the
        // comparison.
        if (element.language == "DE-DE") german.push_back(element.type + ": " + element.text);
        if (element.type == "Figure") altTexts.push_back(element.altText);
    }
    for (const std::string& run : drawn.german) germanRuns.push_back("Span: " + run);
    // Order is left out because drawnText() collects runs when a node ends, which puts a nested
    // node before its parent, while the elements come parent first.
    EXPECT_THAT(boldSpans, testing::UnorderedElementsAreArray(drawn.bold));
    EXPECT_THAT(german, testing::UnorderedElementsAreArray(germanRuns));
    // Both lists are filled in the order in which the figures begin, so here order counts.
    EXPECT_EQ(altTexts, drawn.altTexts);
}

}  // namespace
}  // namespace vorn::test
