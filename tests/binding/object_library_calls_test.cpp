// What the object library, the settings library and the colour engine receive from the program's handles, each proc
// registered under the names and the C signature that the library documents.
#include <gmock/gmock.h>

#include "binding/objects/colour_engine.h"
#include "binding/objects/dict_plus.h"
#include "binding/objects/setmoor.h"
#include "tests/binding/pinned.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;

using ObjectLibraryCalls = FakeLibraryTest;

// Interning gives equal texts the same atom, so an expected key can be compared by value with the
// one the program passed.
VUSKAtom atom(const char* text) { return vusk::intern(text); }

using Put = Pinned<"NUBDictInterface", "Put", "NUBDictPutProc",
                   void(VUSKContainer dictionary, VUSKAtom key, VUSKContainer value)>;
using DictGet =
    Pinned<"NUBDictInterface", "Get", "NUBDictGetProc", VUSKContainer(VUSKContainer dictionary, VUSKAtom key)>;
using Remove = Pinned<"NUBDictInterface", "Remove", "NUBDictRemoveProc", void(VUSKContainer dictionary, VUSKAtom key)>;
using NewNumber = Pinned<"NUBNumberInterface", "NewNUBNumber", "NUBNumberNewNUBNumberProc", VUSKContainer(double)>;
using GetAt =
    Pinned<"NUBArrayInterface", "GetAt", "NUBArrayGetAtProc", VUSKContainer(VUSKContainer array, std::uint32_t index)>;
using SetAt = Pinned<"NUBArrayInterface", "SetAt", "NUBArraySetAtProc",
                     void(VUSKContainer array, std::uint32_t index, VUSKContainer element)>;
using Append =
    Pinned<"NUBArrayInterface", "Append", "NUBArrayAppendProc", void(VUSKContainer array, VUSKContainer element)>;
using NewBinData = Pinned<"NUBBinDataInterface", "NewNUBBinData", "NUBBinDataNewNUBBinDataProc",
                          VUSKContainer(const char* typeName, const void* bytes, std::uint32_t size)>;
using NewRawPointer = Pinned<"NUBRawPointerInterface", "NewNUBRawPointer", "NUBRawPointerNewNUBRawPointerProc",
                             VUSKContainer(void* pointer, void (*release)(void*))>;
using CreateFromText = Pinned<"NUBObjectStatics", "CreateFromText", "NUBObjectCreateFromTextProc",
                              VUSKContainer(const char* text, std::uint64_t word)>;
using NewFromDict = Pinned<"SetmoorInterface", "NewFromDict", "SetmoorNewFromDictProc",
                           VUSKContainer(VUSKContainer dictionary, const char* schema)>;

TEST_F(ObjectLibraryCalls, ADictionaryIsGivenItsKeyAfterItselfAndTheValueLast) {
    // The pins are set up before the handles are used, or the calls would not be on record.
    const Pins<Put, DictGet, Remove, NewNumber> pins;
    const CNUBDict dictionary = CNUBDict::New();
    const CNUBNumber answer(42.0);
    dictionary.Put("Answer", answer);
    // Compares the objects themselves, so a copy holding 42 would not pass.
    EXPECT_EQ(dictionary.Get("Answer").object(), answer.object());
    dictionary.Remove("Answer");
    // ElementsAre with one tuple also demands that there was exactly one call. A key and value in
    // exchanged places would fail here.
    EXPECT_THAT(Put::calls, ElementsAre(std::tuple(dictionary.object(), atom("Answer"), answer.object())));
    EXPECT_THAT(DictGet::calls, ElementsAre(std::tuple(dictionary.object(), atom("Answer"))));
    EXPECT_THAT(Remove::calls, ElementsAre(std::tuple(dictionary.object(), atom("Answer"))));

    // The settings' setters make the number first and put it under the key.
    const NUBHelpers::CNUBDictPlus settings(dictionary);
    // The integer 7 has to arrive as the double 7.0, since the library's numbers are made from
    // doubles.
    settings.PutInt(CVUSKStringAtom("Count"), 7);
    EXPECT_EQ(NewNumber::calls.back(), std::tuple(7.0));
    // back() skips the Put of "Answer" recorded above. The value must be the very container that
    // the latest NewNumber returned.
    EXPECT_EQ(Put::calls.back(), std::tuple(dictionary.object(), atom("Count"), NewNumber::results.back()));
}

// Two different numbers are used, so an element that lands in the wrong call is noticed.
TEST_F(ObjectLibraryCalls, AnArrayIsGivenTheIndexBeforeTheElement) {
    const Pins<GetAt, SetAt, Append> pins;
    const CNUBNumber first(1.0), second(2.0);
    const CNUBArray array = CNUBArray::New();
    array.Append(first);
    // After one Append the count is 1, so index 1 is just past the end and SetAt adds the element
    // there.
    array.SetAt(1, second);
    EXPECT_EQ(array.GetAt(1).object(), second.object());
    EXPECT_THAT(Append::calls, ElementsAre(std::tuple(array.object(), first.object())));
    // The index is neither 0 nor equal to an element, so a slot left at zero would show.
    EXPECT_THAT(SetAt::calls, ElementsAre(std::tuple(array.object(), 1u, second.object())));
    EXPECT_THAT(GetAt::calls, ElementsAre(std::tuple(array.object(), 1u)));
}

