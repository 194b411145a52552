/*
 * Checks the small conversions beneath the engine's objects: text encodings, fixed-point numbers,
 * the written form of each kind of object, copies between documents, file names and bookmarks.
 * Most tests put their objects under the catalog, save, and read the source text back from the
 * file by its path from Root, so they judge what a reader would find and not what the handles
 * report.
 */
#include <cmath>

#include "host/navigation.h"
#include "tests/host/host_fixture.h"
#include "tests/pdf_support/pdf_file.h"

namespace vorn::test {
namespace {

using namespace std::string_literals;
using Objects = HostTest;

TEST(Encodings, Utf8JoinsSurrogatePairs) {
    // The second row holds the first and last code of each length: 7F takes one byte, 80 and 7FF
    // two, 800 and FFFF three. The last row has a low surrogate before a high one and a high one
    // at the end; none of them forms a pair, so each becomes U+FFFD.
    const std::pair<std::u16string, std::string> kCases[] = {
        {u"", ""},
        {u"\x7F\x80\x7FF\x800\xFFFF", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        {u"a\U0001F600\U0010FFFF", "a\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
        {u"\xDE00\xD83Dz\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBDz\xEF\xBF\xBD"},
    };
    for (const auto& [text, bytes] : kCases) EXPECT_EQ(EncodeUtf8(text), bytes);
}

TEST(Encodings, ATextStringHasItsHighBytesFirst) {
    EXPECT_EQ(MakePdfTextString(u""), "\xFE\xFF");
    // The s suffix keeps the zero byte, at which a plain literal would end when made into a
    // string.
    EXPECT_EQ(MakePdfTextString(u"z\u20AC"), "\xFE\xFF\0z\x20\xAC"s);
}

TEST_F(Objects, CoordinatesStopAtTheEndsOfTheRange) {
    // Values are in 1/65536: 0.3 gives 19660.8, rounded to 19661. 32767.999999 would round up to
    // 2^31, one more than fits, and so stops at INT32_MAX.
    const std::pair<double, host::Fixed> kCases[] = {
        {0.3, 19661}, {-1.5, -0x18000}, {32767.999999, INT32_MAX}, {1e30, INT32_MAX}, {-INFINITY, INT32_MIN}, {NAN, 0}};
    for (const auto& [value, fixed] : kCases) EXPECT_EQ(host::toFixed(value), fixed) << value;
    // y is measured downwards from the top edge, so -1e9 leads upwards and both coordinates stop
    // at the upper end.
    EXPECT_EQ(host::fromTopLeft({host::kOne, host::kOne, 0, 0}, 1e9, -1e9), (host::Point{INT32_MAX, INT32_MAX}));
    EXPECT_EQ(host::divide(host::kOne, 0), INT32_MAX);
}

TEST_F(Objects, EveryKindIsReadBackAsItWasWritten) {
    const auto real = [&](float value) {
        return host::Object(host::objectProcs().newReal(objects().raw(), false, value));
    };
    const host::Object destroyed = objects().newDictionary(0, host::Storage::Indirect);
    // newFixed(-1) is -1/65536, too small for the digits written, and comes out as 0 without a
    // sign. An empty handle and a destroyed object both come out as null.
    const std::pair<host::Object, const char*> kCases[] = {
        {objects().newInteger(INT32_MIN), "-2147483648"},
        {objects().newFixed(host::toFixed(-0.05)), "-0.05"},
        {objects().newFixed(-1), "0"},
        {real(0.00048828125f), "0.00048828"},
        {real(1234.567f), "1234.567"},
        {real(NAN), "0"},
        {objects().newBoolean(false), "false"},
        {objects().newName("A b/\xE9"), "/A#20b#2f#e9"},
        {objects().newArrayOf({objects().newName(""), objects().newInteger(1), {}, destroyed}), "[ / 1 null null ]"},
        {objects().newString("a)\\("), "(a\\)\\\\\\()"},
        {objects().newString("\r\0\xFF"s), "<0d00ff>"},
    };
    const host::Object all = objects().newArray(0);
    for (const auto& [object, source] : kCases) all.append(object);
    objects().catalog().put("All", all);
    // Destroyed only after the array refers to it, so that the file has to cope with a reference
    // to nothing.
    destroyed.destroy();

    PdfFile file(save());
    for (int index = 0; const auto& [object, source] : kCases) {
        EXPECT_EQ(file.source("Root/All/" + std::to_string(index++)), source);
    }
}

TEST_F(Objects, ADeepCopyKeepsCyclesAndOutlivesItsSource) {
    host::Object copy;
    {
        const auto other = host::OwnedDocument::create();
        const host::ObjectDocument source = other.get().objects();
        const host::Object stream =
            source.newStream("data", source.newDictionaryOf({{"Filter"_atom, source.newName("FlateDecode")}}));
        // The stream holds an array that holds the stream, so a copy that did not remember what it
        // had copied would never end.
        stream.put("Loop", source.newArrayOf({stream}));
        // An object of another document cannot be put here directly; it has to go through
        // copyInto.
        EXPECT_FALSE(host::guarded([&] { objects().catalog().put("Foreign", stream); }));
        copy = stream.copyInto(objects());
    }
    // The loop must lead to the copy itself, and the source document is closed by now.
    EXPECT_EQ(copy.get("Loop").item(0), copy);
    objects().catalog().put("Copy", copy);
    EXPECT_EQ(decodedData(PdfFile(save()).at("Root/Copy")), "data");
}

TEST_F(Objects, FilesAreNamedFromTheFolderOfTheBase) {
    const struct {
        // The relative column is the Windows form and portable the string in the PDF. In the
        // second row x\.. cancels out, and one step up from pdf leads to sub. Another drive or
        // share has no relative form, so the target stays absolute.
        const char16_t *target, *base, *relative;
        const char* portable;
    } kCases[] = {
        {u"C:\\docs\\a.docx", u"c:\\DOCS\\out.pdf", u"a.docx", "(a.docx)"},
        {u"C:\\docs\\x\\..\\sub\\a", u"C:\\docs\\pdf\\out.pdf", u"..\\sub\\a", "(../sub/a)"},
        {u"D:\\docs\\a", u"C:\\docs\\out.pdf", u"D:\\docs\\a", "(/D/docs/a)"},
        {u"\\\\server\\one\\a", u"\\\\server\\two\\out.pdf", u"\\\\server\\one\\a", "(/server/one/a)"},
        {u"\\home\\a", u"/home/out.pdf", u"a", "(a)"},
        {u"..\\a", u"C:\\docs\\out.pdf", u"..\\a", "(../a)"},
        {u"C:\\a", nullptr, u"C:\\a", "(/C/a)"},
    };
    for (const auto& [targetText, baseText, relative, portable] : kCases) {
        const host::Path target(targetText), base = baseText ? host::Path(baseText) : host::Path();
        EXPECT_EQ(target.relativeTo(base), relative) << portable;
        objects().catalog().put("File", host::FileSpec(document(), target, base).object());
        EXPECT_EQ(PdfFile(save()).source("Root/File/F"), portable);
    }
    EXPECT_FALSE(host::FileSpec(document(), host::Path(u""), {}).isValid());
}

TEST_F(Objects, BookmarksAreChainedAndCounted) {
    const auto root = host::Bookmark::rootOf(document());
    // All four bookmarks count at the root, and first counts its two descendants. The last check
    // reads these as 4 and 2, joined to "42".
    const host::Bookmark first = root.addChild(u"\u0100a");
    root.addChild(host::Text(u"second"));
    first.addChild(u"inner").addChild(u"innermost");

    PdfFile file(save());
    EXPECT_EQ(file.at("Root/Outlines/Last/Prev/Title").getUTF8Value(), "\u0100a");
    EXPECT_EQ(file.at("Root/Outlines/First/Next/Title").getUTF8Value(), "second");
    EXPECT_EQ(file.source("Root/Outlines/Count") + file.source("Root/Outlines/First/First/Parent/Count"), "42");
}

}  // namespace
}  // namespace vorn::test
