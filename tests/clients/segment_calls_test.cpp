// What the pipeline library can do with the callback blocks of a client segment: each entry is taken from the bytes of
// the block by the number that the library documents, called with the library's arguments in the library's C form, and
// must reach the client's operation of that name with the arguments that the library documents for it.
#include <gmock/gmock.h>

#include <array>
#include <cstring>
#include <sstream>

#include "clients/pipeline/client_segment.h"
#include "clients/pipeline/error_handler.h"
#include "clients/pipeline/utilities.h"
#include "tests/binding/pinned.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;

using Entry = void (*)();

// The two blocks as the library received them: a 32-bit size, four bytes, then the entries, eight bytes each.
struct Blocks {
    // Kept apart from the entries, since each block opens with its size and the entries begin at
    // byte 8.
    std::uint32_t lineSize = 0, colorSize = 0;
    // 59 entries of eight bytes after the first eight bytes make 480, the size that the line block
    // states.
    std::array<Entry, 59> line{};
    // By the same sum, 8 + 11 * 8 = 96 for the colour block.
    std::array<Entry, 11> color{};
};
// Holds the blocks of the segment made last. The fixture makes one before each test body, so a
// test reads its own.
Blocks gBlocks;
void* gClient = nullptr;

using NewExternal =
    Pinned<"NewWXLineSegmentInterface", "NewExternalWXColorConvSegment", "NewExternalWXColorConvSegmentProcV4",
           VUSKContainer(void* client, VUSKContainer basic, VUSKContainer options, std::uint32_t first,
                         std::uint32_t second, const void* line, const void* color)>;

// Copies raw bytes and does not go through the callback structs, so the tests depend on where an
// entry lies and not on the name of a member. It copies a fixed number of bytes, so the blocks
// must be at least that long; the first test checks their stated sizes.
void copyBlocks(void* client, VUSKContainer, VUSKContainer, std::uint32_t, std::uint32_t, const void* line,
                const void* color) {
    gClient = client;
    std::memcpy(&gBlocks.lineSize, line, 4);
    // Skips the size and the four bytes after it. Entry 13, for example, is then read from byte 8
    // + 13 * 8 = 112 of the block.
    std::memcpy(gBlocks.line.data(), static_cast<const std::byte*>(line) + 8, sizeof gBlocks.line);
    std::memcpy(&gBlocks.colorSize, color, 4);
    std::memcpy(gBlocks.color.data(), static_cast<const std::byte*>(color) + 8, sizeof gBlocks.color);
}

// Entry n of a block, in the C form that the library calls.
template <class Function>
Function lineEntry(std::size_t n) {
    // The cast is unchecked: the caller has to name the exact signature of the entry, or the call
    // is undefined. A number above 58 makes at throw.
    return reinterpret_cast<Function>(gBlocks.line.at(n));
}
template <class Function>
Function colorEntry(std::size_t n) {
    // As for the line block, but the last entry here is 10.
    return reinterpret_cast<Function>(gBlocks.color.at(n));
}

// One line for each operation that reached a client, in order; the fixture empties it before each
// test.
std::vector<std::string> gSlots;

// Notes which operation was called, with its arguments; objects by the names that the test gave them.
std::map<const void*, std::string> gNames;
// Builds a line such as "Rect 1 2 3 4". Objects appear by their name in gNames, as "null", or as
// "?" if the test gave them no name, so an unexpected object fails the comparison with readable
// text.
template <class... Arguments>
void note(const char* operation, const Arguments&... arguments) {
    std::ostringstream line;
    line << operation;
    // Operations without arguments, such as Fill, expand the fold below to nothing and leave this
    // lambda unused, hence the attribute.
    [[maybe_unused]] const auto put = [&](const auto& argument) {
        using Type = std::remove_cvref_t<decltype(argument)>;
        // The order of the branches matters: pointers and handles are looked up by address, and
        // bools are caught before the last branch would print them as 1 or 0.
        if constexpr (std::is_pointer_v<Type>) {
            const auto name = gNames.find(argument);
            line << ' ' << (argument == nullptr ? "null" : name == gNames.end() ? "?" : name->second);
        } else if constexpr (requires { argument.object(); }) {
            // Looks up the object behind the handle, so a handle and a bare pointer to the same
            // object give the same name.
            const auto name = gNames.find(argument.object());
            line << ' ' << (!argument.object() ? "null" : name == gNames.end() ? "?" : name->second);
        } else if constexpr (std::is_same_v<Type, bool>) {
            line << ' ' << (argument ? "true" : "false");
        } else {
            // The unary plus promotes small integers, so a byte would be printed as a number and
            // not as a character.
            line << ' ' << +argument;
        }
    };
    (put(arguments), ...);
    gSlots.push_back(line.str());
}

