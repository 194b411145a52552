/*
 * Runs the EPS client and the resource-info client against fakes that play the library's part.
 * During construction exerciseArtwork calls the client's callbacks with good and bad arguments,
 * then returns an object that owns the client. For resources, the wrapper's methods go through
 * relays to the stored callbacks and so back to the client, which makes a full round trip. Between
 * these, a container whose methods fail shows which answers the wrapper gives when it has nothing
 * valid to report.
 */
#include <gmock/gmock.h>

#include "clients/print/eps.h"
#include "tests/clients/library_objects.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using vusk::takeError;
using Word = std::uint64_t;

using PrintClients = FakeLibraryTest;

struct Artwork : ClientTORLEPSClient {
    // The 7 is the type that exerciseArtwork expects from getType.
    Artwork() : ClientTORLEPSClient(7) {}

    // Succeeds only if the callback wrapped the port it was given into a handle that is not empty.
    bool PlayEPS(CTORLPort port) override { return bool(port); }
    bool ExamineArtwork() override { return true; }
    std::uint32_t GetInjectionType() override { return 5; }
    CTORLPrintPSResInfoClient GetEPSResourceServer() override { return {}; }
    // A fresh object that the client does not hold, so the callback has to keep it alive beyond
    // the handle that is returned here.
    CTORLOPI GetOPI() override { return newHandle<CTORLOPI>(); }
    CVUSKSimpleStream GetFontPSStream(Word) override { return CVUSKSimpleStream(CreateMemoryStream().object()); }
    void InjectEPSContent(const CVUSKSimpleStream& stream, Word word) override {
        gCalls.emplace_back("Inject", bool(stream), word);
    }
    bool PlayEPS(CTORLGStatePort) override { return false; }
};

// Has the shape of the table's NewEPSClient entry, so it runs inside the constructor of
// CTORLEPSClient, before the test has a handle.
VUSKContainer exerciseArtwork(void* client, TORLNumberCallback getType, TORLPlayEPSCallback playToPort,
                              TORLNumberCallback getInjectionType, TORLObjectCallback getServer,
                              TORLObjectCallback getOPI, TORLFontStreamCallback getFontStream,
                              TORLInjectEPSCallback inject, TORLPlayEPSCallback playToGStatePort,
                              TORLNumberCallback examine, TORLReleaseCallback release) {
    // Three callbacks share one shape and one set of checks. The first tuple is spelled out to fix
    // the element type; the braced rows then convert to it.
    for (const auto& [callback, expected, text] : {std::tuple(getType, 7u, "client getType bad params"),
                                                   {getInjectionType, 5u, "client GetInjectionType bad params"},
                                                   {examine, 1u, "client ExamineArtwork bad params"}}) {
        std::uint32_t number = 0;
        // A null error means success, hence the negation.
        EXPECT_TRUE(!callback(client, &number) && number == expected) << text;
        EXPECT_EQ(takeError(callback(client, nullptr)), text);
        // A null client gives the same error as a null place.
        EXPECT_EQ(takeError(callback(nullptr, &number)), text);
    }

    // The client keeps neither of these.
    VUSKContainer answer = nullptr;
    EXPECT_FALSE(getOPI(client, &answer));
    expectHandedOver(answer);
    EXPECT_FALSE(getFontStream(client, 1, &answer));
    expectHandedOver(answer);
    // An empty server is a valid answer: no error, and null in the place.
    EXPECT_FALSE(getServer(client, &answer) || answer);
    EXPECT_EQ(takeError(getFontStream(client, 0, &answer)), "client GetFontPSStream bad params");

    EXPECT_FALSE(inject(client, CreateMemoryStream().object(), 3));
    EXPECT_EQ(takeError(inject(client, nullptr, 3)), "client InjectEPSContent bad params");

    const auto port = newHandle(anyPortClass());
    EXPECT_FALSE(playToPort(client, port.object()));
    EXPECT_EQ(takeError(playToPort(nullptr, port.object())), "client playEPS failed");
    // This overload answers false, so a good client and a good port still end in the error.
    EXPECT_EQ(takeError(playToGStatePort(client, port.object())), "client playEPS failed");

    static const vusk::Class containers("EPSContainer", _t_TORLEPSContainerInterface());
    // The returned object takes over the client and gets the release callback to dispose of it.
    return newClientOwner(containers, client, release);
}

