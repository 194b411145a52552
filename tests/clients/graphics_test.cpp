/*
 * Exercises the colour space, path, image, paint, graphic and option-dictionary clients against
 * fake library tables, checking which arguments reach the library and what the returned handles
 * hold. In the graphics tests a client call ends in a fake table function, which records a Call in
 * the shared gCalls or answers from a static variable. takeCalls then hands over the recorded
 * calls and leaves the record empty for the next step. A table that a test passes to fake takes
 * the place of the fixture's, so this happens before the first client call that needs it. The
 * option tests run on a bound client instead and read the results back from a dictionary.
 */
#include <gmock/gmock.h>

#include "clients/graphics/color_options.h"
#include "clients/graphics/image.h"
#include "clients/graphics/paint.h"
#include "clients/graphics/path.h"
#include "tests/support/fake_library.h"

namespace vorn::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

using NewSpace = _t_TORLNewColorSpaceInterface;
using NewImage = _t_TORLNewImageInterface;
using NewPath = _t_TORLNewPathInterface;

class GraphicsClients : public FakeLibraryTest {
protected:
    // The spied tables record calls to the functions that create objects. The plain tables supply
    // the methods of the objects so created: a new handle comes out empty when the table of its
    // kind cannot be bound, as AnObjectThatComesWithAnErrorIsKept shows, so the tests need both
    // sorts.
    GraphicsClients() {
        fake(spiesOn<NewSpace, &NewSpace::NewBaseColorSpace, &NewSpace::NewCalColorSpace, &NewSpace::NewUcrBgColorSpace,
                     &NewSpace::NewDeviceNColorSpace, &NewSpace::NewIndexedColorSpace>());
        fake(spiesOn<NewPath, &NewPath::NewPath, &NewPath::NewTextPath>());
        fake(spiesOn<NewImage, &NewImage::NewImage>());
        fake<_t_TORLColorSpaceInterface>();
        fake<_t_TORLColorProfileInterface>();
        fake<_t_TORLPathInterface>();
        fake<_t_TORLImageInterface>();
        fake<_t_TORLPaintInterface>();
    }

    // Two separate objects, so that a client which swaps its handle arguments fails the
    // comparison. Each handle holds one reference to its object, which the reference counts
    // further down include.
    const VUSKContainerBaseGeneric fFirst = newHandle();
    const VUSKContainerBaseGeneric fSecond = newHandle();
};

// Each client takes separate bools and packs them into one word. The bools are mixed true and
// false, so a flag in the wrong bit changes the word. For NewBaseColorSpace the first bool is bit
// 0: true, false, true, false, true, true gives 1 + 4 + 16 + 32, or 0b110101. The order is not the
// same everywhere: the first bool of NewUcrBgColorSpace and of NewTextPath arrives as 4.
TEST_F(GraphicsClients, FlagsReachTheLibraryInTheirBits) {
    const auto profile = newHandle<CTORLColorProfile>();
    EXPECT_TRUE(NewDeviceColorSpace(TORLColorFamily::RGB));
    TORLNewColorSpace::NewBaseColorSpace(TORLColorFamily::Gray, true, false, true, false, true, true);
    TORLNewColorSpace::NewCalColorSpace(profile, false, true, false, true, false);
    TORLNewColorSpace::NewUcrBgColorSpace(7, fFirst, fSecond, true, false);
    TORLNewColorSpace::NewDeviceNColorSpace(7, fFirst, fSecond, true);
    TORLNewPath::NewTextPath(fFirst, 1, 2, 3, true, false, 5, fSecond);

    const std::uint32_t entries[3] = {};
    // The library takes a count where the buffer has a start and an end, so entries to entries + 3
    // must arrive as 3. The points are only compared as an address, which is why the address of
    // any object will do here.
    TORLPointBuffer buffer{true, entries, entries + 3, &profile};
    // The first bool is false, so its bit 4 stays clear; the leading 1 and the two true flags
    // together make 8 + 2 + 1 = 11.
    TORLNewPath::NewPathFromBuffer(buffer, 1, 7, false, true, true, 5, fFirst);
    // The pointers stay in the buffer, yet the next call must pass a count of 0 and two null
    // pointers: hasPoints decides, not the pointers. That call sets just the first bool, which
    // gives the flag word 4.
    buffer.hasPoints = false;
    TORLNewPath::NewPathFromBuffer(buffer, 0, 7, true, false, false, 5, fFirst);

    // kGiven stands at the output argument, whose address the test cannot know. The plus sign
    // turns the array into a pointer, so that the address is compared.
    EXPECT_THAT(takeCalls(),
                ElementsAre(Call("NewBaseColorSpace", kGiven, 1, 2), Call("NewBaseColorSpace", kGiven, 0, 0b110101),
                            Call("NewCalColorSpace", kGiven, profile, 0b01010),
                            Call("NewUcrBgColorSpace", kGiven, 7, fFirst, fSecond, 4),
                            Call("NewDeviceNColorSpace", kGiven, 7, fFirst, fSecond, nullptr, 1),
                            Call("NewTextPath", kGiven, fFirst, 1, 2, 3, 4, 5, fSecond),
                            Call("NewPath", kGiven, 3, &profile, +entries, 7, 11, 5, fFirst),
                            Call("NewPath", kGiven, 0, nullptr, nullptr, 7, 4, 5, fFirst)));
}