// Objects of a class that answers the port and segment methods.
std::vector<CWXLineSegment> gSegments;

// Notes each operation it overrides, with the arguments in the types that the C++ side sees. Words
// that became bools therefore read "true" or "false" in the record, which is how the tests check
// the conversion.
struct RecordingSegment : ClientWXColorConvSegment {
    RecordingSegment() : ClientWXColorConvSegment({}, 1, 0) {}

    void SetNextSegment(CWXLineSegment next) override { note("SetNextSegment", next); }
    // Answers true for method 7 alone, the number that the test asks about.
    bool OverridesMethod(std::uint32_t method) override { return note("OverridesMethod", method), method == 7; }
    CWXLineSegment GetNextSegmentForMethod(std::uint32_t method) override {
        note("GetNextSegmentForMethod", method);
        // The list keeps its own reference, so the object outlives the temporary handle that is
        // returned here. The list must not be empty when this is called.
        return gSegments.at(0);
    }
    void Initialize(CWXLineSegment segment, CWXLineSegmentList list, CWXLineMgr manager, CTORLPort port) override {
        note("Initialize", segment, list, manager, port);
    }

    // An empty error means success, here and in the other operations that return one.
    CVUSKError CurveTo(float a, float b, float c, float d, float e, float f) override {
        note("CurveTo", a, b, c, d, e, f);
        return {};
    }
    CVUSKError Rect(float x0, float y0, float x1, float y1) override {
        note("Rect", x0, y0, x1, y1);
        return {};
    }
    void StartTransparencyGroup(VUSKContainer space, const TORLRect* bounds, bool isolated, bool knockout) override {
        note("StartTransparencyGroup", space, bounds, isolated, knockout);
    }
    CVUSKError SetAlpha(float alpha, bool isShape) override {
        note("SetAlpha", alpha, isShape);
        return {};
    }
    // The callback has no argument for keep; the record shows that it is filled in with true. It
    // also stands before the placement here, so a null placement and the flag cannot be mistaken
    // for each other in the record.
    CVUSKError SetAlphaServer(VUSKContainer paint, bool keep, const TORLMatrix* placement) override {
        note("SetAlphaServer", paint, keep, placement);
        return {};
    }
    CVUSKError SetOverPrint(bool overPrint) override {
        note("SetOverPrint", overPrint);
        return {};
    }
    CVUSKError SetStrokeAdjust(bool adjust) override {
        note("SetStrokeAdjust", adjust);
        return {};
    }
    // Takes keep in the same way as SetAlphaServer; the test gives one of them a matrix and the
    // other a null placement.
    CVUSKError SetColorServer(VUSKContainer paint, bool keep, const TORLMatrix* placement) override {
        note("SetColorServer", paint, keep, placement);
        return {};
    }
    void Fill() override { note("Fill"); }
    void EOFill() override { note("EOFill"); }
    void FillPath(VUSKContainer path) override { note("FillPath", path); }
    void Stroke() override { note("Stroke"); }
    void StrokePath(VUSKContainer path) override { note("StrokePath", path); }
    void Image(VUSKContainer image, const TORLMatrix* placement, std::uint32_t flags) override {
        note("Image", image, placement, flags);
    }
    void Show(VUSKContainer list, std::uint32_t flags, std::uint64_t word) override { note("Show", list, flags, word); }
    void TextClip(VUSKContainer list, std::uint32_t flags, std::uint64_t word) override {
        note("TextClip", list, flags, word);
    }
    void ShadingFill(VUSKContainer paint, const TORLMatrix* placement) override {
        note("ShadingFill", paint, placement);
    }
    void BeginGroup(VUSKAtom name, VUSKContainer options) override { note("BeginGroup", name, options); }
    void EndGroup(VUSKAtom name) override { note("EndGroup", name); }
    void ShowNoList(VUSKContainer text, std::uint32_t flags, std::uint64_t word) override {
        note("ShowNoList", text, flags, word);
    }
    void TextClipNoList(VUSKContainer text, std::uint32_t flags, std::uint64_t word) override {
        note("TextClipNoList", text, flags, word);
    }
    void SetOverPrintMode(bool nonZero) override { note("SetOverPrintMode", nonZero); }