TEST_F(ObjectLibraryCalls, NewValuesAreMadeFromTheirDocumentedArguments) {
    const Pins<NewBinData, NewRawPointer, CreateFromText> pins;
    constexpr std::byte kBytes[] = {std::byte{1}, std::byte{2}, std::byte{3}};
    // The size is not passed by the caller: it comes from the array, three bytes here.
    EXPECT_EQ(CNUBBinData("PSBoolean", kBytes).GetBinData().size(), 3u);
    int pointee = 0;
    // Kept in a variable so that the same function pointer can be compared with the recorded one
    // below.
    const VUSKReleaseProc release = [](void*) {};
    EXPECT_EQ(CNUBRawPointer(&pointee, release).GetRawPointer(), &pointee);
    EXPECT_TRUE(CNUBObject::CreateFromText("<a 1>"));

    // An assertion, because argument<0>() reads the first recorded call and needs one to exist.
    ASSERT_EQ(NewBinData::count(), 1u);
    // The type name is compared as text, while the bytes on the next line are compared by address,
    // so they must be handed over without an intermediate copy.
    EXPECT_STREQ(NewBinData::argument<0>(), "PSBoolean");
    EXPECT_EQ(NewBinData::argument<1>(), kBytes);
    EXPECT_EQ(NewBinData::argument<2>(), 3u);
    // Both the pointer and its release function have to arrive unchanged and in this order.
    EXPECT_THAT(NewRawPointer::calls, ElementsAre(std::tuple(&pointee, release)));
    ASSERT_EQ(CreateFromText::count(), 1u);
    EXPECT_STREQ(CreateFromText::argument<0>(), "<a 1>");
    // The caller gives no second argument, so the wrapper has to fill it with zero.
    EXPECT_EQ(CreateFromText::argument<1>(), 0u);
}

// Equality gives the same answer both ways round, so a swapped call would go unnoticed in the
// result. The recorded arguments reveal it.
TEST_F(ObjectLibraryCalls, ObjectsAreComparedWithTheObjectFirst) {
    // Equal in value but separate objects, which keeps the two arguments distinguishable.
    const CNUBNumber one(1.0), other(1.0);
    // This name must match the interface name in the pin below, because that is how the call on
    // this object finds the pinned proc.
    answerUnder(one.object(), "PinnedObject");
    using IsEqual = Pinned<"PinnedObject", "IsEqual", "NUBObjectIsEqualProc",
                           std::uint32_t(VUSKContainer object, VUSKContainer other)>;
    const Pins<IsEqual> pins;
    const CNUBObject layered(one.object());
    // The answer is dropped on purpose, as the test is about the argument order.
    static_cast<void>(layered.IsEqual(other));
    EXPECT_THAT(IsEqual::calls, ElementsAre(std::tuple(one.object(), other.object())));
}

TEST_F(ObjectLibraryCalls, SettingsAreCheckedFromTheDictionaryAndTheSchema) {
    fake<_t_SetmoorInterface>();  // The settings library is not loaded here.
    const Pins<NewFromDict> pins;
    const CNUBDict settings = CNUBDict::New();
    // Whether the settings are accepted does not matter here, so the result is ignored.
    static_cast<void>(CSetmoor::NewFromDict(settings, "< Setmoor < category dict > >"));
    ASSERT_EQ(NewFromDict::count(), 1u);
    // The dictionary itself must come first, and the schema follows as plain text.
    EXPECT_EQ(NewFromDict::argument<0>(), settings.object());
    EXPECT_STREQ(NewFromDict::argument<1>(), "< Setmoor < category dict > >");
}

// The colour engine.
using ZYNObject = void*;
using MakeProfileList = Pinned<"ZYNInterface2", "MakeProfileList", "ZYN_MakeProfileListProc2",
                               std::uint32_t(ZYNObject* list, std::uint32_t code)>;
using ProfileListCount = Pinned<"ZYNInterface2", "ProfileListCount", "ZYN_ProfileListCountProc2",
                                std::uint32_t(ZYNObject list, std::uint32_t* count)>;
using ItemDescription = Pinned<"ZYNInterface2", "ProfileListItemDescription", "ZYN_ProfileListItemDescriptionProc2",
                               std::uint32_t(ZYNObject list, std::uint32_t index, ZYNObject* string)>;
using StringASCII = Pinned<"ZYNInterface2", "StringASCII", "ZYN_StringASCIIProc2",
                           std::uint32_t(ZYNObject string, char* text, void* further, std::uint32_t capacity)>;
