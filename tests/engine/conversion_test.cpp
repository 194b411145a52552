// What every conversion does, whatever the application.
#include <vorn/office/word.h>

#include "standins/addin/automation/host_callback.h"
#include "tests/engine/fixtures.h"
#include "tests/font_support/test_font.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

using addin::Records;
using Stage = VornProgressStage;
using testing::ContainsRegex;
using testing::FieldsAre;
using testing::FloatNear;

// Converting the same report twice in one process shows that nothing kept from the first run
// changes the second. Text and structure are compared, not bytes. The first text must not be
// empty, or two empty results would count as equal.
TEST(Conversion, TheExampleReportComesOutWellFormedTwiceInOneProcess) {
    const Conversion first = convert(example("report"));
    const Conversion second = convert(example("report"));
    expectWellFormed(second.pdf);
    EXPECT_THAT(second.warnings, IsEmpty());
    EXPECT_THAT(pdfText(first.pdf), Not(IsEmpty()));
    EXPECT_EQ(pdfText(second.pdf), pdfText(first.pdf));
    EXPECT_EQ(pdfStructure(second.pdf), pdfStructure(first.pdf));
}

TEST(Conversion, TheWordSampleKeepsItsPagesFontsAndText) {
    if (!haveSamples()) GTEST_SKIP();
    const Conversion made = convert(sample("word"));
    expectWellFormed(made.pdf);
    EXPECT_THAT(pageTexts(made.pdf),
                ElementsAre(HasSubstr("Chapter 1"), HasSubstr("Chapter 2"), HasSubstr("Chapter 3")));
    EXPECT_THAT(pdfInfo(made.pdf), ContainsRegex("1 size: +612 x 792"));
    EXPECT_THAT(pdfInfo(made.pdf), ContainsRegex("2 size: +792 x 612"));

    const std::string fonts = pdfFonts(made.pdf);
    // Two lines of the listing are headings, so five line ends mean three fonts, and all three
    // must show the three yes columns. With fewer than two lines the unsigned subtraction wraps
    // round and the check fails.
    EXPECT_EQ(countOf(fonts, " yes yes yes "), countOf(fonts, "\n") - 2) << fonts;
    // A subset font has a plus sign after the tag in its name. Asking for at least one also rules
    // out an empty font list, which the line above would accept as 0 equal to 0.
    EXPECT_GT(countOf(fonts, "+"), 0u);
}

TEST(Conversion, AnyWrongArgumentIsRefusedBeforeOfficeIsCalled) {
    // Each row spoils one field of records that are otherwise usable, so a refusal can only come
    // from that field. The flags value 3 is accepted further down, so 4 tries a bit outside it.
    // 0xFFFFFFFF would be -1 if it were compared as a signed number, and would slip under an upper
    // limit.
    const std::pair<const char*, void (*)(Records&)> cases[] = {
        {"type 0", [](Records& r) { r.docType = VornDocType{0}; }},
        {"type 4", [](Records& r) { r.docType = VornDocType{4}; }},
        {"application", [](Records& r) { r.context.application = nullptr; }},
        {"add-in", [](Records& r) { r.context.addin = nullptr; }},
        {"job options", [](Records& r) { r.options.jobOptionsPath = nullptr; }},
        {"output", [](Records& r) { r.context.outputPath = nullptr; }},
        {"result size", [](Records& r) { r.result.structSize = 71; }},
        {"options size", [](Records& r) { r.options.structSize = 89; }},
        {"flags", [](Records& r) { r.context.contextFlags = 4; }},
        {"conformance 9", [](Records& r) { r.options.conformance = PDFConformance{9}; }},
        {"conformance 99", [](Records& r) { r.options.conformance = PDFConformance{99}; }},
        {"conformance 0xFFFFFFFF", [](Records& r) { r.options.conformance = PDFConformance{0xFFFFFFFF}; }},
    };
    for (const auto& [name, spoil] : cases) {
        const Conversion made = tryConvert(threePages(), {.adjust = spoil});
        EXPECT_EQ(made.code, Code::BadArguments) << name;
        // Without a single progress report the engine turned the call down before it began any
        // work.
        EXPECT_THAT(made.progress, IsEmpty()) << name;
    }

    // Null record pointers cannot be produced by changing the records, so this hook calls the
    // engine itself, with one of the four pointers null each time. It leaves the records as they
    // were, and the conversion around it goes on with them.
    const auto callWithNulls = [](Records& r) {
        const auto call = addIn().engine().convertDoc;
        HostDocument document = nullptr;
        EXPECT_EQ(call(r.docType, nullptr, &r.context, &document, &r.result), Code::BadArguments);
        EXPECT_EQ(call(r.docType, &r.options, nullptr, &document, &r.result), Code::BadArguments);
        EXPECT_EQ(call(r.docType, &r.options, &r.context, nullptr, &r.result), Code::BadArguments);
        EXPECT_EQ(call(r.docType, &r.options, &r.context, &document, nullptr), Code::BadArguments);
    };
    convert(threePages(), {.adjust = callWithNulls});
}

