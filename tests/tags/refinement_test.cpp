#include "standins/addin/automation/host_callback.h"
#include "tests/tags/tagged.h"

namespace vorn::test {
namespace {

using emf::Page;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

const emf::Font kPlain, kBold{.bold = true}, kRed{.color = 0xFF0000}, kArial{.face = u"Arial"};

Page& run(Page& page, const emf::Font& font, std::u16string_view text = u"x") {
    return page.font(font).text(kAt, text);
}

// The host keeps them in the class map.
std::string attributesOf(PdfFile& pdf, std::initializer_list<std::size_t> way) {
    std::string all;
    for (QPDFObjectHandle name : itemsOf(element(pdf, way).getKey("/C"))) {
        all += pdf.source("Root/StructTreeRoot/ClassMap" + name.getName());
    }
    return all;
}

TEST(StyleSpans, EachChangeOfStyleBecomesASpanInItsPlace) {
    const std::pair<std::vector<emf::Font>, const char*> cases[] = {
        {{kPlain, kPlain}, "P(#)"},
        {{kPlain, kBold, kBold, kPlain}, "P(# Span(#) #)"},
        {{kPlain, kBold, kRed}, "P(# Span(#) Span(#))"},
        {{kPlain, kBold, kPlain, kBold}, "P(# Span(#) # Span(#))"},
        {{{.face = u"ZWQuennelF"}, kPlain, {.face = u"ZWQuennelF"}, kBold}, "P(# Span(#))"},
        {{{.color = 0x1F0000}, {.color = 0x000100}}, "P(# Span(#))"},
    };
    for (const auto& [fonts, expected] : cases) {
        Page page;
        page.begin(P);
        for (const emf::Font& font : fonts) run(page, font);
        EXPECT_EQ(tagTree(tagged(page.end())), std::string("Sect(") + expected + ")");
        EXPECT_EQ(tagTree(tagged(page, {.refinement = false})), "Sect(P(#))");
    }
}

TEST(StyleSpans, OnBothSidesOfALinkKeepTheTextInOrder) {
    Page page;
    page.begin(P).font(kPlain).text({72, 90}, u"one ").font(kBold).text({100, 90}, u"two ").fill({0, 0, 9, 9}, 0);
    page.font(kPlain).text({130, 90}, u"three ").begin(Link).text({170, 90}, u"four ").end();
    page.font(kRed).text({200, 90}, u"five ").font(kPlain).text({230, 90}, u"six").end();

    const auto pdf = tagged(page);
    EXPECT_EQ(tagTree(pdf), "Sect(P(# Span(#) # Link(#) Span(#) #))");
    EXPECT_EQ(markedContent(pdf), "P# Span# P# Link# Span# P#");
    VORN_SKIP_WITHOUT_READERS();
    std::string letters = pdfStructure(pdf);
    std::size_t at = 0;
    for (const char* word : {"one", "two", "three", "four", "five", "six"}) {
        ASSERT_NE(at = letters.find(word, at), letters.npos) << word;
    }
}

TEST(StyleAttributes, TellTheSizeWeightSlantAndColour) {
    Page page;
    run(page.begin(P), {.size = 12});
    run(page, {.size = 18, .color = 0xFF0000, .bold = true, .italic = true, .angle = 180});
    run(page, {.size = 24, .angle = 90}).end();
    PdfFile file(tagged(page));
    EXPECT_THAT(attributesOf(file, {0}), AllOf(HasSubstr("(12pt)"), HasSubstr("(0,0,0")));
    EXPECT_THAT(attributesOf(file, {0, 1}),
                AllOf(HasSubstr("(18pt)"), HasSubstr("bold"), HasSubstr("italic"), HasSubstr("(255,0,0")));
    EXPECT_THAT(attributesOf(file, {0, 2}), AllOf(HasSubstr("(24pt)"), testing::Not(HasSubstr("italic"))));
}

std::string itemTree(const std::function<void(Page&)>& drawBody) {
    Page page;
    drawBody(page.begin(L).begin(LI).begin(LBody));
    const std::string tree = tagTree(tagged(page.end().end().end()));
    return tree.substr(std::size("Sect(L(") - 1, tree.size() - std::size("Sect(L())") + 1);
}

TEST(ListLabels, AreTheBulletAndOneCharacterInArial) {
    const auto body = [](const emf::Font& separatorFont, std::u16string_view separator, bool goesOn) {
        return itemTree([&](Page& page) {
            run(run(page, separatorFont, u"1."), separatorFont, separator);
            if (goesOn) run(page, separatorFont);
        });
    };
    EXPECT_EQ(body(kArial, u" ", true), "LI(Lbl(# Span(#)) LBody(#))");
    EXPECT_EQ(body(kArial, u"  ", true), "LI(LBody(#))");
    EXPECT_EQ(body(kPlain, u" ", true), "LI(LBody(#))");
    EXPECT_EQ(body(kArial, u" ", false), "LI(LBody(#))");

    const FeatureSwitch off(u"DisableListStyling", true);
    EXPECT_EQ(body(kArial, u" ", true), "LI(LBody(#))");
}

TEST(ListLabels, AreTakenFromANestedElementWithoutLeavingItADeadKid) {
    EXPECT_EQ(itemTree([](Page& page) { run(run(run(page.begin(Span), kArial, u"-"), kArial, u" ").end(), kArial); }),
              "LI(Lbl(# Span(#)) LBody(Span #))");
}

TEST(ListLabels, APictureWithoutADescriptionIsABullet) {
    for (const auto& [altText, isBullet] : {std::pair(u"", true), {u"*", true}, {u"A logo", false}}) {
        Page page;
        page.begin(L)
            .begin(LI)
            .begin(LBody)
            .begin({.type = InlineShape, .altText = altText})
            .fill({0, 0, 9, 9}, 0)
            .end();
        PdfFile file(tagged(run(page, kPlain).end().end().end()));
        const std::string classes = element(file, {0, 0, 0}).getKey("/C").unparse();
        EXPECT_EQ(classes.find("/PictBulletList") != classes.npos, isBullet);
    }
}

TEST(Refinement, TellsTheAddInOfStylesPathsAndTheBodySize) {
    struct Listening : addin::HostCallback {
        void reportDominantTextStyle(HostObject, float size, std::uint8_t bold) override {
            styles.emplace_back(size, bold);
        }
        void reportPathElements(HostObject, std::int32_t count, std::uint16_t inARow) override {
            paths.emplace_back(count, inARow);
        }
        void reportDocumentStringFont(HostObject) override { ++soughtFonts; }
        void reportMostFrequentFontSize(double size) override { bodySize = size; }

        std::vector<std::pair<float, bool>> styles;
        std::vector<std::pair<int, bool>> paths;
        int soughtFonts = 0;
        double bodySize = 0;
    } callback;

    const emf::Font small{.size = 12}, bold{.size = 18, .bold = true};
    Page page;
    run(run(page.begin(P), bold, u"xxx"), small).end();
    run(run(page.begin(P), bold, u"xx"), small).fill({0, 0, 9, 9}, 0);
    page.begin(Span).fill({0, 0, 9, 9}, 0).fill({9, 9, 9, 9}, 0).end().end();
    page.begin(Table).begin(TR).begin(TD);
    for (int paragraph = 0; paragraph < 3; ++paragraph) run(page.begin(P), {.face = u"Arial", .size = 6}).end();

    office::Description document = inSection({page});
    document.documentString = u"Arial";
    tagged(document, withCallback(&callback));
    using Style = std::pair<float, bool>;
    EXPECT_THAT(callback.styles,
                ElementsAre(Style(18, true), Style(18, false), Style(6, false), Style(6, false), Style(6, false)));
    EXPECT_THAT(callback.paths, ElementsAre(std::pair(2, true), std::pair(3, false)));
    EXPECT_EQ(callback.soughtFonts, 3);
    EXPECT_EQ(callback.bodySize, 18) << "text in a table is no body text";
}

}  // namespace
}  // namespace vorn::test