    // Returns the same paint, so the test can check both the identity of the result and its
    // reference count.
    CTORLPaint ConvertPaint(const CTORLPaint& paint, bool isAlpha, bool flag, std::uint64_t word) override {
        note("ConvertPaint", paint, isAlpha, flag, word);
        return paint;
    }
    CTORLColorSpace WillConvert(const CTORLPaint& paint, bool isAlpha, bool* converts) override {
        // Notes whether there was a place for the answer and not its address, which the test could
        // not predict.
        note("WillConvert", paint, isAlpha, converts != nullptr);
        if (converts) *converts = true;
        return {};
    }
    bool UsesTORLColorConversion(const CTORLColorSpace& space) override {
        note("UsesTORLColorConversion", space);
        return true;
    }
    void ConvertColors(const CTORLColorSpace& source, const CTORLColorSpace& target, std::uint32_t a, std::uint64_t b,
                       std::uint32_t c, std::uint64_t d, std::uint32_t e, std::uint64_t f) override {
        note("ConvertColors", source, target, a, b, c, d, e, f);
    }
    void ConvertOneColor(CTORLColorSpace source, const CTORLColorSpace& target, std::uint64_t a, std::uint64_t b,
                         std::uint64_t c) override {
        note("ConvertOneColor", source, target, a, b, c);
    }
    bool GetCurrentOverPrintMode() override {
        note("GetCurrentOverPrintMode");
        return true;
    }
    // The one false among the answers to these questions, so the test can see a 1 replaced by 0.
    bool CloneToNewCSPossible(const CTORLPaint& paint) override {
        note("CloneToNewCSPossible", paint);
        return false;
    }
    bool WillHandleAlphaChannels() override {
        note("WillHandleAlphaChannels");
        return true;
    }
};

class SegmentCalls : public FakeLibraryTest {
protected:
    // The members are ready when this body runs, so the pin is in place and the handles can be
    // named. The inspector has to be set before the segment is made, because the blocks are copied
    // during that call.
    SegmentCalls() {
        gSlots.clear();
        gNames = {{fFirst.object(), "first"},
                  {fSecond.object(), "second"},
                  {&fMatrix, "matrix"},
                  {&fRect, "rect"},
                  {fAtom.object(), "atom"}};
        // An inspector returns nothing: it looks at the arguments, and the answer to the call
        // comes from elsewhere.
        NewExternal::inspect = copyBlocks;
        fSegment = MakeExternalWXColorConvSegment(std::make_unique<RecordingSegment>());
    }

    // Two separate objects, used for whatever handle an entry takes, so a swapped pair shows as
    // "second first".
    const VUSKContainerBaseGeneric fFirst = newHandle();
    const VUSKContainerBaseGeneric fSecond = newHandle();
    const TORLMatrix fMatrix{};
    const TORLRect fRect{};
    const CVUSKStringAtom fAtom{"group"};

private:
    // Declared before fSegment and therefore destroyed after it, so the pin is still in place when
    // the segment is released.
    const Pins<NewExternal> fPins;

protected:
    CWXLineSegment fSegment;
};

