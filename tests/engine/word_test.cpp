#include "standins/office/word.h"

#include "engine/exporters/word_comments.h"
#include "standins/addin/automation/addin_object.h"
#include "standins/addin/automation/host_callback.h"
#include "tests/engine/fixtures.h"

namespace vorn::test {
namespace {

namespace word = mso::word;
using addin::Records;
using office::Object;
using office::Variant;
using testing::FieldsAre;
using testing::Pair;

office::Description commented() {
    office::Description description = threePages();
    description.comments = {
        {u"Ann", u"First", 45352.5, 1, 100, 50, 3, true},
        {u"Bob", u"Second", 45353, 2, 10, 20},
        {u"Ann", u"Third", 45354, 2, 30, 40},
        {u"Cy", u"Fourth", 45355, 3, 1, 2},
    };
    return description;
}

TEST(Word, IsAskedForWhatTheOptionsSay) {
    const auto arrayOf = [](std::vector<std::int32_t> pages) {
        return Variant::ofArray(VT_I4, platform::makeSafeArray<std::int32_t>(VT_I4, pages));
    };
    const Variant two = arrayOf({1, 2}), three = arrayOf({0, 1, 2});
    using enum VornPageRangeKind;

    const std::pair<VornConversionOptions, const char*> cases[] = {
        {{}, "range 0 from 1 to 1 item 0 bookmarks 0"},
        {{.pageRangeKind = Selection}, "range 1 from 1 to 1 item 0 bookmarks 0"},
        {{.pageRangeKind = Current, .pageSelection = two}, "range 3 from 2 to 3 item 0 bookmarks 0"},
        {{.pageRangeKind = Range, .pageSelection = two}, "range 3 from 2 to 3 item 0 bookmarks 0"},
        {{.pageRangeKind = Range, .pageSelection = three}, "range 0 from 1 to 1 item 0 bookmarks 0"},
        {{.pageRangeKind = Range}, "range 0 from 1 to 1 item 0 bookmarks 0"},
        {{.pageSelection = two}, "range 0 from 1 to 1 item 0 bookmarks 0"},
        {{.exportMarkup = 1, .bookmarkMode = VornBookmarkMode{1}}, "range 0 from 1 to 1 item 7 bookmarks 1"},
        {{.exportMarkupAlt = 1, .bookmarkMode = VornBookmarkMode{2}}, "range 0 from 1 to 1 item 7 bookmarks 2"},
        {{.exportMarkup = 1, .commentsAsNotes = 1, .bookmarkMode = VornBookmarkMode{3}},
         "range 0 from 1 to 1 item 0 bookmarks 0"},
    };
    for (const auto& [options, expected] : cases) {
        office::Word application(threePages());
        convert(application, {.adjust = [&options = options](Records& r) {
                    const char16_t* jobOptions = r.options.jobOptionsPath;
                    r.options = options;
                    r.options.jobOptionsPath = jobOptions;
                }});
        EXPECT_THAT(application.journal(), ElementsAre(expected));
    }
}

TEST(Word, ExportsTheMarkupThatItShows) {
    const struct {
        bool shown, hasComments;
        LONG revisions;
        const char* item;
    } cases[] = {
        {false, true, 1, "item 0"}, {true, false, 0, "item 0"}, {true, true, 0, "item 7"}, {true, false, 1, "item 7"}};

    for (const auto& [shown, hasComments, revisions, item] : cases) {
        office::Word application(hasComments ? commented() : threePages());
        application.document()
            .answer(word::Document::kShowsMarkup, shown)
            .answer(word::Document::kRevisions,
                    Object::Ref(&Object::make()->answer(word::Collection::kCount, revisions)));
        convert(application);
        EXPECT_THAT(application.journal(), ElementsAre(HasSubstr(item)));
    }
}

TEST(Word, KeepsItsSavedFlagEitherWay) {
    for (const bool saved : {true, false}) {
        office::Word application(threePages());
        application.state.saved = saved;
        // As in Word, reading the properties counts as a change.
        application.document().compute(word::Document::kBuiltInProperties, [&] {
            application.state.saved = false;
            return Object::Ref();
        });
        convert(application);
        EXPECT_EQ(application.state.saved, saved);
    }
}

TEST(Word, FillsItsShareOfTheResult) {
    struct Sizes : addin::HostCallback {
        void reportMostFrequentFontSize(double size) override { reported.push_back(size); }
        std::vector<double> reported;
    } sizes;
    const auto listen = [&](Records& r) { r.context.hostCallback = &sizes; };

    office::Word application(wordDocument({emf::Page()}));
    application.document().answer(word::Document::kFlagHolder,
                                  Object::Ref(&Object::make()->answer(word::FlagHolder::kFlag, true)));
    const Conversion refined = convert(application, {.adjust = listen});
    EXPECT_EQ(refined.result.wordDocumentFlag, 1u);
    EXPECT_NE(refined.result.tagRefinement, nullptr);

    const Conversion plain = convert(threePages(), {.refinement = false, .adjust = listen});
    EXPECT_EQ(plain.result.wordDocumentFlag, 0u);
    EXPECT_EQ(plain.result.tagRefinement, nullptr);
    EXPECT_THAT(sizes.reported, ElementsAre(IVornHostCallback::kNoFontSize));
}

TEST(Word, APageRangeTakesItsOwnNotesAndBookmarksAlong) {
    office::Description description = commented();
    description.calls.push_back(office::Outline{1, 0, u"Left out", 0});
    description.calls.push_back(office::Outline{2, 1, u"Kept", 1});

    const Conversion made = convert(description, {.commentsAsNotes = true, .pages = office::Span{2, 2}});
    EXPECT_THAT(pageTexts(made.pdf), ElementsAre("two"));
    EXPECT_THAT(pdfOutline(made.pdf), testing::AllOf(HasSubstr("\"Kept\"\t#page=1"), Not(HasSubstr("Left out"))));

    const std::string objects = runCommand({"qpdf", "--json", made.pdf.string()}).out;
    EXPECT_EQ(countOf(objects, "\"/Subtype\": \"/Text\""), 2u);
    EXPECT_THAT(objects, testing::AllOf(HasSubstr("u:Second"), HasSubstr("u:Third")));
}

class WordComments : public testing::Test {
protected:
    HRESULT collect() {
        const Object::Ref addin = addin::makeAddinObject(fRequest, fWord, fMessages);
        return CollectWordComments(fNotes, fWord.application().dispatch(), fWord.document().dispatch(),
                                   host::Addin(addin->dispatch()));
    }

