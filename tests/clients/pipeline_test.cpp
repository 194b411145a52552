/*
 * Checks the C++ wrappers of the pipeline library against fake method tables filled with spies.
 * For a client segment, the fake factory copies the two callback blocks into an ExternalSegment;
 * the tests then call those callbacks as the library would and compare the calls that takeCalls
 * returns with the arguments that went in. Further tests follow the client's life through
 * successful and failed creation, the manager made for a port that has none, and the ownership of
 * an error handler's client. The tables have to be put in place with fake before the wrapper under
 * test is used.
 */
#include <gmock/gmock.h>

#include "clients/pipeline/client_segment.h"
#include "clients/pipeline/error_handler.h"
#include "clients/pipeline/utilities.h"
#include "interfaces/wx/callbacks.h"
#include "tests/support/fake_library.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;

using Port = _t_TORLPortInterface;
using Line = _t_WXLineSegmentInterface;
using Color = _t_WXColorConvSegmentInterface;

// The operations whose callback has just the arguments of the port's method.
// clang-format off
#define PLAIN_OPERATIONS(X) \
    X(NewPath) X(MoveTo) X(RMoveTo) X(LineTo) X(CurveTo) \
    X(CurveToV) X(ClosePath) X(Rect) X(Clip) X(EOClip) \
    X(ClipPath) X(StartTransparencyGroup) X(EndTransparencyGroup) X(SetAlpha) X(RemoveAlphaServer) \
    X(SetOverPrint) X(SetBlendingMode) X(SetFlat) X(SetSmoothness) X(GSave) \
    X(GRestore) X(Translate) X(Scale) X(Concat) X(Rotate) \
    X(SetLineWidth) X(SetLineDash) X(SetLineCap) X(SetLineJoin) X(SetMiterLimit) \
    X(SetStrokeAdjust) X(Fill) X(EOFill) X(FillPath) X(Stroke) \
    X(StrokePath) X(Image) X(Show) X(TextClip) X(ShadingFill) \
    X(BeginGroup) X(EndGroup) X(ShowNoList) X(TextClipNoList) X(SetColorConvertOptions) \
    X(SetOverPrintMode) X(SetRenderIntent)
// clang-format on

const vusk::Class& basicClass() {
    // Built on first use and then kept, so the basic and the external segments of these tests
    // share one class and one set of tables.
    static const vusk::Class objectClass = [] {
// The macro brings its own comma, so the list can follow the two pointers written out before it.
// SetColorServer and SetAlphaServer stand outside the list because the port's methods take one
// argument more than the callbacks do: the trailing 1 in the expected calls below.
#define SPY(name) , &Port::name
        Port port = spiesOn<Port, &Port::SetColorServer, &Port::SetAlphaServer PLAIN_OPERATIONS(SPY)>();
#undef SPY
        Line line = spiesOn<Line, &Line::SetNextSegment>();
        // Writes 7 and not 1, so a test can tell a word that was turned into a bool from one that
        // was merely copied.
        line.GetOverPrint = [](VUSKContainer, std::uint32_t* overPrint) { *overPrint = 7; };
        // The new object leaves here without a handle that holds it, so whoever receives it has to
        // dispose of it.
        line.GetColorServer = [](VUSKContainer, VUSKContainer* paint) { *paint = vusk::make<FakeObject>().disown(); };
        Color color = spiesOn<Color, &Color::ConvertPaint, &Color::ConvertColors>();
        // Hands back the very paint it was given and adds no reference, which lets a test compare
        // both the pointer and the count.
        color.WillConvert = [](VUSKContainer, VUSKContainer* target, VUSKContainer paint, std::uint32_t,
                               std::uint32_t* converts) {
            *target = paint;
            if (converts) *converts = 7;
            return VUSKErrorRef();
        };
        return vusk::Class("FakeBasicSegment", port, line, color);
    }();
    return objectClass;
}

