// What the graphics library receives and can call of the EPS client and of the PostScript resource-info client: the
// callbacks in the places that the library documents, each called in its C form, and the EPS container's methods
// under their own names.
#include <gmock/gmock.h>

#include "clients/print/eps.h"
#include "tests/binding/pinned.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using namespace c;

// The operations reached, in order of arrival. It is global and outlives a test, so the fixture
// empties it before each one.
std::vector<std::string> gSlots;

// Each override notes its name before it answers, by way of the comma operator. The two PlayEPS
// overloads leave different texts, so callbacks that had changed places would show in the record.
struct RecordingEPS : ClientTORLEPSClient {
    // The 42 is what the getType callback has to answer; no override is asked for it.
    RecordingEPS() : ClientTORLEPSClient(42) {}

    // False stands for failure, which the callback must turn into the error "client playEPS
    // failed".
    bool PlayEPS(CTORLPort) override { return gSlots.emplace_back("PlayEPS port"), false; }
    bool ExamineArtwork() override { return gSlots.emplace_back("ExamineArtwork"), true; }
    std::uint32_t GetInjectionType() override { return gSlots.emplace_back("GetInjectionType"), 5; }
    CTORLPrintPSResInfoClient GetEPSResourceServer() override {
        return gSlots.emplace_back("GetEPSResourceServer"), CTORLPrintPSResInfoClient();
    }
    CTORLOPI GetOPI() override { return gSlots.emplace_back("GetOPI"), CTORLOPI(); }
    CVUSKSimpleStream GetFontPSStream(u64 font) override {
        gSlots.push_back("GetFontPSStream " + std::to_string(font));
        return {};
    }
    void InjectEPSContent(const CVUSKSimpleStream&, u64 word) override {
        gSlots.push_back("InjectEPSContent " + std::to_string(word));
    }
    bool PlayEPS(CTORLGStatePort) override { return gSlots.emplace_back("PlayEPS graphics-state port"), false; }
};

using Out32 = std::uint32_t*;
using NewEPSClient =
    Pinned<"TORLNewEPSClientInterface", "NewEPSClient", "TORLNewEPSClientProcV5",
           Object(void* client, VUSKErrorRef (*getType)(void*, Out32), VUSKErrorRef (*playPort)(void*, Object),
                  VUSKErrorRef (*getInjectionType)(void*, Out32), VUSKErrorRef (*getResourceServer)(void*, Object*),
                  VUSKErrorRef (*getOPI)(void*, Object*), VUSKErrorRef (*getFontStream)(void*, u64, Object*),
                  VUSKErrorRef (*inject)(void*, Object, u64), VUSKErrorRef (*playGStatePort)(void*, Object),
                  VUSKErrorRef (*examine)(void*, Out32), void (*release)(void*))>;

// The text of an error that a callback returned for the library, which then releases it.
std::string textOf(VUSKErrorRef error) { return error ? CVUSKError(error).what() : "no error"; }

class PrintCalls : public FakeLibraryTest {
protected:
    // Runs before each test body, so the expected lists below can name the whole record.
    PrintCalls() { gSlots.clear(); }
};