TEST_F(PrintClients, EPSArtworkIsCalledBackAndOwnedByTheLibrary) {
    _t_TORLNewEPSClientInterface table;
    table.NewEPSClient = exerciseArtwork;
    fake(table);
    fake(memoryStreams());

    CTORLEPSClient eps(std::make_unique<Artwork>());
    EXPECT_TRUE(eps.hasMethods());
    // One call and not two: the inject with the null stream stopped before the client.
    EXPECT_THAT(takeCalls(), ElementsAre(Call("Inject", true, 3)));
    const auto withClient = liveBlocks();
    CTORLEPSClient::ReleaseObject(0, eps);
    EXPECT_FALSE(eps);
    // Releasing empties the handle and leaves one block fewer. The same figure after the failed
    // construction below shows that the unused client was not left behind.
    EXPECT_EQ(liveBlocks(), withClient - 1);

    vusk::controls().hideProc(table.NewEPSClient.proc);
    EXPECT_FALSE(CTORLEPSClient(std::make_unique<Artwork>()));
    EXPECT_EQ(liveBlocks(), withClient - 1);
}

TEST_F(PrintClients, WhatAFailedEPSMethodWroteIsNotUsed) {
    // The comma writes the 9 before the error is returned, so a wrapper that ignored the error
    // would answer 9.
    constexpr auto writeAndFail = [](VUSKContainer, std::uint32_t* out) { return *out = 9, vusk::newError("failed"); };
    _t_TORLEPSContainerInterface methods;
    methods.GetType = writeAndFail;
    methods.GetInjectionType = writeAndFail;
    methods.ExamineArtwork = writeAndFail;
    // Writes the container itself as the answer; it must be ignored just as the 9 is.
    methods.GetOPI = [](VUSKContainer eps, VUSKContainer* out) { return *out = eps, vusk::newError("failed"); };
    static const vusk::Class failing("FailingEPS", methods);

    // Failing methods, an object made without that class, and an empty handle must all lead to the
    // same fallback answers.
    for (const auto& eps : {newHandle<CTORLEPSClient>(failing), newHandle<CTORLEPSClient>(), CTORLEPSClient()}) {
        EXPECT_EQ(eps.GetType(), 0u);
        // The fallback here is 2, unlike the 0 for the type above.
        EXPECT_EQ(eps.GetInjectionType(), 2u);
        EXPECT_FALSE(eps.ExamineArtwork() || eps.GetOPI() || eps.PlayArtwork(0, 0, 0));
        // The server is empty in all three cases, and an empty client answers 8.
        EXPECT_EQ(eps.GetEPSResourceServer().FontNeeded(0, 0, 0, 0), 8);
    }
}

// Answers with the operation's number and the last word.
struct Resources : ClientTORLPrintPSResInfoClient {
    TORLPSResult FontNeeded(Word, Word, Word, Word last) override { return 10 + last; }
    TORLPSResult FontSupplied(Word, Word, Word, Word last) override { return 20 + last; }
    TORLPSResult ProcNeeded(Word, Word, Word, Word last) override { return 30 + last; }
    TORLPSResult ProcSupplied(Word, Word, Word, Word last) override { return 40 + last; }
    TORLPSResult Ink(Word, Word, Word last) override { return 50 + last; }
    TORLPSResult NInk(Word, Word, Word last) override { return 60 + last; }
    TORLPSResult RGBColor(Word, Word, Word last) override { return 70 + last; }
    TORLPSResult CMYKCustomColor(Word, Word, Word last) override { return 80 + last; }
    TORLPSResult CMYKProcessColor(Word, Word, Word last) override { return 90 + last; }
    // Leaves the first and third flags alone, so the test can see which value they had when the
    // client was called.
    void ProcessColorsUsed(bool&, bool& magenta, bool&, bool& black) override { magenta = black = true; }
};