// What the library keeps of a call that makes an external segment.
struct ExternalSegment : vusk::Object {
    // Both blocks are copied by value, so the callbacks can still be called after the factory call
    // has returned.
    ExternalSegment(void* client, VUSKContainer basic, const WXLineSegmentCallbacks* line,
                    const WXColorConvSegmentCallbacks* color)
        : Object(basicClass()), client(client), basic(basic), line(*line), color(*color) {}
    // The segment owns the client: when the segment goes, the release callback disposes of the
    // client, once.
    ~ExternalSegment() override { color.Release(client); }

    void* client;
    // Kept to compare with the first argument of recorded calls; no reference is taken here.
    VUSKContainer basic;
    WXLineSegmentCallbacks line;
    WXColorConvSegmentCallbacks color;
};

// Counts its own deletions in an int that belongs to the fixture and must outlive the client. The
// 1 and 0 given to the base are the words that the fake factory expects as first and second.
struct CountedClient : ClientWXColorConvSegment {
    explicit CountedClient(int& deletions) : ClientWXColorConvSegment({}, 1, 0), deletions(deletions) {}
    ~CountedClient() override { ++deletions; }

    int& deletions;
};

class ClientSegment : public FakeLibraryTest {
protected:
    ClientSegment() {
        _t_NewWXLineSegmentInterface factory;
        factory.NewBasicWXColorConvSegment = [] { return newObject(basicClass()); };
        factory.NewExternalWXColorConvSegment =
            [](void* client, VUSKContainer basic, VUSKContainer, std::uint32_t first, std::uint32_t second,
               const WXLineSegmentCallbacks* line, const WXColorConvSegmentCallbacks* color) {
                // The sizes follow from the layout of the blocks, eight bytes before the entries
                // and eight for each entry: 8 + 59 * 8 = 480 and 8 + 11 * 8 = 96.
                EXPECT_EQ(std::tuple(first, second, line->size, color->size), std::tuple(1u, 0u, 480u, 96u));
                return newObject<ExternalSegment>(client, basic, line, color);
            };
        fake(factory);
        fake<_t_TORLPaintInterface>();
        fake<_t_TORLColorSpaceInterface>();
    }

    CWXLineSegment makeSegment() { return MakeExternalWXColorConvSegment(std::make_unique<CountedClient>(fDeletions)); }

    // An argument that differs from its neighbours.
    template <class Type>
    Type sample(std::size_t position) const {
        if constexpr (std::is_same_v<Type, VUSKContainer>) {
            return fObject.object();
        } else if constexpr (std::is_pointer_v<Type>) {
            // A made-up address that is compared and must not be dereferenced: position 1 gives
            // 0x1010, position 2 gives 0x1020.
            return reinterpret_cast<Type>(0x1000 + 16 * position);
        } else if constexpr (std::is_same_v<Type, std::uint32_t>) {
            // Stays within 0 and 1, because a callback may turn the word into a bool and a larger
            // value would not come through unchanged. Position 3 gives 0, so the two flags of
            // StartTransparencyGroup, at positions 2 and 3, differ and a swap would show.
            return position != 3;
        } else {
            return static_cast<Type>(position + 2);
        }
    }

    // The parameter types are deduced from the callback, and sample depends on just type and
    // position, so the second expansion rebuilds the same arguments for the expected call.
    // ElementsAre wants exactly one call, so the record must be empty when this is entered.
    template <class... Parameters>
    void expectPassedOn(const ExternalSegment& segment, const char* name, VUSKErrorRef (*entry)(void*, Parameters...)) {
        [&]<std::size_t... Position>(std::index_sequence<Position...>) {
            EXPECT_EQ(entry(segment.client, sample<Parameters>(Position)...), nullptr);
            EXPECT_THAT(takeCalls(), ElementsAre(Call(name, segment.basic, sample<Parameters>(Position)...)));
        }
        (std::index_sequence_for<Parameters...>());
    }

    int fDeletions = 0;
    const VUSKContainerBaseGeneric fObject = newHandle();
};