TEST_F(PrintCalls, TheEPSCallbacksStandInTheirDocumentedPlaces) {
    // Must stay alive while the client is made and the calls are read, since the pins record for
    // as long as they are in place.
    const Pins<NewEPSClient> pins;
    // In the place of the library, which keeps the client until it calls the release callback. New objects start at 0.
    NewEPSClient::before = [](void*, auto... /*callbacks*/) -> VUSKContainer {
        return vusk::make<FakeObject>().disown();
    };
    // The bare pointer is kept because the callbacks take it as their first argument. Ownership
    // passes on through the unique_ptr in the next statement.
    auto* client = new RecordingEPS;
    const CTORLEPSClient eps{std::unique_ptr<ClientTORLEPSClient>(client)};
    ASSERT_EQ(NewEPSClient::count(), 1u);
    // The names are bound by position, in the order of the signature pinned above. Calling each
    // one with its own signature and reading gSlots then shows whether the right callback stands
    // in each place.
    const auto [passed, getType, playPort, getInjectionType, getResourceServer, getOPI, getFontStream, inject,
                playGStatePort, examine, release] = NewEPSClient::calls.at(0);
    EXPECT_EQ(passed, client);

    std::uint32_t word = 0;
    Object object = nullptr;
    const VUSKContainerBaseGeneric port = newHandle();
    // Without a place for the answer the callback reports an error instead of writing through
    // null.
    EXPECT_EQ(textOf(getType(client, nullptr)), "client getType bad params");
    EXPECT_EQ(textOf(getType(client, &word)), "no error");
    EXPECT_EQ(word, 42u);
    // The port arrives, as the record shows, but the override answered false and that becomes an
    // error.
    EXPECT_EQ(textOf(playPort(client, port.object())), "client playEPS failed");
    EXPECT_EQ(textOf(getInjectionType(client, nullptr)), "client GetInjectionType bad params");
    EXPECT_EQ(textOf(getInjectionType(client, &word)), "no error");
    EXPECT_EQ(word, 5u);
    EXPECT_EQ(textOf(getResourceServer(client, nullptr)), "client GetEPSResourceServer bad params");
    EXPECT_EQ(textOf(getOPI(client, nullptr)), "client GetOPI bad params");
    EXPECT_EQ(textOf(getOPI(client, &object)), "no error");
    // Font 0 is refused although the place is good, and the override is not reached: the record
    // holds font 7 and no font 0.
    EXPECT_EQ(textOf(getFontStream(client, 0, &object)), "client GetFontPSStream bad params");
    EXPECT_EQ(textOf(getFontStream(client, 7, &object)), "no error");
    // A null stream is refused before the client sees it, so the word 8 is missing from the record
    // while the 9 of the next call is there.
    EXPECT_EQ(textOf(inject(client, nullptr, 8)), "client InjectEPSContent bad params");
    EXPECT_EQ(textOf(inject(client, port.object(), 9)), "no error");
    EXPECT_EQ(textOf(playGStatePort(client, port.object())), "client playEPS failed");
    EXPECT_EQ(textOf(examine(client, nullptr)), "client ExamineArtwork bad params");
    EXPECT_EQ(textOf(examine(client, &word)), "no error");
    // The override's true comes out as the word 1, replacing the 5 left from the injection type.
    EXPECT_EQ(word, 1u);
    // Of the fifteen calls, seven had bad parameters and one read the type, which has no override
    // here; the other seven appear in the order of the calls.
    EXPECT_THAT(gSlots, ElementsAre("PlayEPS port", "GetInjectionType", "GetOPI", "GetFontPSStream 7",
                                    "InjectEPSContent 9", "PlayEPS graphics-state port", "ExamineArtwork"));
    release(client);
}

// The EPS container's methods, answered under a name of the test's for the container.
using GetType = Pinned<"PinnedEPS", "GetType", "TORLEPSContainerGetType", VUSKErrorRef(Object eps, Out32 type)>;
using PlayArtwork =
    Pinned<"PinnedEPS", "PlayArtwork", "TORLEPSContainerPlayArtworkV2", VUSKErrorRef(Object eps, u64, u64, u64)>;
using GetInjectionType =
    Pinned<"PinnedEPS", "GetInjectionType", "TORLEPSContainerGetInjectionType", VUSKErrorRef(Object eps, Out32 type)>;
using GetResourceServer = Pinned<"PinnedEPS", "GetEPSResourceServer", "TORLEPSContainerGetEPSResourceServer",
                                 VUSKErrorRef(Object eps, Object* server)>;
using GetOPI = Pinned<"PinnedEPS", "GetOPI", "TORLEPSContainerGetOPI", VUSKErrorRef(Object eps, Object* opi)>;
using GetFontStream = Pinned<"PinnedEPS", "GetFontPSStream", "TORLEPSContainerGetFontPSStream",
                             VUSKErrorRef(Object eps, u64 font, Object* stream)>;