TEST_F(GraphicsClients, AnObjectThatComesWithAnErrorIsKept) {
    NewSpace table;
    // The fake both stores an object and returns an error. The client must judge by the object, so
    // the handle is expected to be filled in spite of the error.
    table.NewBaseColorSpace = [](VUSKContainer* space, TORLColorFamily, std::uint32_t) {
        *space = newObject();
        return vusk::newError("only a remark");
    };
    fake(table);
    EXPECT_TRUE(NewDeviceColorSpace(TORLColorFamily::RGB));

    // Without its table the new object is of no use, and is released.
    vusk::controls().hideProc("TORLColorSpaceIsHSBProc");
    // The creating function is still there and still delivers an object; what has gone is one proc
    // from the table of the object's own methods, and that alone makes the result empty.
    EXPECT_FALSE(NewDeviceColorSpace(TORLColorFamily::RGB));
}

// Runs image records with different type words through the client and checks the colour space
// calls that come before NewImage. Without a colour table the image gets the base or profile space
// itself; with one, an indexed space is made on top of the base space first.
TEST_F(GraphicsClients, ImageRecordsChooseTheirColorSpace) {
    // Static because the fake below is stored as a plain function pointer, so its lambda cannot
    // capture locals.
    static std::array<std::int32_t, 4> bounds;
    static void* pixels;
    NewImage table;
    table.NewImage = [](VUSKContainer* image, VUSKContainer, const std::int32_t* wide, std::uint32_t depth,
                        VUSKSharedBuffer buffer, std::uint32_t byteWidth, std::uint32_t flags, const float*,
                        std::uint64_t, VUSKContainer, std::uint64_t) {
        std::copy_n(wide, 4, bounds.begin());
        // Reads the address behind the shared buffer while the call is running. The comparison
        // with bytes at the end shows that the client wraps the caller's pixels and does not copy
        // them.
        pixels = procs<_t_VUSKSharedBuffInterface>().GetBuffer(buffer);
        gCalls.emplace_back("NewImage", depth, byteWidth, flags);
        *image = newObject();
        return VUSKErrorRef();
    };
    fake(table);

    char bytes[8] = {};
    const auto make = [&](std::uint16_t word, const void* colorTable, const CTORLColorProfile& profile = {}) {
        const TORLImageRecord record{{-1, 2, 3, 4}, bytes, 12, word, 8, nullptr, 16, colorTable};
        const bool made = bool(TORLNewImage::NewImageFromRecord(record, profile, {}));
        // Must come before takeCalls, which empties gCalls. A filled handle and recorded calls
        // have to go together: a refused record may not leave a half-finished series of calls
        // behind.
        EXPECT_EQ(made, !gCalls.empty());
        return takeCalls();
    };
    const auto indexed = [](int entrySize, int flags) {
        // The fourth value is the record's entry count, 16. The second only has to be other than
        // 0, since the base space is created inside the client and the test has no handle to
        // compare it with.
        return testing::Field(&Call::values, ElementsAre(_, testing::Ne(0), _, 16, entrySize, flags));
    };
    const auto profile = newHandle<CTORLColorProfile>();

    // This word is refused before the library is called at all, so not even a colour space is
    // made.
    EXPECT_THAT(make(0x0008, nullptr), IsEmpty());
    // Of the word 0x12E7 only 0x1200 is passed on as image flags; the low byte does not reach
    // NewImage.
    EXPECT_THAT(make(0x12E7, nullptr),
                ElementsAre(Call("NewBaseColorSpace", kGiven, 3, 2), Call("NewImage", 8, 12, 0x1200)));
    EXPECT_THAT(make(0x0011, nullptr, profile), ElementsAre(Call("NewCalColorSpace", kGiven, profile, 1), _));
    // With a colour table the 0x1200 flags go to the indexed space and the image gets 0. The entry
    // size follows the word: 1 for 0x1210 here, 4 for 0x0001 below.
    EXPECT_THAT(make(0x1210, bytes),
                ElementsAre(Call("NewBaseColorSpace", kGiven, 0, 3), indexed(1, 0x1200), Call("NewImage", 8, 12, 0)));
    EXPECT_THAT(make(0x0001, bytes), ElementsAre(_, indexed(4, 0), _));
    EXPECT_THAT(bounds, ElementsAre(-1, 2, 3, 4));
    EXPECT_EQ(pixels, bytes);
}