TEST_F(SegmentCalls, EachBlockBeginsWithItsSize) {
    ASSERT_TRUE(fSegment);
    // Stated by the block itself; the arrays in Blocks must be changed together with these two
    // numbers.
    EXPECT_EQ(gBlocks.lineSize, 480u);
    EXPECT_EQ(gBlocks.colorSize, 96u);
}

TEST_F(SegmentCalls, TheSegmentEntriesTakeTheirHandlesInTheDocumentedOrder) {
    ASSERT_TRUE(fSegment);
    // The first serves as the segment and the second as the port of Initialize, since their class
    // answers the port's methods too. They have to exist before entry 4 is called, which reads the
    // first one.
    gSegments = {MakeBasicWXLineSegment(), MakeBasicWXLineSegment()};
    ASSERT_TRUE(gSegments[0] && gSegments[1]);
    gNames[gSegments[0].object()] = "segment";
    gNames[gSegments[1].object()] = "port";
    const VUSKContainer segment = gSegments[0].object();

    // Entries 2 to 5 take object and word arguments of different shapes, so each cast spells out
    // its own signature.
    lineEntry<void (*)(void*, VUSKContainer)>(2)(gClient, segment);
    EXPECT_EQ(lineEntry<std::uint32_t (*)(void*, std::uint32_t)>(3)(gClient, 7), 1u);
    // The pointer comes back without a reference for the caller. It stays valid because gSegments
    // still holds the object.
    EXPECT_EQ(lineEntry<VUSKContainer (*)(void*, std::uint32_t)>(4)(gClient, 9), segment) << "lent";
    // The order is segment, list, manager, port; four differently named objects make a wrong order
    // visible.
    lineEntry<void (*)(void*, VUSKContainer, VUSKContainer, VUSKContainer, VUSKContainer)>(5)(
        gClient, segment, fFirst.object(), fSecond.object(), gSegments[1].object());
    EXPECT_THAT(gSlots, ElementsAre("SetNextSegment segment", "OverridesMethod 7", "GetNextSegmentForMethod 9",
                                    "Initialize segment first second port"));
    // The list is global, so without this the two objects would outlive the test and its fixture.
    gSegments.clear();
}