using Inject = Pinned<"PinnedEPS", "InjectEPSContent", "TORLEPSContainerInjectEPSContent",
                      VUSKErrorRef(Object eps, Object first, Object second)>;
using Examine = Pinned<"PinnedEPS", "ExamineArtwork", "TORLEPSContainerExamineArtworkForProperties",
                       VUSKErrorRef(Object eps, Out32 answer)>;
using PlayEPS = Pinned<"PinnedEPS", "PlayEPS", "TORLEPSContainerPlayEPSV2", VUSKErrorRef(Object eps, u64, u64, u64)>;

// The inputs are small distinct numbers or separate objects, so arguments that had changed places
// would not compare equal.
TEST_F(PrintCalls, AnEPSContainerIsAskedWithItselfFirstAndItsAnswerPlaceLast) {
    const VUSKContainerBaseGeneric container = newHandle();
    // The name is the one that the aliases above use, so the container's calls land in their
    // records.
    answerUnder(container.object(), "PinnedEPS");
    const Pins<GetType, PlayArtwork, GetInjectionType, GetResourceServer, GetOPI, GetFontStream, Inject, Examine,
               PlayEPS>
        pins;
    // Wraps an existing container instead of making one from a client, so its pointer is known and
    // can be looked for as the first argument.
    const CTORLEPSClient eps(container.object());
    const VUSKContainerBaseGeneric first = newHandle(), second = newHandle();
    // The answers do not matter here; the casts drop them on purpose.
    static_cast<void>(eps.GetFontPSStream(11));
    eps.InjectEPSContent(first, second);
    static_cast<void>(eps.PlayArtwork(1, 2, 3));
    static_cast<void>(eps.GetType());

    // An assertion and not an expectation, because the reads of argument 0 to 2 below need a
    // recorded call.
    ASSERT_EQ(GetFontStream::count(), 1u);
    EXPECT_EQ(GetFontStream::argument<0>(), container.object());
    EXPECT_EQ(GetFontStream::argument<1>(), 11u);
    // The address of the answer place is chosen inside the wrapper, so the test can ask no more
    // than that there is one.
    EXPECT_NE(GetFontStream::argument<2>(), nullptr);
    // These methods have no answer place, so the whole argument list is known and compared in one
    // piece.
    EXPECT_THAT(Inject::calls, ElementsAre(std::tuple(container.object(), first.object(), second.object())));
    EXPECT_THAT(PlayArtwork::calls, ElementsAre(std::tuple(container.object(), 1u, 2u, 3u)));
    ASSERT_EQ(GetType::count(), 1u);
    EXPECT_NE(GetType::argument<1>(), nullptr);
}

struct RecordingResources : ClientTORLPrintPSResInfoClient {
    // Writes one line such as "Ink 17 18 19" and answers with the number of lines so far. The
    // first call after the fixture's clearing gives 1 and the ninth gives 9, so a result also
    // tells which call it came from.
    TORLPSResult note(const char* name, std::initializer_list<u64> words) {
        std::string line = name;
        for (const u64 word : words) line += " " + std::to_string(word);
        gSlots.push_back(line);
        return static_cast<TORLPSResult>(gSlots.size());
    }
    TORLPSResult FontNeeded(u64 a, u64 b, u64 c, u64 d) override { return note("FontNeeded", {a, b, c, d}); }
    TORLPSResult FontSupplied(u64 a, u64 b, u64 c, u64 d) override { return note("FontSupplied", {a, b, c, d}); }
    TORLPSResult ProcNeeded(u64 a, u64 b, u64 c, u64 d) override { return note("ProcNeeded", {a, b, c, d}); }
    TORLPSResult ProcSupplied(u64 a, u64 b, u64 c, u64 d) override { return note("ProcSupplied", {a, b, c, d}); }
    TORLPSResult Ink(u64 a, u64 b, u64 c) override { return note("Ink", {a, b, c}); }
    TORLPSResult NInk(u64 a, u64 b, u64 c) override { return note("NInk", {a, b, c}); }
    TORLPSResult RGBColor(u64 a, u64 b, u64 c) override { return note("RGBColor", {a, b, c}); }
    TORLPSResult CMYKCustomColor(u64 a, u64 b, u64 c) override { return note("CMYKCustomColor", {a, b, c}); }
    TORLPSResult CMYKProcessColor(u64 a, u64 b, u64 c) override { return note("CMYKProcessColor", {a, b, c}); }
    // Neighbouring colours get different values, so two places next to each other cannot be
    // swapped unnoticed.
    void ProcessColorsUsed(bool& cyan, bool& magenta, bool& yellow, bool& black) override {
        gSlots.push_back("ProcessColorsUsed");
        std::tie(cyan, magenta, yellow, black) = std::tuple(true, false, true, false);
    }
};