TEST(Conversion, TheBarestRecordsGiveAnUntaggedPdf) {
    const auto strip = [](Records& r) {
        // The assignment puts every option except the path back to its default. The path is read
        // before the old options are overwritten, and it has to stay because a null path is
        // refused as a bad argument.
        r.options = {.jobOptionsPath = r.options.jobOptionsPath};
        r.context.contextFlags = 3;
        r.context.progressCallback = nullptr;
        r.context.hostCallback = nullptr;
    };
    const Conversion made = convert(threePages(), {.adjust = strip});
    EXPECT_THAT(pageTexts(made.pdf), ElementsAre("one", "two", "three"));
    EXPECT_THAT(pdfInfo(made.pdf), ContainsRegex("Tagged: +no"));
}

TEST(Conversion, WhatCannotBeUsedFailsWithoutTouchingTheSaveWords) {
    // These records get past the argument check and fail later, so the code is Failed and not
    // BadArguments. The application, for instance, is a valid object and not null, but it lacks
    // the interface that the add-in must have.
    const std::pair<const char*, void (*)(Records&)> cases[] = {
        {"no document", [](Records& r) { r.context.document = nullptr; }},
        {"another application's document", [](Records& r) { r.docType = VornDocType::PowerPoint; }},
        {"no workbook", [](Records& r) { r.docType = VornDocType::Excel; }},
        {"an add-in without its interface", [](Records& r) { r.context.addin = r.context.application; }},
        {"an empty output name", [](Records& r) { r.context.outputPath = u""; }},
    };
    for (const auto& [name, spoil] : cases) {
        const Conversion made = tryConvert(threePages(), {.adjust = [spoil = spoil](Records& r) {
                                               spoil(r);
                                               // The mark is set after the spoiling and before the
                                               // call. Finding 77 again afterwards shows that a
                                               // failed conversion did not even write a zero here.
                                               r.result.saveFlags = 77;
                                           }});
        EXPECT_EQ(made.code, Code::Failed) << name;
        EXPECT_FALSE(made.handedOver) << name;
        EXPECT_EQ(made.result.saveFlags, 77u) << name;
    }
}

TEST(Conversion, TheExportCallsAnswerDecidesTheCode) {
    // S_OK without a single callback is an export that never ended.
    const std::pair<HRESULT, Code> cases[] = {
        {kVornExportRefused, Code::ExportRefused}, {E_ACCESSDENIED, Code::Failed}, {S_OK, Code::Cancelled}};
    for (const auto& [answer, code] : cases) {
        // Each row gets an application of its own, so an answer set for one row cannot reach the
        // next.
        const auto word = office::Application::open(threePages());
        word->document().refuse(mso::word::Document::kExportAsFixedFormat, answer);
        EXPECT_EQ(tryConvert(*word).code, code);
    }
}

