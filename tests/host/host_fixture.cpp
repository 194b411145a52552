#include "tests/host/host_fixture.h"

#include <vorn/conversion.h>

#include "standins/addin/pdf/library.h"
#include "standins/addin/pdf/testing.h"
#include "tests/support/folders.h"

namespace vorn::test {

namespace {

// Named at namespace scope because the path data takes the address of its verbs.
constexpr HostPathVerb kRectangle = HostPathVerb::Rectangle;

}  // namespace

void HostTest::SetUp() {
    ASSERT_TRUE(host::storeTables(addin::pdf::tables()));
    startOver();
}

void HostTest::TearDown() {
    // The document must be closed before the count, or its own handles would be counted as leaks.
    fDocument = {};
    EXPECT_EQ(addin::pdf::liveCount(), 0u);
    EXPECT_EQ(addin::pdf::openFrameCount(), 0u);
}

void HostTest::startOver() {
    fDocument = host::OwnedDocument::create();
    // The font was made from a dictionary of the closed document, so the next drawText has to make
    // a new one.
    fFont = nullptr;
    fLine = 0;
}

// The edges run left, top, right, bottom, with y growing upwards.
host::Page HostTest::addPage() const { return document().appendPage({0, 200 * host::kOne, 200 * host::kOne, 0}); }

void HostTest::drawText(const host::Content& content, std::string_view text, double x, double y, float gap) {
    constexpr float kWidth = 0.6f;
    if (!fFont) {
        const host::Object dictionary = objects().newDictionaryOf({{"Type"_atom, objects().newName("Font")},
                                                                   {"Subtype"_atom, objects().newName("Type1")},
                                                                   {"BaseFont"_atom, objects().newName("Courier")}},
                                                                  host::Storage::Indirect);
        const HostFontDescription description{"Courier New", 400, false, 1};
        fFont = host::contentWriteProcs().newFont(dictionary.raw(), &description);
    }
    std::vector<HostGlyph> glyphs;
    // Positions are in ems: with a gap of 0.5 the third glyph starts at 2 * 1.1 = 2.2. The
    // unsigned char keeps bytes above 0x7F from turning negative.
    for (const unsigned char code : text) glyphs.push_back({code, glyphs.size() * (kWidth + gap), 0, kWidth});
    const auto left = static_cast<float>(x), bottom = static_cast<float>(y);
    // The matrix scales an em to 10 points, so a glyph of 0.6 em takes the 6 points that the
    // bounds add for each one.
    const HostTextRun run{.font = fFont,
                          .matrix = {10, 0, 0, 10, x, y},
                          .glyphs = glyphs.data(),
                          .glyphCount = glyphs.size(),
                          .bounds = {left, bottom + 10, left + 6 * glyphs.size(), bottom}};
    const host::GraphicsState state;
    host::contentWriteProcs().addTextRun(content.raw(), &run, &state);
}

void HostTest::drawRect(const host::Content& content, std::array<float, 4> rect, const host::GraphicsState& state,
                        host::PaintOp op, const HostMatrix& matrix) {
    const HostPathData path{&kRectangle, 1, rect.data(), rect.size()};
    host::contentWriteProcs().addPath(content.raw(), &path, op, &matrix, &state);
}

host::Element HostTest::rectClip(std::array<float, 4> rect, const host::Element& parent) {
    const HostPathData path{&kRectangle, 1, rect.data(), rect.size()};
    return host::Element::adopt(host::contentWriteProcs().newClip(parent.raw(), &path, false));
}

host::GraphicsState HostTest::rgb(double red, double green, double blue) const {
    const host::ColorValue color{host::ColorSpace::fromObject(objects().newName("DeviceRGB")).raw(),
                                 {host::toFixed(red), host::toFixed(green), host::toFixed(blue)}};
    return {.fill = color, .stroke = color};
}

host::Container HostTest::addMarkedText(const host::Page& page, host::StructElement element, std::string_view text) {
    const host::Container container = host::Container::make(element.role(), host::Content::make());
    // The container goes onto the page and under the element while it is still empty, and drawText
    // fills it afterwards through the same handle.
    page.acquireContent().append(container);
    element.insertMarkedContent(page.object(), container);
    // Lines go down from 180 in steps of 12 to 24, and the fifteenth starts at 180 again. The
    // counter runs on across pages until startOver.
    drawText(container.content(), text, 10, 180 - 12 * (fLine++ % 14));
    return container;
}

host::StructElement HostTest::addElement(const char* role, host::StructElement parent) const {
    const auto element = host::StructElement::makeRefined(document(), host::Atom(role));
    // Without a parent the element becomes the last kid of the structure tree root, which is
    // created on first need.
    if (parent) {
        parent.insertKid(element);
    } else {
        host::StructTreeRoot::getOrCreate(document()).insertKid(element);
    }
    return element;
}

std::filesystem::path HostTest::save(const SaveAs& format, std::filesystem::path path) const {
    // The default name is the same each time, so a later save replaces the file of an earlier one.
    if (path.empty()) path = scratchDir() / "saved.pdf";
    VornConversionResult result{};
    result.saveFlags = format.saveFlags;
    result.compressionFlags = format.compressionFlags;
    result.pdfMajorVersion = 1;
    result.pdfMinorVersion = static_cast<std::uint16_t>(format.minorVersion);
    addin::pdf::save(document().raw(), result, path);
    return path;
}

}  // namespace vorn::test