TEST_F(SegmentCalls, LineEntriesReachTheirOperationsByTheLibrarysNumbers) {
    ASSERT_TRUE(fSegment);
    using Plain = void* (*)(void*);
    using WithObject = void* (*)(void*, VUSKContainer);
    using Text = void* (*)(void*, VUSKContainer, std::uint32_t, std::uint64_t);
    using Server = void (*)(void*, VUSKContainer, const TORLMatrix*);
    const VUSKContainer first = fFirst.object();

    // The literals become floats through the signature in the cast. Their values differ, so the
    // record shows the order of the coordinates.
    lineEntry<void* (*)(void*, float, float, float, float, float, float)>(13)(gClient, 1, 2, 3, 4, 5, 6);
    lineEntry<void* (*)(void*, float, float, float, float)>(16)(gClient, 1, 2, 3, 4);
    // 7 and 0 must arrive as true and false: any word but 0 counts as true, and the two flags must
    // not change places.
    lineEntry<void* (*)(void*, VUSKContainer, const TORLRect*, std::uint32_t, std::uint32_t)>(20)(gClient, first,
                                                                                                  &fRect, 7, 0);
    lineEntry<void* (*)(void*, float, std::uint32_t)>(22)(gClient, 0.5f, 2);
    // Two arguments after the client go in, but three come out: "first true matrix".
    lineEntry<Server>(23)(gClient, first, &fMatrix);
    lineEntry<void* (*)(void*, std::uint32_t)>(25)(gClient, 3);
    lineEntry<void* (*)(void*, std::uint32_t)>(40)(gClient, 5);
    // Entry 41 belongs to the colour server and entry 23 to the alpha server. Both have the same
    // signature, so only the recorded name tells them apart.
    lineEntry<Server>(41)(gClient, first, nullptr);
    // From here to 54 the calls take the numbers without a gap, so an entry inserted or left out
    // in that stretch would shift the names in the record.
    lineEntry<Plain>(42)(gClient);
    lineEntry<Plain>(43)(gClient);
    lineEntry<WithObject>(44)(gClient, first);
    lineEntry<Plain>(45)(gClient);
    lineEntry<WithObject>(46)(gClient, first);
    lineEntry<void* (*)(void*, VUSKContainer, const TORLMatrix*, std::uint32_t)>(47)(gClient, first, &fMatrix, 4);
    // Entries 48, 49, 53 and 54 share one signature. Each gets its own pair of numbers, 1 2, 3 4,
    // 5 6 and 7 8, so that a mix-up shows.
    lineEntry<Text>(48)(gClient, first, 1, 2);
    lineEntry<Text>(49)(gClient, first, 3, 4);
    lineEntry<void* (*)(void*, VUSKContainer, const TORLMatrix*)>(50)(gClient, first, &fMatrix);
    lineEntry<void* (*)(void*, VUSKAtom, VUSKContainer)>(51)(gClient, fAtom.object(), first);
    lineEntry<void* (*)(void*, VUSKAtom)>(52)(gClient, fAtom.object());
    lineEntry<Text>(53)(gClient, first, 5, 6);
    lineEntry<Text>(54)(gClient, first, 7, 8);
    // The 9 is a mode word of which the client learns just that it is not zero.
    lineEntry<void* (*)(void*, std::uint32_t)>(57)(gClient, 9);

    EXPECT_THAT(gSlots,
                ElementsAre("CurveTo 1 2 3 4 5 6", "Rect 1 2 3 4", "StartTransparencyGroup first rect true false",
                            "SetAlpha 0.5 true", "SetAlphaServer first true matrix", "SetOverPrint true",
                            "SetStrokeAdjust true", "SetColorServer first true null", "Fill", "EOFill",
                            "FillPath first", "Stroke", "StrokePath first", "Image first matrix 4", "Show first 1 2",
                            "TextClip first 3 4", "ShadingFill first matrix", "BeginGroup atom first", "EndGroup atom",
                            "ShowNoList first 5 6", "TextClipNoList first 7 8", "SetOverPrintMode true"));
}

TEST_F(SegmentCalls, ColourEntriesTurnWordsIntoBoolsAndHandTheirResultsOutThroughTheFirstArgument) {
    ASSERT_TRUE(fSegment);
    const VUSKContainer first = fFirst.object();
    const VUSKContainer second = fSecond.object();
    // Taken before the first call as the figure to compare with once the paint has gone through
    // the client and back.
    const std::uint32_t references = first->references;

    VUSKContainer converted = nullptr;
    // The result place comes first, then the paint. The words 0 and 5 turn into false and true,
    // while the 64-bit 77 goes through as it is.
    EXPECT_EQ(colorEntry<void* (*)(void*, VUSKContainer*, VUSKContainer, std::uint32_t, std::uint32_t, std::uint64_t)>(
                  1)(gClient, &converted, first, 0, 5, 77),
              nullptr);
    EXPECT_EQ(converted, first);
    EXPECT_EQ(first->references, references) << "handed over without a reference of the program's";

    using WillConvert = void* (*)(void*, VUSKContainer*, VUSKContainer, std::uint32_t, std::uint32_t*);
    VUSKContainer target = first;
    // Neither 0 nor 1, so the 1 expected below must have been written by the callback.
    std::uint32_t converts = 7;
    colorEntry<WillConvert>(2)(gClient, &target, first, 3, &converts);
    EXPECT_EQ(converts, 1u);
    // With a null place the client is told that there is none, which the record shows as the
    // second "false".
    colorEntry<WillConvert>(2)(gClient, &target, first, 0, nullptr);

    std::uint32_t answer = 7;
    // Here too the place for the answer stands before the object that the question is about.
    colorEntry<void* (*)(void*, std::uint32_t*, VUSKContainer)>(4)(gClient, &answer, second);
    EXPECT_EQ(answer, 1u);
    colorEntry<void* (*)(void*, VUSKContainer, VUSKContainer, std::uint32_t, std::uint64_t, std::uint32_t,
                         std::uint64_t, std::uint32_t, std::uint64_t)>(5)(gClient, first, second, 1, 2, 3, 4, 5, 6);
    // The objects go in the other way round than in the call before, so the two conversions cannot
    // be confused in the record.
    colorEntry<void* (*)(void*, VUSKContainer, VUSKContainer, std::uint64_t, std::uint64_t, std::uint64_t)>(6)(
        gClient, second, first, 7, 8, 9);
    colorEntry<void* (*)(void*, std::uint32_t*)>(8)(gClient, &answer);
    EXPECT_EQ(answer, 1u);
    // The answer still holds 1 from the previous question, so the 0 proves that a false is written
    // as well.
    colorEntry<void* (*)(void*, std::uint32_t*, VUSKContainer)>(9)(gClient, &answer, first);
    EXPECT_EQ(answer, 0u);
    colorEntry<void* (*)(void*, std::uint32_t*)>(10)(gClient, &answer);
    EXPECT_EQ(answer, 1u);

    EXPECT_THAT(gSlots,
                ElementsAre("ConvertPaint first false true 77", "WillConvert first true true",
                            "WillConvert first false false", "UsesTORLColorConversion second",
                            "ConvertColors first second 1 2 3 4 5 6", "ConvertOneColor second first 7 8 9",
                            "GetCurrentOverPrintMode", "CloneToNewCSPossible first", "WillHandleAlphaChannels"));
}

