/*
 * Builds PDF form objects through the host's tables and checks their boxes, matrices, resources
 * and content. Some tests read the objects straight from the document; others hang the form on the
 * catalog, save the file and follow paths such as Root/Form/BBox in it. The fixture installs the
 * host's tables before it creates a document, and at the end of each test it checks that no host
 * frame was left open.
 */
#include <gtest/gtest.h>
#include <vorn/conversion.h>

#include "host/document.h"
#include "host/frame.h"
#include "standins/addin/pdf/library.h"
#include "standins/addin/pdf/testing.h"
#include "structure/navigation/form_content_builder.h"
#include "structure/navigation/form_geometry.h"
#include "tests/pdf_support/pdf_file.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

using host::kOne;

// Whole points become fixed-point numbers by the factor kOne. The product is an int, so the
// arguments have to stay small.
constexpr host::Rect points(int left, int bottom, int right, int top) {
    return SetFixedRect(left * kOne, bottom * kOne, right * kOne, top * kOne);
}

constexpr host::Matrix wholeMatrix(int a, int b, int c, int d, int e, int f) {
    return SetFixedMatrix(a * kOne, b * kOne, c * kOne, d * kOne, e * kOne, f * kOne);
}

class Forms : public testing::Test {
protected:
    Forms() {
        // Everything of the host is reached through these tables, so they are stored before the
        // document is created.
        host::storeTables(addin::pdf::tables());
        fDocument = host::OwnedDocument::create();
        fObjects = fDocument.get().objects();
    }

    // The body runs while the document is still open. A frame that was pushed and not popped, for
    // instance after a raise, shows up here.
    ~Forms() override { EXPECT_EQ(addin::pdf::openFrameCount(), 0u); }

    host::Object formOf(const host::Rect& box, std::optional<host::Matrix> matrix = {}) const {
        // The content is left uncompressed so that it can be recognized again in the saved file.
        return MakeFormXObject(MakeContentStream(fObjects, "0 0 m", {}, Compression::Off), matrix, box,
                               FormSource::InPlace);
    }

    // Saves the document with the form as the catalog's "Form".
    std::filesystem::path saveWith(host::Object form) const {
        fDocument.get().appendPage(points(0, 0, 100, 100));
        // The entry makes the form reachable from the root, and so readable as Root/Form in the
        // saved file.
        fObjects.catalog().put("Form", form);
        const std::filesystem::path path = scratchDir() / "form.pdf";
        addin::pdf::save(fDocument.get().raw(), {.pdfMajorVersion = 1, .pdfMinorVersion = 7}, path);
        return path;
    }

    host::OwnedDocument fDocument;
    host::ObjectDocument fObjects;
};

TEST_F(Forms, ARectangleIsReadAsFarAsItHoldsNumbers) {
    // 40000 and -40000 lie outside the range of a fixed number and are held at its ends instead of
    // wrapping round.
    const host::Object array = fObjects.newArrayOf(
        {fObjects.newInteger(-40000), fObjects.newFixed(0x28000), fObjects.newInteger(40000), fObjects.newInteger(12)});
    EXPECT_EQ(ReadRectArray(array), SetFixedRect(INT32_MIN, 0x28000, INT32_MAX, 12 * kOne));

    array.putItem(2, fObjects.newName("Oops"));
    // Reading stops at the name: the right edge is 0, and so is the top, although a good 12 still
    // stands behind it.
    EXPECT_EQ(ReadRectArray(array), SetFixedRect(INT32_MIN, 0x28000, 0, 0));
    EXPECT_EQ(ReadRectArray(fObjects.newDictionary(1)), host::Rect{});
}

// The threshold is 300 bytes: content of that size stays plain, and one byte more is compressed if
// asked for.
TEST_F(Forms, OnlyLongContentIsCompressedAndOnlyOnRequest) {
    const auto isCompressed = [&](std::size_t size, Compression compression) {
        return MakeContentStream(fObjects, std::string(size, ' '), {}, compression).has("Filter");
    };
    EXPECT_FALSE(isCompressed(300, Compression::On));
    EXPECT_TRUE(isCompressed(301, Compression::On));
    EXPECT_FALSE(isCompressed(301, Compression::Off));
}

TEST_F(Forms, ACopyGetsTheNewMatrixAfterItsOwnAndLeavesTheOriginalAlone) {
    // An identity matrix is not written, as it is what a form without the entry has.
    EXPECT_FALSE(formOf(points(0, 0, 1, 1), host::Matrix{}).has("Matrix"));

    const host::Object original = formOf(points(0, 0, 1, 1), wholeMatrix(1, 0, 0, 1, 5, 0));
    const host::Object copy = MakeFormXObject(original, wholeMatrix(2, 0, 0, 2, 0, 0), {}, FormSource::Copy);
    // The form's own matrix acts first: x becomes x + 5, then doubled 2x + 10, hence the 10. In
    // the other order the shift would have stayed 5.
    EXPECT_EQ(ReadMatrixEntry(copy, "Matrix"_atom), wholeMatrix(2, 0, 0, 2, 10, 0));
    EXPECT_EQ(ReadMatrixEntry(original, "Matrix"_atom), wholeMatrix(1, 0, 0, 1, 5, 0));
}

