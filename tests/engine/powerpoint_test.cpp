/*
 * Checks how PowerPoint slides end up in one PDF. A request without slide ranges makes one export
 * call; one with ranges makes a call for each range, in the order given, and the pages are joined.
 * The journal holds the range type and the hidden slide setting of each call, so the tests see
 * what was asked of PowerPoint as well as what came out. Other tests cover ranges that fail, are
 * refused or are never ended, and what may pass from one range to the next.
 */
#include "standins/office/powerpoint.h"

#include "platform/metafile.h"
#include "tests/engine/fixtures.h"
#include "tests/font_support/test_font.h"

namespace vorn::test {
namespace {

using addin::Records;
using office::Variant;

office::Description fiveSlides() {
    office::Description description{.application = office::Kind::PowerPoint};
    for (const office::Call& slide : pagesSaying({u"1", u"2", u"3", u"4", u"5"})) {
        description.slides.push_back({.calls = {slide}});
    }
    // Index 2 is the slide with the text 3, so its absence shows in the expected texts below.
    description.slides[2].hidden = true;
    return description;
}

auto rangeKind(std::uint32_t kind) {
    return [kind](Records& r) { r.options.pageRangeKind = VornPageRangeKind{kind}; };
}

TEST(PowerPoint, ExportsTheChosenSlidesInTheOrderAskedFor) {
    // The ranges 5 to 5 and 1 to 3 give 5, 1, 2: the order is kept, and hidden slide 3 is dropped
    // even inside a range. The kind in the options is not the type passed to PowerPoint, as kind 1
    // becomes type 3. Hidden slides are asked for with -1, the Office value for true.
    const struct {
        addin::Request request;
        std::vector<std::string> slides, calls;
    } cases[] = {
        {{}, {"1", "2", "4", "5"}, {"type 1 hidden 0"}},
        {{.hiddenSlides = true}, {"1", "2", "3", "4", "5"}, {"type 1 hidden -1"}},
        {{.slides = {{5, 5}, {1, 3}}}, {"5", "1", "2"}, {"type 4 hidden 0", "type 4 hidden 0"}},
        {{.adjust = rangeKind(1)}, {"1"}, {"type 3 hidden 0"}},
        {{.adjust = rangeKind(2)}, {"1"}, {"type 2 hidden 0"}},
        {{.adjust = rangeKind(4)}, {"1", "2", "4", "5"}, {"type 1 hidden 0"}},
    };
    for (const auto& [request, slides, calls] : cases) {
        office::PowerPoint application(fiveSlides());
        EXPECT_EQ(pageTexts(convert(application, request).pdf), slides);
        EXPECT_EQ(application.journal(), calls);
    }
}

TEST(PowerPoint, TheSampleIsTaggedWithItsRoleMap) {
    if (!haveSamples()) GTEST_SKIP();
    const std::vector<std::string> all = pageTexts(convert(sample("powerpoint"), {.hiddenSlides = true}).pdf);
    ASSERT_EQ(all.size(), 5u);
    // The sample is first exported with its hidden slide to learn all five texts. The default
    // export then lacks index 2.
    EXPECT_THAT(pageTexts(convert(sample("powerpoint")).pdf), ElementsAre(all[0], all[1], all[3], all[4]));

    const Conversion made = convert(sample("powerpoint"), {.slides = {{1, 2}, {5, 5}}});
    expectWellFormed(made.pdf);
    EXPECT_THAT(pageTexts(made.pdf), ElementsAre(all[0], all[1], all[4]));
    EXPECT_THAT(pdfSource(made.pdf), HasSubstr("/Slide /Sect"));
    EXPECT_EQ(countOf(pdfSource(made.pdf), "/S /Slide"), 3u);
}

TEST(PowerPoint, ThePageSelectionMustHoldPrintRanges) {
    // An empty set of ranges is a valid selection that exports nothing, so it ends as Cancelled
    // and not as Failed. The last row passes the ranges as a plain IUnknown, which must be
    // accepted too.
    const std::pair<Variant, Code> cases[] = {
        {Variant::ofInt32(0x1234), Code::Failed},
        {Variant::ofDispatch(nullptr), Code::Failed},
        {office::Object::make()->variant(), Code::Failed},
        {office::PowerPoint::makePrintRanges({})->variant(), Code::Cancelled},
        {Variant::ofUnknown(office::PowerPoint::makePrintRanges({{1, 1}})->dispatch()), Code::Success},
    };
    for (const auto& [selection, code] : cases) {
        const auto choose = [&selection = selection](Records& r) {
            r.options.pageRangeKind = VornPageRangeKind::Range;
            r.options.pageSelection = selection;
        };
        EXPECT_EQ(tryConvert(fiveSlides(), {.adjust = choose}).code, code) << selection.vt;
    }
}

TEST(PowerPoint, ARangeThatIsNeverEndedCancelsTheConversionWhateverTheOthersDo) {
    for (const int abandoned : {0, 1}) {
        office::PowerPoint application(fiveSlides());
        int pass = 0;
        const auto exportRange = [&](auto... arguments) {
            const VARIANT* extension = std::get<VARIANT*>(std::tuple(arguments...));
            auto* exporter = static_cast<IMsoDocExporter*>(extension->punkVal);
            exporter->HrBeginDocument();
            // The temporary metafile lives until the end of this statement, so its handle is valid
            // for the whole call.
            exporter->HrAddPageFromEmf(platform::metafileFromBytes(pageSaying(u"slide").bytes).get());
            // The abandoned pass reports success without ending its document; the other one ends
            // properly. Trying both positions shows that neither an earlier nor a later good range
            // hides the gap.
            return pass++ == abandoned ? S_OK : exporter->HrEndDocument();
        };
        application.document().on(mso::powerpoint::Presentation::kExportAsFixedFormat, exportRange);
        EXPECT_EQ(tryConvert(application, {.slides = {{1, 1}, {2, 2}}}).code, Code::Cancelled) << abandoned;
    }
}

TEST(PowerPoint, TextAnnouncedInOneRangeDoesNotReachIntoTheNext) {
    // Only an announced x could explain this glyph.
    const std::uint16_t glyph[] = {154};
    supplyFont({.name = u"Two-part x", .features = {{"ccmp", {'x'}, {154, 155}}}});
    // The font splits x into glyphs 154 and 155. The first slide announces an x without drawing
    // it, and the second draws only glyph 154. As each slide is a range of its own, the
    // announcement must be forgotten by then.
    const office::Description slides =
        presentation({emf::Page().announce(u"x"), emf::Page().font({.face = u"Two-part x"}).glyphs({72, 90}, glyph)});
    EXPECT_THAT(pageTexts(convert(slides, {.slides = {{1, 1}, {2, 2}}}).pdf), ElementsAre("", Not("x")));
}

TEST(PowerPoint, NoRangeIsExportedAfterOneThatFailed) {
    office::Description description = fiveSlides();
    description.slides[1].calls = {privateUsePage()};
    office::PowerPoint application(description);
    const Conversion made =
        tryConvert(application, {.standard = PDFConformance::A2a, .slides = {{1, 1}, {2, 2}, {4, 4}}});
    EXPECT_EQ(made.code, Code::PdfaViolation);
    // The second of three ranges breaks the PDF/A level. Two calls in the journal mean that the
    // third was never started.
    EXPECT_EQ(application.journal().size(), 2u);
}

TEST(PowerPoint, ARefusedExportKeepsItsCode) {
    // One request takes the single call and the other goes range by range, and the refusal must
    // keep its code on both ways.
    for (const addin::Request& request : {addin::Request{}, addin::Request{.slides = {{1, 1}, {2, 2}}}}) {
        office::PowerPoint application(fiveSlides());
        application.document().refuse(mso::powerpoint::Presentation::kExportAsFixedFormat, kVornExportRefused);
        EXPECT_EQ(tryConvert(application, request).code, Code::ExportRefused);
    }
}

}  // namespace
}  // namespace vorn::test