    // Lets `spoil` at the comment of this number before the engine sees it.
    void tamperWith(LONG number, std::function<void(Object&)> spoil) {
        platform::ComPtr<IDispatch> genuine;
        word::Document::kComments(fWord.document().dispatch(), genuine.put());
        const Object::Ref comments = Object::make();
        comments->answer(word::Comments::kCount, LONG{4}).on(word::Comments::kItem, [=](LONG item, IDispatch** out) {
            const HRESULT result = word::Comments::kItem(genuine.get(), item, out);
            if (item == number) spoil(Object::of(*out));
            return result;
        });
        fWord.document().answer(word::Document::kComments, comments);
    }

    office::Word fWord{commented()};
    addin::Request fRequest;
    std::vector<std::u16string> fMessages;
    CommentNoteMap fNotes;
};

TEST_F(WordComments, AreGroupedByPageWithTheReviewersSettings) {
    fRequest.excludedReviewers = {u"Cy"};
    fWord.state.secondSwitch = false;
    const office::Word::State before = fWord.state;
    tamperWith(1, [&](Object&) { EXPECT_FALSE(fWord.state.firstSwitch); });

    EXPECT_EQ(collect(), S_OK);
    EXPECT_THAT(fNotes,
                ElementsAre(Pair(0, ElementsAre(FieldsAre(u"Ann", u"First", 45352.5, 0, 3, -1, 100, 50, 20, 20))),
                            Pair(1, ElementsAre(FieldsAre(u"Bob", u"Second", 45353, 1, 6, 0, 10, 20, 20, 20),
                                                FieldsAre(u"Ann", u"Third", 45354, 1, 6, 0, 30, 40, 20, 20)))));
    EXPECT_EQ(fWord.state, before);
}

TEST_F(WordComments, OneThatCannotBeReadIsLeftOut) {
    tamperWith(1, [](Object& comment) { comment.refuse(word::Comment::kDate); });
    fRequest.excludedReviewers = {u"Bob", u"Cy"};
    EXPECT_EQ(collect(), S_OK);
    EXPECT_THAT(fNotes, ElementsAre(Pair(1, ElementsAre(testing::Field(&CommentNoteRecord::text, u"Third")))));

    fNotes.clear();
    fRequest.excludedReviewers.insert(u"Ann");
    EXPECT_EQ(collect(), E_FAIL);
    EXPECT_THAT(fNotes, IsEmpty());
}

TEST_F(WordComments, WordGetsItsSwitchesBackWhenACallRaises) {
    tamperWith(2, [](Object& comment) { comment.answer(word::Comment::kScope, Object::Ref()); });
    EXPECT_THROW(collect(), platform::ComError);
    EXPECT_EQ(fWord.state, office::Word::State());
}

}  // namespace
}  // namespace vorn::test