TEST_F(Forms, AWrittenFormHasItsLowerLeftCornerAtTheOriginHoweverItIsTurned) {
    const std::pair<int, host::Rect> cases[] = {{0, points(0, 0, 40, 20)},
                                                {90, points(0, 0, 20, 40)},
                                                {180, points(0, 0, 40, 20)},
                                                {-90, points(0, 0, 20, 40)}};
    for (const auto& [degrees, expected] : cases) {
        FormContentBuilder builder;
        // The drawn box of 20 by 10 is doubled and moved by 5, so it covers 5 to 45 across and 5
        // to 25 up. That is the written BBox at each angle; the turn and the move to the origin
        // are in the Matrix alone.
        builder.addXObjectResource("A"_atom, {}, formOf(points(0, 0, 20, 10), wholeMatrix(2, 0, 0, 2, 5, 5)));
        builder.drawXObject("A"_atom, true);
        const host::Object form = builder.writeForm(fObjects, degrees);

        EXPECT_EQ(ReadRectEntry(form, "BBox"_atom), points(5, 5, 45, 25));
        EXPECT_EQ(host::transform(ReadMatrixEntry(form, "Matrix"_atom), builder.getBounds()), expected) << degrees;
    }
}

TEST_F(Forms, TheBuilderTakesLongNamesManyDrawingsAndFormsOfOtherDocuments) {
    const host::OwnedDocument other = host::OwnedDocument::create();
    const std::string name(100, 'N');
    FormContentBuilder builder;
    builder.setExtGState({.strokeAlpha = kOne / 2});
    builder.setBlendMode("Multiply"_atom);
    builder.addXObjectResource(host::Atom(name.c_str()), {}, other.get().objects().newStream("foreign"));
    // The name is taken already, so the first stream stays, as the "foreign" below shows.
    builder.addXObjectResource(host::Atom(name.c_str()), {}, fObjects.newStream("too late"));
    for (int count = 0; count < 2; ++count) builder.drawXObject(host::Atom(name.c_str()), false);
    // The box comes from this point alone, because the drawings were added without their bounds.
    // Half a line's width on each side makes 9.5 to 10.5 out of 10.
    builder.includePoint({10 * kOne, 20 * kOne}, true);

    PdfFile file(saveWith(builder.writeForm(fObjects)));
    EXPECT_EQ(decodedData(file.at("Root/Form")), "/R0 gs /" + name + " Do\n/" + name + " Do\n");
    EXPECT_EQ(decodedData(file.at("Root/Form/Resources/XObject/" + name)), "foreign");
    EXPECT_EQ(file.source("Root/Form/BBox"), "[ 9.5 19.5 10.5 20.5 ]");
    EXPECT_EQ(
        file.source("Root/Form/Resources/ExtGState"),
        "<< /R0 << /AIS false /CA 0.5 /Type /ExtGState >> /R1 << /AIS false /BM /Multiply /Type /ExtGState >> >>");
}

// The outer form sets the opacity once and draws the middle one, a transparency group that holds
// the original. The content is thus composed first and faded as a whole, and its overlapping parts
// do not show through each other.
TEST_F(Forms, AWrappedFormIsDrawnAsOneGroupThroughTheOpacity) {
    PdfFile file(saveWith(WrapInFormXObject(formOf(points(0, 0, 18, 20)), host::toFixed(0.3))));
    const std::string outer = "Root/Form", middle = outer + "/Resources/XObject/MWFOForm";

    EXPECT_EQ(decodedData(file.at(outer)), "/R0 gs /MWFOForm Do\n");
    EXPECT_EQ(decodedData(file.at(middle)), "/Form Do\n");
    EXPECT_EQ(decodedData(file.at(middle + "/Resources/XObject/Form")), "0 0 m");
    EXPECT_EQ(file.source(outer + "/Resources/ExtGState/R0"), "<< /AIS false /CA 0.3 /Type /ExtGState /ca 0.3 >>");
    for (const std::string& form : {outer, middle}) {
        EXPECT_EQ(file.source(form + "/BBox"), "[ 0 0 18 20 ]");
        EXPECT_EQ(file.source(form + "/Matrix"), "[ 1 0 0 1 0 0 ]");
        EXPECT_EQ(file.source(form + "/Group"), "<< /S /Transparency >>");
        EXPECT_EQ(file.source(form + "/Resources/ProcSet"), "[ /PDF ]");
    }
}

TEST_F(Forms, NoRaiseOfTheHostLeavesTheWrapping) {
    const host::Object form = formOf(points(0, 0, 18, 20));
    // The difference of two counts tells how many host calls one wrapping makes, so the loop can
    // let each of them raise in turn, from the last to the first.
    const std::size_t before = addin::pdf::callCount();
    WrapInFormXObject(form, kOne);
    for (std::size_t call = addin::pdf::callCount() - before; call > 0; --call) {
        addin::pdf::raiseAtCall(call);
        EXPECT_TRUE(host::guarded([&] { WrapInFormXObject(form, kOne); })) << call;
    }
    // Takes the raise back, so that the release of the document and the tests after this one are
    // not hit by it.
    addin::pdf::raiseAtCall(0);
}

}  // namespace
}  // namespace vorn::test