TEST_F(ClientSegment, EveryOperationReachesTheBasicSegmentUnchanged) {
    const CWXLineSegment handle = makeSegment();
    const auto& segment = *vusk::cast<ExternalSegment>(handle.object());

    // Drawing is not lost for want of a table that the segment has no need of.
    for (const char* missing : {"", "TORLPathXorProc", "TORLImageIsLost"}) {
        vusk::controls().hideProc(missing);
// One word picks the callback and, through #name, spells the method that the basic segment must
// have recorded.
#define CHECK(name) expectPassedOn(segment, #name, segment.line.name);
        PLAIN_OPERATIONS(CHECK)
#undef CHECK
    }

    const TORLMatrix placement;
    segment.line.SetColorServer(segment.client, fObject.object(), &placement);
    segment.line.SetAlphaServer(segment.client, fObject.object(), nullptr);
    // The 7 must arrive as 1: the word passes through a bool on its way.
    segment.line.SetOverPrint(segment.client, 7);
    segment.line.SetNextSegment(segment.client, handle.object());
    // Starts out non-null so that the null expected below proves that the callback wrote to it.
    // The count of 1 at the end then shows that the overwritten object was not released and that
    // the other calls kept no reference either.
    VUSKContainer converted = fObject.object();
    segment.color.ConvertPaint(segment.client, &converted, fObject.object(), 0, 7, 9);
    segment.color.ConvertColors(segment.client, fObject.object(), nullptr, 1, 2, 3, 4, 5, 6);
    EXPECT_THAT(takeCalls(),
                ElementsAre(Call("SetColorServer", segment.basic, fObject, &placement, 1),
                            Call("SetAlphaServer", segment.basic, fObject, nullptr, 1),
                            Call("SetOverPrint", segment.basic, 1), Call("SetNextSegment", segment.basic, handle),
                            Call("ConvertPaint", segment.basic, kGiven, fObject, 0, 1, 9),
                            Call("ConvertColors", segment.basic, fObject, nullptr, 1, 2, 3, 4, 5, 6)));
    EXPECT_EQ(converted, nullptr);
    EXPECT_EQ(fObject.object()->references, 1u);
}

TEST_F(ClientSegment, AnswersAreAliveAndCarryNoReference) {
    const CWXLineSegment handle = makeSegment();
    const auto& segment = *vusk::cast<ExternalSegment>(handle.object());

    const long objectsBefore = vusk::controls().liveCounts().objects;
    VUSKContainer paint = nullptr;
    segment.line.GetColorServer(segment.client, &paint);
    ASSERT_EQ(vusk::controls().liveCounts().objects, objectsBefore + 1);
    // The callback hands the object over with a count of 0, so nothing would free it later and the
    // test deletes it itself.
    EXPECT_EQ(paint->references, 0u);
    DeleteUnownedContainer(paint);

    VUSKContainer target = nullptr;
    std::uint32_t answer = 0;
    // Without a place for the second answer the call must still work; the next call supplies one
    // and sees the fake's 7 come out as 1.
    segment.color.WillConvert(segment.client, &target, fObject.object(), 0, nullptr);
    segment.color.WillConvert(segment.client, &target, fObject.object(), 0, &answer);
    EXPECT_EQ(target, fObject.object());
    // The one reference is fObject's own: two answers with the same object have added none.
    EXPECT_EQ(target->references, 1u);
    EXPECT_EQ(answer, 1u);

    answer = 0;
    EXPECT_EQ(segment.line.GetOverPrint(segment.client, &answer), 1u);
    EXPECT_EQ(answer, 1u);
    EXPECT_EQ(segment.line.Clone(segment.client), nullptr);
}