// The client's struct and the library's function order their words differently. The fourth and
// fifth numbers, 4 and 5, change places on the way, so the fake sees 1, 2, 3, 5, 4, 6.
TEST_F(GraphicsClients, PatternQueriesReorderTheirWordsAndHoldWhatWasAskedFor) {
    static VUSKContainer lent;
    // The fake hands this object out without adding a reference, so a client handle that keeps it
    // has to add its own.
    lent = fFirst.object();
    _t_TORLPaintInterface table;
    table.GetPatternParameters2 = [](VUSKContainer, VUSKContainer* list, std::uint64_t a, std::uint64_t b,
                                     std::uint64_t c, VUSKContainer* paint, std::uint64_t d, std::uint64_t e,
                                     VUSKContainer* space, std::uint64_t f, VUSKContainer* function,
                                     VUSKContainer* graphic) {
        // The fake then writes through paint, space and function without testing them for null.
        // The client therefore has to supply real storage even for results its caller left as
        // nullptr.
        gCalls.emplace_back("Query", list, a, b, c, d, e, f, graphic);
        *(list ? list : graphic) = *paint = *space = *function = lent;
        return vusk::newError("must not leak");
    };
    fake(table);
    fake<_t_TORLDisplayListInterface>();
    fake<_t_TORLGraphicBaseInterface>();

    const auto pattern = newHandle<CTORLPaint>();
    CTORLDisplayList list;
    CTORLColorSpace space;
    pattern.GetPatternParameters2(list, {1, 2, 3, 4, nullptr, 5, &space, 6, nullptr});
    CTORLGraphic graphic;
    // The same query serves both overloads: here the list argument is null and the graphic is
    // given, the reverse of the call above. The empty struct must arrive as zeros.
    pattern.GetPatternParameters2(graphic, {});

    EXPECT_THAT(takeCalls(), ElementsAre(Call("Query", kGiven, 1, 2, 3, 5, 4, 6, nullptr),
                                         Call("Query", nullptr, 0, 0, 0, 0, 0, 0, kGiven)));
    EXPECT_EQ(list.object(), lent);
    EXPECT_EQ(space.object(), lent);
    // One reference each for fFirst, list and space. The paint and the function were delivered
    // too, but nobody asked for them, so they must add none.
    EXPECT_EQ(lent->references, 3u);
}