using MakeString = Pinned<"ZYNInterface2", "MakeString", "ZYN_MakeStringProc2",
                          std::uint32_t(ZYNObject* string, const char* bytes, const char16_t* units)>;
using FromDescription = Pinned<"ZYNInterface2", "ProfileFromDescription", "ZYN_ProfileFromDescriptionProc2",
                               std::uint32_t(ZYNObject* profile, ZYNObject description)>;
using ProfileHeader =
    Pinned<"ZYNInterface2", "ProfileHeader", "ZYN_ProfileHeaderProc2", std::uint32_t(ZYNObject profile, void* header)>;

// Holds the objects that the engine wrote through out pointers. A recorded out pointer gives just
// an address, so the object is copied here while that address is still valid.
std::vector<ZYNObject> gOut;
// Run after a pinned proc. The first parameter is the out pointer, and Rest absorbs the remaining
// parameter types, so one template fits procs with different signatures.
template <class Pin, class... Rest>
void keepOut(ZYNObject* out, Rest...) {
    // Reading *out makes sense only once the proc has filled it, which is why this is installed as
    // the pin's after hook.
    gOut.push_back(*out);
}

// Follows one object through the engine: the list made first must be the one counted and read, and
// the string made from its description must be the one used to find the profile.
TEST_F(ObjectLibraryCalls, TheColourEngineIsAskedForListsDescriptionsAndProfilesInItsArgumentOrder) {
    // Installed before the list is made, or its handle would be missed.
    MakeProfileList::after = keepOut<MakeProfileList, std::uint32_t>;
    const Pins<MakeProfileList, ProfileListCount, ItemDescription, StringASCII, MakeString, FromDescription,
               ProfileHeader>
        pins;
    const CZYNProfileList list(ZYNListCode::RGBStandard);
    // Exactly one list may be made, and at(0) depends on it.
    ASSERT_EQ(gOut.size(), 1u);
    const ZYNObject madeList = gOut.at(0);
    ASSERT_NE(madeList, nullptr);
    // Makes the call that ProfileListCount is checked for below, and guarantees that item 0
    // exists.
    ASSERT_GT(list.Count(), 0u);
    const std::string description = list.Description(0);
    EXPECT_FALSE(description.empty());

    // The code is four characters packed with the first in the highest byte: 72 is r, 53 is S, 74
    // is t and 64 is d.
    EXPECT_EQ(MakeProfileList::argument<1>(), 0x72537464u) << "'rStd'";
    EXPECT_EQ(ProfileListCount::argument<0>(), madeList);
    // The address is the wrapper's own, so the test can ask no more than that one was given.
    EXPECT_NE(ProfileListCount::argument<1>(), nullptr);
    EXPECT_EQ(ItemDescription::argument<0>(), madeList);
    // The index passed to Description reaches the engine unchanged, counted from zero.
    EXPECT_EQ(ItemDescription::argument<1>(), 0u);
    // The text is fetched with a single call into a buffer of 1024, without asking for the length
    // first.
    ASSERT_EQ(StringASCII::count(), 1u);
    EXPECT_NE(StringASCII::argument<1>(), nullptr);
    EXPECT_NE(StringASCII::argument<2>(), nullptr);
    EXPECT_EQ(StringASCII::argument<3>(), 1024u);

    // Drops the list, so that at(0) below is the string made next.
    gOut.clear();
    MakeString::after = keepOut<MakeString, const char*, const char16_t*>;
    const CZYNProfile profile = ZYNProfileFromDescription(MakeZYNString(description.c_str()));
    ASSERT_TRUE(profile);
    EXPECT_TRUE(ZYNHeaderOf(profile));
    ASSERT_EQ(MakeString::count(), 1u);
    // Compared as text, because one side is a std::string.
    EXPECT_EQ(MakeString::argument<1>(), description);
    // A narrow string fills the bytes argument and leaves the wide one null. The u"wide" call at
    // the end must do the reverse.
    EXPECT_EQ(MakeString::argument<2>(), nullptr);
    ASSERT_EQ(FromDescription::count(), 1u);
    EXPECT_NE(FromDescription::argument<0>(), nullptr);
    // The lookup must receive the string object that MakeString produced, not the characters.
    EXPECT_EQ(FromDescription::argument<1>(), gOut.at(0));
    EXPECT_EQ(ProfileHeader::argument<0>(), profile.get());
    EXPECT_NE(ProfileHeader::argument<1>(), nullptr);

    static_cast<void>(MakeZYNString(u"wide"));
    // The 1 in parentheses picks the second recorded call, since the narrow string above was the
    // first.
    EXPECT_EQ(MakeString::argument<1>(1), nullptr);
    EXPECT_EQ(std::u16string_view(MakeString::argument<2>(1)), u"wide");
}

}  // namespace
}  // namespace vorn::test