TEST_F(ClientSegment, IsDeletedExactlyOnceWhateverIsMissing) {
    // The bool says whether a segment is still made when the procedure of that name is hidden.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"WXLineSegmentGetAlphaServer", true},
        {"NewExternalWXColorConvSegmentProcV4", false},
        {"WXColorConvSegmentConvertComposite", false},
        {"TORLPortTextNoListClipProc", false},
    };
    for (const auto& [missing, isMade] : cases) {
        SCOPED_TRACE(missing);
        vusk::controls().hideProc(missing);
        fDeletions = 0;
        CWXLineSegment segment = makeSegment();
        EXPECT_EQ(bool(segment), isMade);
        // If no segment came out, the client must already be gone when makeSegment returns;
        // otherwise it lives until the handle is reset.
        EXPECT_EQ(fDeletions, isMade ? 0 : 1);
        if (segment) {
            const auto& external = *vusk::cast<ExternalSegment>(segment.object());
            std::uint32_t overPrint = 0;
            // The callback returns 1 when the handle has its methods and 0 when it lacks them,
            // even though the segment exists.
            EXPECT_EQ(external.line.GetOverPrint(external.client, &overPrint), segment.hasMethods());
        }
        segment.reset();
        // In the failed cases the reset handle was empty, so the count must still be 1 and not 2.
        EXPECT_EQ(fDeletions, 1);
    }
}

using PipelineUtilities = FakeLibraryTest;

TEST_F(PipelineUtilities, APortWithoutAManagerGetsANewOne) {
    // Static so that the lambda below, which becomes a plain function pointer and cannot capture,
    // can read it.
    static VUSKContainer installed;
    _t_WXLineMgrInterface managers;
    managers.NewMgr = [] { return newObject(); };
    fake(managers);
    using Utils = _t_WXLineUtilsInterface;
    Utils utils = spiesOn<Utils, &Utils::CreateImageDownsampleSegment>();
    utils.GetPipelineMgr = [](VUSKContainer) { return installed; };
    fake(utils);

    // Clears what an earlier run in the same process may have left, so that the first query finds
    // no manager.
    installed = nullptr;
    const CWXLineMgr made = CWXLineUtils::GetPipelineMgr(newHandle());
    ASSERT_TRUE(made);
    installed = made.object();
    EXPECT_EQ(CWXLineUtils::GetPipelineMgr(newHandle()).object(), installed);
    // Just the handle made holds the manager: the temporary of the second query has given its
    // reference back, and installed is a bare pointer.
    EXPECT_EQ(installed->references, 1u);

    const ImageDownsampleSettings settings;
    CWXLineUtils::CreateImageDownsampleSegment(settings);
    EXPECT_THAT(takeCalls(), ElementsAre(Call("CreateImageDownsampleSegment", kGiven, &settings, 60)));
}

TEST_F(PipelineUtilities, AnErrorHandlerCallsItsClientAndOwnsIt) {
    struct Handler : vusk::Object {
        Handler(void* client, WXErrorReleaseCallback release, WXErrorCallback error)
            : client(client, release), error(error) {}
        // The release callback is the deleter, so destroying the handler releases the client.
        std::unique_ptr<void, WXErrorReleaseCallback> client;
        WXErrorCallback error;
    };
    struct Client : ClientWXLineErrorHandler {
        void Error(const CVUSKStringAtom& message, bool flag) override { gCalls.emplace_back(message.view(), flag); }
    };
    _t_WXLineErrorHandlerInterface table;
    table.NewWXLineErrorHandler = [](void* client, WXErrorReleaseCallback release, WXErrorCallback error) {
        return newObject<Handler>(client, release, error);
    };
    table.Error = [](VUSKContainer object, VUSKAtom message, std::uint32_t flag, std::uint64_t) {
        const Handler& handler = *vusk::cast<Handler>(object);
        // A true flag arrives here as 1 and goes on as 7; the client must still see true.
        handler.error(handler.client.get(), message, flag * 7);
    };
    fake(table);

    // The temporary handle lasts until the end of the statement, so creation, report and release
    // all happen here.
    CWXLineErrorHandler(std::make_unique<Client>()).Error("heard", true);
    vusk::controls().hideProc("WXLineErrorHandlerErrorProc");
    // With the error procedure hidden the message is dropped quietly, so just the first one is in
    // the record.
    CWXLineErrorHandler(std::make_unique<Client>()).Error("unheard", true);
    EXPECT_THAT(takeCalls(), ElementsAre(Call("heard", true)));
}

}  // namespace
}  // namespace vorn::test