// The library's side: each method calls the callback that stood in its place.
using ResourceCallbacks =
    std::tuple<TORLPSResourceCallback, TORLPSResourceCallback, TORLPSResourceCallback, TORLPSResourceCallback,
               TORLPSColorCallback, TORLPSColorCallback, TORLPSColorCallback, TORLPSColorCallback, TORLPSColorCallback,
               TORLProcessColorsCallback, TORLReleaseCallback>;
// Filled when the client is made and read by the relays, which as plain function pointers have
// nowhere else to keep it.
ResourceCallbacks gCallbacks;
void* gClient;

// Index picks the callback at compile time. The container argument is dropped and gClient takes
// its place; the other arguments and the result pass through.
template <std::size_t Index>
constexpr auto kRelay =
    [](VUSKContainer, auto... arguments) { return std::get<Index>(gCallbacks)(gClient, arguments...); };

TEST_F(PrintClients, EachResourceReportReachesItsOperation) {
    _t_TORLPrintPSResInfoInterface methods;
    methods.FontNeeded = kRelay<0>;
    methods.FontSupplied = kRelay<1>;
    methods.ProcNeeded = kRelay<2>;
    methods.ProcSupplied = kRelay<3>;
    methods.Ink = kRelay<4>;
    methods.NInk = kRelay<5>;
    methods.RGBColor = kRelay<6>;
    methods.CMYKCustomColor = kRelay<7>;
    methods.CMYKProcessColor = kRelay<8>;
    methods.ProcessColorsUsed = kRelay<9>;
    static const vusk::Class relays("ResourceRelay", methods);
    _t_TORLNewPrintPSResInfoInterface table;
    table.NewPrintPSResInfoClient = [](void* client, auto... callbacks) {
        gCallbacks = ResourceCallbacks(callbacks...);
        gClient = client;
        // The lookup by type works because the release callback's type occurs once in the tuple.
        return newClientOwner(relays, client, std::get<TORLReleaseCallback>(gCallbacks));
    };
    fake(table);

    const CTORLPrintPSResInfoClient info(std::make_unique<Resources>());
    // The tens tell the operation and the units the last word: ProcNeeded with last word 4 gives
    // 30 + 4 = 34, Ink with last word 3 gives 50 + 3 = 53.
    EXPECT_THAT((std::array{info.FontNeeded(1, 2, 3, 4), info.FontSupplied(1, 2, 3, 4), info.ProcNeeded(1, 2, 3, 4),
                            info.ProcSupplied(1, 2, 3, 4), info.Ink(1, 2, 3), info.NInk(1, 2, 3),
                            info.RGBColor(1, 2, 3), info.CMYKCustomColor(1, 2, 3), info.CMYKProcessColor(1, 2, 3)}),
                ElementsAre(14, 24, 34, 44, 53, 63, 73, 83, 93));

    bool used[] = {true, false, true, false};
    // An empty client leaves the caller's flags as they were.
    CTORLPrintPSResInfoClient().ProcessColorsUsed(used[0], used[1], used[2], used[3]);
    EXPECT_THAT(used, ElementsAre(true, false, true, false));
    info.ProcessColorsUsed(used[0], used[1], used[2], used[3]);
    // The first and third flags went in as true and come out false although the client did not
    // touch them: it starts from false and not from the caller's values.
    EXPECT_THAT(used, ElementsAre(false, true, false, true));

    // The owner was given the client itself, so clearing this pointer does not affect the release.
    // The callback must answer 8 for a null client instead of calling through it.
    gClient = nullptr;
    EXPECT_EQ(info.Ink(1, 2, 3), 8);
}

}  // namespace
}  // namespace vorn::test
