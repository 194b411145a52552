/*
 * Tests the owners of Automation data: Bstr, ComPtr, Variant and the SAFEARRAY helpers, with the
 * conversions of a Variant to text and numbers. Every test uses one fixture, which compares the
 * number of live system objects before and after, so an owner that frees too little or too much
 * fails even where the values are right. Counted stands in for a COM object whose references can
 * be read at any moment.
 */
#include <gmock/gmock.h>

#include "platform/bstr.h"
#include "platform/com_ptr.h"
#include "platform/live_objects.h"
#include "platform/text.h"
#include "platform/variant.h"

namespace vorn::platform {
namespace {

class Automation : public testing::Test {
    // Runs after the locals of the test body are destroyed, so their owners have already let go.
    void TearDown() override { EXPECT_EQ(liveSystemObjects(), fLiveAtStart); }

    const std::optional<std::size_t> fLiveAtStart = liveSystemObjects();
};

// Starts at no references and never deletes itself, so it can live on the stack and be read after
// its last Release.
struct Counted : IUnknown {
    HRESULT QueryInterface(REFIID iid, void** object) override {
        *object = nullptr;
        // A test sets refusal to choose the error that the caller meets.
        if (iid != IID_IUnknown) return refusal;
        AddRef();
        *object = this;
        return S_OK;
    }
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }

    ULONG references = 0;
    HRESULT refusal = E_NOINTERFACE;
};

auto raises(HRESULT result) { return testing::Throws<ComError>(testing::Property(&ComError::result, result)); }

TEST_F(Automation, CopiesOfABstrShareOneText) {
    // The length is given because the text has a NUL inside, where a plain literal would end.
    const std::u16string text(u"é\0b", 3);
    Bstr first(text);
    const Bstr second = first;
    EXPECT_EQ(second.get(), first.get());

    *first.put() = allocateBstr(u"other");
    // Writing through put() replaces only the text of first, although both shared one before.
    EXPECT_EQ(first.ansi(), "other");
    EXPECT_EQ(second.view(), text);
    EXPECT_EQ(second.ansi(), std::string("\xE9\0b", 3));
    EXPECT_EQ(Bstr().view().data()[0], u'\0');
    // An empty text is still an allocated BSTR, unlike a Bstr without any.
    EXPECT_NE(Bstr(u"").get(), nullptr);
}

TEST_F(Automation, OwnersBalanceAnObjectsReferences) {
    Counted object;
    {
        const auto pointer = queryInterface<IUnknown>(&object, IID_IUnknown);
        ComPtr<IUnknown> copy = pointer;
        const Variant variant = Variant::ofUnknown(&object);
        Variant moved = Variant(variant);
        // One reference each for pointer, copy, variant and moved. Then copy and moved let go,
        // which leaves two.
        EXPECT_EQ(object.references, 4u);
        copy = {};
        moved = Variant::ofText(u"text");
        EXPECT_EQ(object.references, 2u);
    }
    EXPECT_EQ(object.references, 0u);
}

TEST_F(Automation, OnlyAMissingInterfaceIsNoError) {
    Counted object;
    const auto missing = queryInterface<IDispatch>(&object, IID_IDispatch);
    EXPECT_FALSE(missing);
    // Using the empty pointer throws and does not reach a null address.
    EXPECT_THAT([&] { missing->AddRef(); }, raises(E_POINTER));
    object.refusal = E_ACCESSDENIED;
    EXPECT_THAT([&] { queryInterface<IDispatch>(&object, IID_IDispatch); }, raises(E_ACCESSDENIED));
}

TEST_F(Automation, ArraysAreCopiedWithTheirVariantAndLockedByElementSize) {
    const std::int32_t pages[] = {3, 5};
    Variant original = Variant::ofArray(VT_I4, makeSafeArray<std::int32_t>(VT_I4, pages));
    const Variant copy = original;
    original.put();
    // VT_ARRAY (0x2000) with VT_I4 (3). The copy must still have its array after put() on the
    // original.
    ASSERT_EQ(copy.vt, 0x2003);

    const SafeArrayLock<std::int32_t> lock(copy.parray);
    EXPECT_THAT(lock.elements(), testing::ElementsAre(3, 5));
    // A locked array refuses to be destroyed, so the variant still owns it and frees it later.
    EXPECT_EQ(SafeArrayDestroy(copy.parray), DISP_E_ARRAYISLOCKED);
    // The element size has to match: a pointer has 8 bytes here, a VT_I4 has 4.
    EXPECT_EQ(SafeArrayLock<void*>(copy.parray).result(), E_INVALIDARG);
    EXPECT_EQ(SafeArrayLock<std::int32_t>(nullptr).result(), E_INVALIDARG);
}

TEST_F(Automation, AnArrayOfAddressesFitsAVariant) {
    std::uint32_t page = 0;
    std::uint32_t* const addresses[] = {&page};
    const Variant array = Variant::ofArray(VT_INT_PTR, makeSafeArray<std::uint32_t*>(VT_INT_PTR, addresses));
    // VT_ARRAY with VT_INT_PTR, which is 37 or 0x25.
    EXPECT_EQ(array.vt, 0x2025);
    EXPECT_THAT(SafeArrayLock<std::uint32_t*>(array.parray).elements(), testing::ElementsAre(&page));
}

TEST_F(Automation, ValuesBecomeText) {
    // A double is written with at most 15 significant digits, and true is -1, as VARIANT_TRUE is.
    const std::pair<Variant, std::string_view> kCases[] = {
        {Variant::ofDouble(11), "11"},
        {Variant::ofDouble(10.56), "10.56"},
        {Variant::ofDouble(1 / 3.0), "0.333333333333333"},
        {Variant::ofDouble(1e20), "1E+20"},
        {Variant::ofFloat(0.1f), "0.1"},
        {Variant::ofInt32(-42), "-42"},
        {Variant::ofBool(true), "-1"},
        {Variant::ofText(u"same"), "same"},
        {Variant(), ""},
    };
    for (const auto& [value, text] : kCases) EXPECT_EQ(toUtf8(value.changedTo(VT_BSTR).text()), text);
}

TEST_F(Automation, ValuesBecomeNumbersOrSayWhyNot) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Spaces around a number are
    // accepted.
    const std::pair<Variant, LONG> kCases[] = {
        {Variant::ofDouble(2.5), 2}, {Variant::ofFloat(3.5f), 4},      {Variant::ofText(u" 12 "), 12},
        {Variant::ofBool(true), -1}, {Variant::ofInt32(7, VT_INT), 7}, {Variant(), 0},
    };
    for (const auto& [value, number] : kCases) EXPECT_EQ(value.changedTo(VT_I4).lVal, number);
    EXPECT_EQ(Variant::ofText(u"72.5").changedTo(VT_R4).fltVal, 72.5f);

    // 3e9 is above the largest LONG, 2147483647, and 1e39 above the largest float, about 3.4e38.
    EXPECT_THAT([] { Variant::ofDouble(3e9).changedTo(VT_I4); }, raises(DISP_E_OVERFLOW));
    EXPECT_THAT([] { Variant::ofDouble(1e39).changedTo(VT_R4); }, raises(DISP_E_OVERFLOW));
    EXPECT_THAT([] { Variant::ofText(u"12 pages").changedTo(VT_I4); }, raises(DISP_E_TYPEMISMATCH));
    EXPECT_FALSE(Variant::omitted().tryChangeTo(VT_I4));
}

}  // namespace
}  // namespace vorn::platform