using Four = std::uint8_t (*)(void*, u64, u64, u64, u64);
using Three = std::uint8_t (*)(void*, u64, u64, u64);
using ColorsUsed = void (*)(void*, std::uint8_t*, std::uint8_t*, std::uint8_t*, std::uint8_t*);
using NewResourceInfo =
    Pinned<"TORLNewPrintPSResInfoInterface", "NewPrintPSResInfoClient", "TORLNewPrintPSResInfoClientProc",
           Object(void* client, Four, Four, Four, Four, Three, Three, Three, Three, Three, ColorsUsed,
                  void (*release)(void*))>;

TEST_F(PrintCalls, EachResourceCallbackReachesTheOperationOfItsPlace) {
    const Pins<NewResourceInfo> pins;
    // Takes the place of the library and hands out a plain object, so the client is released by
    // the test's own call at the end.
    NewResourceInfo::before = [](void*, auto... /*callbacks*/) -> VUSKContainer {
        return vusk::make<FakeObject>().disown();
    };
    auto* client = new RecordingResources;
    const CTORLPrintPSResInfoClient info{std::unique_ptr<ClientTORLPrintPSResInfoClient>(client)};
    ASSERT_EQ(NewResourceInfo::count(), 1u);
    // Nine of these callbacks share just two signatures, so the compiler would not notice two of
    // one kind in the wrong order; the names recorded by the client do.
    const auto [passed, fontNeeded, fontSupplied, procNeeded, procSupplied, ink, nInk, rgb, cmykCustom, cmykProcess,
                colorsUsed, release] = NewResourceInfo::calls.at(0);
    EXPECT_EQ(passed, client);

    // The words count up from 1 to 31 through the nine calls, so no word occurs twice. The result
    // 1 is the length of the record after the first call.
    EXPECT_EQ(fontNeeded(client, 1, 2, 3, 4), 1);
    fontSupplied(client, 5, 6, 7, 8);
    procNeeded(client, 9, 10, 11, 12);
    procSupplied(client, 13, 14, 15, 16);
    ink(client, 17, 18, 19);
    nInk(client, 20, 21, 22);
    rgb(client, 23, 24, 25);
    cmykCustom(client, 26, 27, 28);
    // The ninth line in the record gives 9, which shows that the earlier eight calls arrived once
    // each and that the result is passed back.
    EXPECT_EQ(cmykProcess(client, 29, 30, 31), 9);
    // Starts at 7, neither 0 nor 1, so the zeros below prove that a false is written out as well.
    std::uint8_t used[4] = {7, 7, 7, 7};
    colorsUsed(client, &used[0], &used[1], &used[2], &used[3]);
    EXPECT_THAT(used, ElementsAre(1, 0, 1, 0));
    EXPECT_THAT(gSlots, ElementsAre("FontNeeded 1 2 3 4", "FontSupplied 5 6 7 8", "ProcNeeded 9 10 11 12",
                                    "ProcSupplied 13 14 15 16", "Ink 17 18 19", "NInk 20 21 22", "RGBColor 23 24 25",
                                    "CMYKCustomColor 26 27 28", "CMYKProcessColor 29 30 31", "ProcessColorsUsed"));
    // Gives the client back, since the pinned function took it without keeping an owner.
    release(client);
}

}  // namespace
}  // namespace vorn::test