TEST(Conversion, OfficeRunningOutOfMemoryFailsOnlyTheCallThatDid) {
    const auto word = office::Application::open(threePages());
    // The page count feeds the progress fractions, so a conversion must survive losing it. The
    // export call further down is different: when that one runs out of memory there is no document
    // to hand over.
    word->document().on(u"ComputeStatistics", DISPATCH_METHOD,
                        [](const office::Arguments&) -> office::Variant { throw std::bad_alloc(); });
    EXPECT_EQ(tryConvert(*word).code, Code::Success);
    word->document().on(mso::word::Document::kExportAsFixedFormat, [](auto...) -> HRESULT { throw std::bad_alloc(); });
    EXPECT_EQ(tryConvert(*word).code, Code::Failed);
}

// Office is told with E_OUTOFMEMORY, and the binding library's error reporting after Office has returned.
TEST(Conversion, TheEngineRunningOutOfMemoryFailsTheConversionWithThatCause) {
    // Throws at one of two moments, chosen by atPage: while Office is still delivering pages, or
    // in the later font size report. The two take different ways back to the caller, yet both must
    // end as Failed with a cause about memory.
    struct ShortOfMemory : addin::HostCallback {
        void pageConverted(HostDocument, HostPage, HostContent, HostTagRefinement) override {
            if (atPage) throw std::bad_alloc();
        }
        void reportMostFrequentFontSize(double) override {
            if (!atPage) throw std::bad_alloc();
        }
        explicit ShortOfMemory(bool atPage) : atPage(atPage) {}
        const bool atPage;
    };
    for (const bool atPage : {true, false}) {
        ShortOfMemory callback(atPage);
        const Conversion made =
            tryConvert(threePages(), {.adjust = [&](Records& r) { r.context.hostCallback = &callback; }});
        EXPECT_EQ(made.code, Code::Failed);
        EXPECT_THAT(
            made.failure.value_or(office::Problem()).cause,
            testing::StartsWith(atPage ? "there is not enough memory to export it" : "there is not enough memory"));
    }
}

TEST(Conversion, TheExportersIdleSlotsLeaveItAlive) {
    const auto word = office::Application::open(threePages());
    word->document().on(mso::word::Document::kExportAsFixedFormat, [](auto... arguments) {
        // The exporter travels in the one VARIANT pointer among the arguments. Picking it by type
        // compiles only while exactly one argument has that type.
        auto* exporter = reinterpret_cast<IDispatch*>(std::get<VARIANT*>(std::tuple(arguments...))->punkVal);
        EXPECT_THAT((std::array{mso::Entry<7>()(exporter), mso::Entry<12>()(exporter), mso::Entry<19>()(exporter)}),
                    testing::Each(S_OK));
        return kVornExportRefused;
    });
    // The refusal returned by the handler has to arrive here, which shows that the exporter was
    // still usable after the three calls.
    EXPECT_EQ(tryConvert(*word).code, Code::ExportRefused);
}

TEST(Conversion, AnExceptionInACallbackWaitsUntilOfficeHasReturned) {
    struct Throwing : addin::HostCallback {
        // The thrown value is an int, so a handler for std::exception alone would miss it.
        void pageConverted(HostDocument, HostPage, HostContent, HostTagRefinement) override { throw ++pages; }
        int pages = 0;
    } callback;
    const Conversion made =
        tryConvert(threePages(), {.adjust = [&](Records& r) { r.context.hostCallback = &callback; }});
    EXPECT_EQ(made.code, Code::Failed);
    // The document has three pages. A count of 1 means that no further page reached the callback
    // after the first exception.
    EXPECT_EQ(callback.pages, 1);

    const auto word = office::Application::open(threePages());
    // This time the failure comes from Office and not from a callback, and it too must come back
    // as a code.
    word->document().refuse(mso::word::Document::kStringUsers);
    EXPECT_EQ(tryConvert(*word).code, Code::Failed);
}