// The error handler's client, the library's two callbacks, and what the library receives from the handler.
struct RecordingErrors : ClientWXLineErrorHandler {
    // The message is noted by its object, so it reads "atom" for the fixture's atom and "null" for
    // an empty one.
    void Error(const CVUSKStringAtom& message, bool flag) override { note("Error", message, flag); }
};

using NewErrorHandler =
    Pinned<"WXLineErrorHandlerInterface", "NewWXLineErrorHandler", "WXLineErrorHandlerNewProc",
           VUSKContainer(void* client, void (*release)(void*), void (*error)(void*, VUSKAtom, std::uint32_t))>;
using HandlerError = Pinned<"WXLineErrorHandlerInterface", "Error", "WXLineErrorHandlerErrorProc",
                            void(VUSKContainer handler, VUSKAtom message, std::uint32_t flag, std::uint64_t word)>;

TEST_F(SegmentCalls, TheErrorHandlerTakesItsClientBeforeTheReleaseAndErrorCallbacks) {
    const Pins<NewErrorHandler, HandlerError> pins;
    // In the place of the library, which keeps the client until it calls the release callback.
    NewErrorHandler::before = [](void*, void (*)(void*), void (*)(void*, VUSKAtom, std::uint32_t)) {
        // A plain object that knows nothing of the client, so destroying the handler does not
        // release it.
        return newObject();
    };
    // Kept as a bare pointer for the direct calls below; the handler's constructor takes over the
    // ownership.
    auto* client = new RecordingErrors;
    const CWXLineErrorHandler handler{std::unique_ptr<RecordingErrors>(client)};
    ASSERT_EQ(NewErrorHandler::count(), 1u);
    const auto [passed, release, error] = NewErrorHandler::calls.at(0);
    EXPECT_EQ(passed, client);
    // Stops here if either callback is missing, since both are called further down.
    ASSERT_TRUE(release && error);
    // The word 5 must reach the client as true, and the null message of the next call as an empty
    // atom and not as a failure.
    error(client, fAtom.object(), 5);
    error(client, nullptr, 0);
    EXPECT_THAT(gSlots, ElementsAre("Error atom true", "Error null false"));

    handler.Error(fAtom, true);
    // The other direction, from the program to the library: true becomes the word 1, and the
    // wrapper adds a last word of 0.
    EXPECT_THAT(HandlerError::calls, ElementsAre(std::tuple(handler.object(), fAtom.object(), 1u, 0u)));
    release(client);
}