// Having the right methods is not enough for a narrowed handle; the object is also asked what it
// is. A graphic is accepted for type 1 alone, a state port for any answer other than 0.
TEST_F(GraphicsClients, NarrowedHandlesAreEmptyForObjectsOfAnotherKind) {
    static std::uint32_t answer;
    _t_TORLGraphicInterface graphic;
    // The comma operator stores the type first and then returns an empty error.
    graphic.GetType = [](VUSKContainer, std::uint32_t* type) { return *type = answer, VUSKErrorRef(); };
    fake(graphic);
    fake<_t_TORLGraphicBaseInterface>();
    fake<_t_TORLGraphicGroupInterface>();

    _t_TORLGStatePortInterface state;
    state.IsGStatePort = [](VUSKContainer) { return answer; };
    // The state port methods belong to the object's class and not to a library table, so they are
    // present in every round. For answer 0 the handle must still be empty.
    static const vusk::Class portClass("FakeStatePort", _t_TORLPortInterface{}, state);
    const auto port = newHandle<CTORLPort>(portClass);

    // 2 is the value that separates the two rules: the graphic is empty and the port is not.
    for (const std::uint32_t each : {0u, 1u, 2u}) {
        answer = each;
        EXPECT_EQ(bool(CTORLGraphic(fFirst.object())), answer == 1);
        EXPECT_EQ(bool(CTORLGStatePort::FromPort(port)), answer != 0);
    }
}

using ColorOptions = BoundClientTest;

// Looks up each key by its number and compares it with the text at the same index, so the enum and
// the text array must keep the same order.
TEST_F(ColorOptions, KeysAreInternedWhileTheClientRuns) {
    for (std::size_t i = 0; i < kTORLCCOKeyTexts.size(); ++i) {
        EXPECT_STREQ(TORL_CCO_keys::get(TORLCCOKey(i)).c_str(), kTORLCCOKeyTexts[i]);
    }
    // The loop works with bare numbers and would not notice an enumerator that has moved; this
    // line ties one name to its text.
    EXPECT_STREQ(TORL_CCO_keys::get(TORLCCOKey::InkList).c_str(), "TORLCCOInkList");
    // Has to come last, because afterwards the keys are empty and no dictionary can be created.
    TermBindingClient();
    EXPECT_FALSE(TORL_CCO_keys::get(TORLCCOKey::InkList));
    EXPECT_FALSE(TORLNewDictionary::NewDictionary());
}

// The steps build on one another in a single dictionary, so each expected value also proves that
// the other fields were left alone. The first step finds no entry and starts from 0.
TEST_F(ColorOptions, PolicyFieldsAreSetOneAtATime) {
    const CHOVDictionary options = TORLNewDictionary::NewDictionary();
    const struct {
        std::uint32_t index, value;
        // Field n occupies four bits from bit 4 * n, so index 2 gives 0x100. Index 4 is out of
        // range and changes nothing. 0x1F is cut to 0xF and lands at 0xF000, and writing 0 clears
        // a field.
        HOVValue stored;
    } steps[] = {{2, 1, 0x100}, {0, 1, 0x101}, {4, 1, 0x101}, {3, 0x1F, 0xF101}, {2, 0, 0xF001}};
    for (const auto& [index, value, stored] : steps) {
        SetDICProfilePolicyNibble(options, index, value);
        EXPECT_EQ(options.GetValue("TORLCCODICProfilePolicy"), stored);
    }
}

// In hexadecimal, 0 becomes 0x104, while 1, 255 and -1 all become 0x10F. 0x100 and 0x200 keep
// their upper bits and gain 4, giving 0x104 and 0x204.
TEST_F(ColorOptions, PreservingCMYKKeepsWhatWasDisabledBefore) {
    const CHOVDictionary options = TORLNewDictionary::NewDictionary();
    const CVUSKStringAtom key("TORLCCODisableSameCsColorConv");
    for (const auto& [before, after] : {std::pair{0, 260}, {1, 271}, {255, 271}, {-1, 271}, {256, 260}, {512, 516}}) {
        // Overwrites the result of the round before, so the rounds do not affect each other.
        options.SetValue(key, HOVValue(before));
        PreserveDICMYKValues(options);
        EXPECT_EQ(options.GetValue(key), HOVValue(after)) << before;
    }
}

TEST_F(ColorOptions, TheDictionaryHoldsAnObjectUntilItIsReplaced) {
    const CHOVDictionary options = TORLNewDictionary::NewDictionary();
    const VUSKContainerBaseGeneric profile = newHandle();
    options.SetObject("key", profile);
    // One reference belongs to the local handle and one to the dictionary.
    EXPECT_EQ(profile.object()->references, 2u);
    // Storing an empty handle under the same key makes the dictionary give up its reference, and
    // the count falls back to 1.
    options.SetObject("key", {});
    EXPECT_EQ(profile.object()->references, 1u);
}

}  // namespace
}  // namespace vorn::test