TEST(Conversion, APageThatIsPlayedTwiceIsThereOnce) {
    emf::Page retried;
    retried.begin({.parent = emf::kRoot}).font({}).text({72, 90}, u"two").end().embeddedPostScript({72, 100, 50, 50});
    const Conversion made = convert({.calls = {pageSaying(u"one"), page(retried), pageSaying(u"three")}});
    EXPECT_THAT(pageTexts(made.pdf), ElementsAre("one", "two", "three"));
    // Page content and structure tree are separate parts of a PDF. A first attempt that was
    // dropped from the page could still be left in the tree, so the tree is searched as well.
    EXPECT_EQ(countOf(pdfStructure(made.pdf), "\"two\""), 1u);
}

TEST(Conversion, AFontThatMayNotBeEmbeddedStopsEveryApplicationWithItsOwnCode) {
    supplyFont({.name = u"Secret", .embeddingBits = TestFont::kRestricted});
    // Two pages use the font, but exactly one message is expected below, so the second use must
    // not bring up another.
    const std::vector pages(2, emf::Page().font({.face = u"Secret"}).text({72, 90}, u"hidden"));
    office::Description protectedWorkbook = workbook(pages);
    protectedWorkbook.isProtected = true;

    // The protected workbook is listed besides the plain one because it is exported sheet by sheet
    // and so takes another path through the engine.
    for (const auto& document : {wordDocument(pages), workbook(pages), protectedWorkbook, presentation(pages)}) {
        const Conversion made = tryConvert(document);
        EXPECT_EQ(made.code, Code::FontNotEmbeddable);
        EXPECT_FALSE(made.handedOver);
        EXPECT_THAT(made.messages, ElementsAre(u"The document uses a font that may not be embedded."));
    }

    // The flag silences the message only; the code must still tell the caller what went wrong.
    const auto silence = [](Records& r) { r.context.contextFlags = VornOfficeContext::kNoMessageBoxes; };
    const Conversion silent = tryConvert(wordDocument(pages), {.adjust = silence});
    EXPECT_EQ(silent.code, Code::FontNotEmbeddable);
    EXPECT_THAT(silent.messages, IsEmpty());
}

TEST(Conversion, APdfaViolationNamesTheLevelsThatWereAskedFor) {
    const Conversion made =
        tryConvert({.calls = {privateUsePage()}},
                   {.standard = PDFConformance::A3a, .strings = {{VornStringId::PdfaViolation, u"%s|%n|%s|%s|%s"}}});
    EXPECT_EQ(made.code, Code::PdfaViolation);
    EXPECT_THAT(made.messages, ElementsAre(u"PDF/A-3a|%n|PDF/A-3b|PDF/A-3|%s"));
}

auto report(Stage stage, float fraction, const char16_t* text = u"") {
    // All three fields of a report are matched, so leaving out the text demands an empty one. The
    // fraction gets a small tolerance because it is a computed float.
    return FieldsAre(stage, FloatNear(fraction, 1e-6f), text);
}

TEST(Progress, RunsThroughTheStagesWithTheirTexts) {
    EXPECT_THAT(
        convert({.calls = pagesSaying({u"one", u"two"})}).progress,
        ElementsAre(report(Stage::Preparing, 0.02f, u"Preparing"), report(Stage::Preparing, 0.04f),
                    report(Stage::Pages, 0.45f, u"Converting page 1"), report(Stage::Pages, 0.8f, u"Converting page 2"),
                    report(Stage::Finishing, 0.82f, u"Finishing"), report(Stage::Finishing, 0.86f),
                    report(Stage::Finishing, 0.9f)));
}