using ResampleImage = Pinned<"WXLineUtilsInterface", "ResampleImage", "WXLineUtilsResampleImageProc2",
                             VUSKErrorRef(VUSKContainer* image, VUSKContainer source, std::uint32_t, std::uint32_t,
                                          std::uint32_t, std::uint8_t, std::uint32_t)>;
using GrayToK = Pinned<"WXLineUtilsInterface", "CreateGrayToKSegment", "WXLineUtilsCreateGrayToKSegmentProc",
                       VUSKErrorRef(VUSKContainer* segment, std::uint32_t, VUSKContainer, std::uint8_t, std::uint8_t)>;
using DPOE = Pinned<"WXLineUtilsInterface", "CreateDPOESegment", "WXLineUtilsCreateDPOESegmentProc",
                    VUSKErrorRef(VUSKContainer* segment, VUSKContainer, std::uint8_t, std::uint8_t, std::uint32_t,
                                 std::uint32_t)>;
using UtilsDownsample =
    Pinned<"WXLineUtilsInterface", "CreateImageDownsampleSegment", "WXLineUtilsCreateImageDownsampleSegmentProc2",
           VUSKErrorRef(VUSKContainer* segment, const void* settings, std::uint32_t size)>;

// Calls four utilities and compares what the library received. The result place is made inside the
// wrapper, so its address cannot be predicted; where it is looked at, the check is just that it is
// not null.
TEST_F(SegmentCalls, PipelineUtilitiesTakeTheirResultPlaceFirstAndTheirArgumentsInTheDocumentedOrder) {
    const Pins<ResampleImage, GrayToK, DPOE, UtilsDownsample> pins;
    // The numbers 1 to 7 are spread over the first three calls without repeating, so an argument
    // in the wrong place would be seen.
    static_cast<void>(CWXLineUtils::ResampleImage(fFirst, 1u, 2u, 3u, true, 4u));
    static_cast<void>(CWXLineUtils::CreateGrayToKSegment(5u, fSecond, true, false));
    static_cast<void>(CWXLineUtils::CreateDPOESegment(fFirst, false, true, 6u, 7u));
    const ImageDownsampleSettings settings;
    static_cast<void>(CWXLineUtils::CreateImageDownsampleSegment(settings));

    ASSERT_EQ(ResampleImage::count(), 1u);
    const auto [image, source, a, b, c, d, e] = ResampleImage::calls.at(0);
    EXPECT_NE(image, nullptr);
    // The true arrives as the byte 1, between the words 3 and 4.
    EXPECT_EQ(std::tuple(source, a, b, c, d, e), std::tuple(fFirst.object(), 1u, 2u, 3u, 1u, 4u));
    ASSERT_EQ(GrayToK::count(), 1u);
    // Starts at argument 1 because argument 0 is the result place. The bools true and false arrive
    // as the bytes 1 and 0, in that order.
    EXPECT_EQ(
        std::tuple(GrayToK::argument<1>(), GrayToK::argument<2>(), GrayToK::argument<3>(), GrayToK::argument<4>()),
        std::tuple(5u, fSecond.object(), 1u, 0u));
    ASSERT_EQ(DPOE::count(), 1u);
    // The bools are the other way round than in the call before: false, true must give 0, 1.
    EXPECT_EQ(std::tuple(DPOE::argument<1>(), DPOE::argument<2>(), DPOE::argument<3>(), DPOE::argument<4>(),
                         DPOE::argument<5>()),
              std::tuple(fFirst.object(), 0u, 1u, 6u, 7u));
    ASSERT_EQ(UtilsDownsample::count(), 1u);
    // The library gets the address of the caller's own settings and not that of a copy.
    EXPECT_EQ(UtilsDownsample::argument<1>(), &settings);
    // The same 60 that the spy in the pipeline tests sees as the last argument; the wrapper adds
    // it, as the caller passes the settings alone.
    EXPECT_EQ(UtilsDownsample::argument<2>(), 60u);
}

}  // namespace
}  // namespace vorn::test