TEST(Progress, StaysUnderItsCeilingWhenWordCannotCountThePages) {
    const auto word = office::Application::open(threePages());
    // The count comes back as text and not as a number, which the engine does not take. Each page
    // is then reported at 0.8, the value that the last page has when the count is known.
    word->document().on(u"ComputeStatistics", DISPATCH_METHOD, [](auto&) { return office::Variant::ofText(u"3"); });
    for (const addin::Progress& progress : convert(*word).progress) {
        if (progress.stage == Stage::Pages) {
            EXPECT_FLOAT_EQ(progress.fraction, 0.8f);
        }
    }
}

TEST(Progress, NeverFallsBackBetweenPasses) {
    const Conversion made = convert(presentation(std::vector<emf::Page>(3)), {.slides = {{1, 2}, {3, 3}}});
    // The single pass tested above reports Preparing twice. Two slide ranges give three such
    // reports, so the second pass adds one and does not start the stage afresh.
    EXPECT_EQ(std::ranges::count(made.progress, Stage::Preparing, &addin::Progress::stage), 3);
    EXPECT_TRUE(std::ranges::is_sorted(made.progress, {}, &addin::Progress::fraction));
}

TEST(Progress, OnlyWordReportsWithoutBeingAskedTo) {
    const addin::Request unasked{.adjust = [](Records& r) { r.context.showProgress = 0; }};
    const std::vector<emf::Page> pages(1);
    EXPECT_THAT(convert(workbook(pages), unasked).progress, IsEmpty());
    EXPECT_THAT(convert(presentation(pages), unasked).progress, IsEmpty());

    const Conversion word = convert(wordDocument(pages), unasked);
    EXPECT_THAT(word.progress, Not(IsEmpty()));
    EXPECT_EQ(word.result.wordAfterExportFlag, 1u);
    // The 5 is a mark set beforehand. Reading 0 afterwards shows that the engine writes the flag
    // even when progress was asked for; without that request it is 1, as checked above.
    EXPECT_EQ(convert(wordDocument(pages), {.adjust = [](Records& r) { r.result.wordAfterExportFlag = 5; }})
                  .result.wordAfterExportFlag,
              0u);
}

TEST(Cancelling, WorksAtEveryReportAndOnlyTheLastTwoStillHandOverTheDocument) {
    // Three pages give two Preparing reports, three for the pages and three Finishing ones.
    // Cancelling at 6 or 7 comes too late to hold the document back, though the code is still
    // Cancelled.
    constexpr int kReports = 8;
    for (int at = 0; at < kReports; ++at) {
        const Conversion made = tryConvert(threePages(), {.onProgress = cancelAt(at)});
        EXPECT_EQ(made.code, Code::Cancelled) << at;
        EXPECT_EQ(made.handedOver, at >= kReports - 2) << at;
    }
    // The countdown does not reach zero within eight reports, so nothing is cancelled. A ninth
    // report would be, which pins the number down from above.
    convert(threePages(), {.onProgress = cancelAt(kReports)});
}

TEST(Cancelling, OfficesOwnQueryStopsTheExportAtTheNextPage) {
    const auto word = office::Application::open(threePages());
    const Conversion made = tryConvert(*word, {.onProgress = [&](const addin::Progress& progress) {
        if (progress.text == u"Converting page 2") word->cancel();
        // The report itself agrees to go on, so only Office's own cancel state can stop the
        // export. No report for page 3 and none for Finishing may follow.
        return true;
    }});
    EXPECT_EQ(made.code, Code::Cancelled);
    EXPECT_EQ(made.progress.back().text, u"Converting page 2");
}

TEST(Library, ExportsExactlyItsThreeFunctions) {
    const auto file = buildDir() / "Lumbrel" / "x64" / "VornEngine.so";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "Not an ELF build.";
    // The names come sorted, one to a line. Comparing the whole output catches an additional
    // export as well as a missing one.
    EXPECT_EQ(runCommand({"nm", "--dynamic", "--defined-only", "--just-symbols", file.string()}).out,
              "VornEngineConvertDoc\nVornEngineInitLibs\nVornEngineUnloadLibs\n");
}

}  // namespace
}  // namespace vorn::test
