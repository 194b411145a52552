// How large each page comes out, held against the frame that its metafile's header states.
#include <gmock/gmock.h>

#include <fstream>

#include "tests/conversion_support/conversion.h"
#include "tests/pdf_support/pdf_file.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;
using testing::Optional;

// Header fields of an enhanced metafile, by their byte offset.
enum HeaderField { kBounds = 8, kFrame = 24, kDevicePixels = 72, kDeviceMillimetres = 80 };

struct Size {
    double width, height;
};

// In points, from the header's own bytes: the frame is in 0.01 mm.
Size frameSizeOf(const std::filesystem::path& metafile) {
    // Left, top, right and bottom. The array starts at zero, so a file that cannot be read gives
    // an empty size, which no real page matches. A width of 21590 gives 21590 * 72 / 2540 = 612
    // points.
    std::int32_t frame[4] = {};
    std::ifstream(metafile, std::ios::binary).seekg(kFrame).read(reinterpret_cast<char*>(frame), sizeof frame);
    return {(frame[2] - frame[0]) * 72.0 / 2540, (frame[3] - frame[1]) * 72.0 / 2540};
}

std::vector<Size> pageSizes(const std::filesystem::path& pdf) {
    std::vector<Size> sizes;
    PdfFile file(pdf);
    for (QPDFObjectHandle page : file.pages()) {
        std::vector<double> box;
        for (QPDFObjectHandle number : page.getKey("/MediaBox").getArrayAsVector())
            box.push_back(number.getNumericValue());
        // The box need not start at 0, as in "[ 48 0 96 48 ]" below, so its edges are subtracted.
        sizes.push_back({box.at(2) - box.at(0), box.at(3) - box.at(1)});
    }
    return sizes;
}

// As the PDF writes them: "[ 0 0 612 792 ]".
std::vector<std::string> mediaBoxes(const std::filesystem::path& pdf) {
    std::vector<std::string> boxes;
    PdfFile file(pdf);
    for (QPDFObjectHandle page : file.pages()) boxes.push_back(page.getKey("/MediaBox").unparseResolved());
    return boxes;
}

// Allows 0.2 percent or half a point, whichever is more: 0.5 up to a length of 250 points, and
// 1.224 for 612.
bool sameLength(double measured, double expected) {
    return std::abs(measured - expected) <= std::max(0.002 * expected, 0.5);
}

using Changes = std::vector<std::pair<HeaderField, emf::Fields>>;

// Overwrites header fields in place and leaves the length and the records alone, so a header can
// be made to disagree with its drawing. Changes are applied in order, and at() throws if one would
// reach past the end of the metafile.
office::Page withFields(const emf::Page& page, const Changes& fields) {
    emf::Bytes bytes = page.bytes();
    for (const auto& [offset, values] : fields) {
        const emf::Bytes written = values.bytes();
        for (std::size_t at = 0; at < written.size(); ++at) bytes.at(offset + at) = written[at];
    }
    return {.bytes = bytes};
}

office::Description documentOf(std::vector<office::Page> pages) {
    office::Description description = wordDocument({});
    // Replaces whatever calls the empty document came with, so that the given pages are all it
    // draws.
    description.calls.assign(pages.begin(), pages.end());
    return description;
}

TEST(PageSize, EveryMetafileOfAnotherProgramIsAsLargeAsItsFrame) {
    if (!std::filesystem::exists(sharedDir() / "emf/sound")) GTEST_SKIP() << "the sample metafiles are not there";
    VORN_SKIP_WITHOUT_READERS();
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(sharedDir() / "emf/sound")) files.push_back(file);
    // A directory is listed in no particular order; sorting gives the pages the same order in each
    // run.
    std::ranges::sort(files);

    std::vector<office::Page> pages;
    for (const auto& file : files) pages.push_back({file});
    const std::vector<Size> sizes = pageSizes(convert(documentOf(pages)).pdf);
    // Stops here if a page is lost, because the loop below indexes the sizes by file.
    ASSERT_EQ(sizes.size(), files.size());
    for (std::size_t page = 0; page < files.size(); ++page) {
        const Size frame = frameSizeOf(files[page]);
        EXPECT_TRUE(sameLength(sizes[page].width, frame.width) && sameLength(sizes[page].height, frame.height))
            << files[page].filename() << " is " << sizes[page].width << " x " << sizes[page].height
            << " for a frame of " << frame.width << " x " << frame.height;
    }
}

// Written down before the pages that disagree with their frame were mended. The presentation is 960.0094 points wide by
// its frame, and the generated pages are a little off theirs too, by less than GDI+ rounds.
TEST(PageSize, APageWhoseHeaderAgreesWithItselfKeepsItsBoxToTheBit) {
    VORN_SKIP_WITHOUT_READERS();
    const std::string kLetter = "[ 0 0 612 792 ]", kLandscape = "[ 0 0 792 612 ]";
    // The generated pages come out in whole pixels of 600 dpi, 0.12 points each: the last one asks
    // for 100.5 x 33.3 points and gets 837 x 278 pixels, which are 100.44 x 33.36.
    const std::pair<office::Description, std::vector<std::string>> kDocuments[] = {
        {example("report"), {kLetter, kLetter}},
        {example("workbook"), {kLandscape, kLandscape, kLandscape}},
        {example("presentation"), std::vector<std::string>(3, "[ 0 0 960 540 ]")},
        {wordDocument({emf::Page(612, 792), emf::Page(792, 612), emf::Page(7200, 7200), emf::Page(96, 96),
                       emf::Page(100.5, 33.3)}),
         {kLetter, kLandscape, "[ 0 0 7200 7200 ]", "[ 0 0 96 96 ]", "[ 0 0 100.44 33.36 ]"}},
    };
    for (const auto& [description, boxes] : kDocuments) {
        EXPECT_THAT(mediaBoxes(convert(description).pdf), ElementsAreArray(boxes));
    }

    // The documents above have been checked by now, so a machine without the samples still tests
    // those.
    if (!haveSamples()) GTEST_SKIP() << "the samples are not there";
    EXPECT_THAT(mediaBoxes(convert(sample("word")).pdf), ElementsAre(kLetter, kLandscape, kLetter));
    EXPECT_THAT(mediaBoxes(convert(sample("excel")).pdf), ElementsAreArray(std::vector(8, kLetter)));
    EXPECT_THAT(mediaBoxes(convert(sample("powerpoint")).pdf),
                ElementsAreArray(std::vector<std::string>(4, "[ 0 0 720 405 ]")));
}

// A reference device of 1280 x 800 pixels on 320 x 240 mm has 101.6 x 84.67 pixels an inch, whatever the EMF+ header
// says. Its frame of 480 x 240 of them is 340.16 x 204.09 points.
TEST(PageSize, APageWhoseResolutionsDisagreeIsItsFrameAndThePictureFillsIt) {
    VORN_SKIP_WITHOUT_READERS();
    constexpr emf::Color kRed = 0xFF0000, kBlue = 0x0000FF;
    // The writer turns points into pixels as its own 600 dpi device would: 28.8 points are 240 pixels.
    emf::Page drawn;
    constexpr std::int64_t kEmfPlus = 0x2B464D45, kDualHeader = 0x14001;
    drawn.comment({kEmfPlus, kDualHeader, 28, 16, 0xDBC01002, 1, 96, 96});
    // Two squares of 240 pixels side by side, which together fill the 480 x 240 pixels of the
    // frame.
    drawn.fill({0, 0, 28.8f, 28.8f}, kRed).fill({28.8f, 0, 28.8f, 28.8f}, kBlue);
    // The frame is 120 x 72 mm. At 1280 / 320 = 4 pixels a millimetre across and 800 / 240 = 3.33
    // down, that is 480 x 240 pixels. The bounds include their last pixel, hence 479 and 239.
    const office::Page page = withFields(drawn, {{kBounds, {0, 0, 479, 239}},
                                                 {kFrame, {0, 0, 12000, 7200}},
                                                 {kDevicePixels, {1280, 800}},
                                                 {kDeviceMillimetres, {320, 240}}});

    const Conversion made = convert(documentOf({page}));
    EXPECT_THAT(mediaBoxes(made.pdf), ElementsAre("[ 0 0 340.1575 204.0945 ]"));
    const PagePicture picture = renderPage(made.pdf);
    // The colours meet at half of 340.16 points, about 170, so 166 and 174 lie on either side of
    // the seam. The other points lie close to the edges of the page and would be white if the
    // picture were scaled too small in either direction.
    for (const auto& [x, y, color] : {std::tuple{3, 3, kRed}, {166, 200, kRed}, {174, 3, kBlue}, {336, 200, kBlue}}) {
        EXPECT_THAT(picture.at(x, y), ElementsAre(color >> 16, color >> 8 & 0xFF, color & 0xFF)) << x << ", " << y;
    }
}

// The drawing fills the right top quarter of a page of 800 x 800 pixels at 600 dpi, which its bounds name.
TEST(PageSize, AnEmptyFrameGivesWayToTheBounds) {
    VORN_SKIP_WITHOUT_READERS();
    emf::Page drawn(96, 96);
    // The blue half lies to the left of the bounds and must stay out of sight; it would show if
    // the page began at 0 instead of 48.
    drawn.fill({0, 0, 48, 96}, 0x0000FF).fill({48, 0, 48, 48}, 0xFF0000);
    // Three ways for a frame to be empty: all zero, a right edge to the left of the left one, and
    // a width without a height.
    const emf::Fields kFrames[] = {{0, 0, 0, 0}, {2540, 2540, 1270, 3810}, {0, 0, 3387, 0}};
    for (const emf::Fields& frame : kFrames) {
        // With the last pixel included, 400 to 799 across is 400 * 0.12 = 48 to 800 * 0.12 = 96
        // points, and 0 to 399 down is 0 to 48.
        const office::Page page = withFields(drawn, {{kFrame, frame}, {kBounds, {400, 0, 799, 399}}});
        const Conversion made = convert(documentOf({page}));
        EXPECT_THAT(mediaBoxes(made.pdf), ElementsAre("[ 48 0 96 48 ]"));
        const PagePicture picture = renderPage(made.pdf);
        for (const int at : {1, 24, 46}) EXPECT_THAT(picture.at(at, at), ElementsAre(255, 0, 0)) << at;
    }
}

// A screen's resolution is seldom a whole number of dots an inch: 1366 pixels on 344 mm are 100.86 of them. The bounds
// then measure what a pixel of that screen measures.
TEST(PageSize, AnEmptyFrameGivesWayToTheBoundsAtTheDevicesOwnResolution) {
    const struct {
        std::int64_t pixelsX, pixelsY, millimetresX, millimetresY;
    } kDevices[] = {{1366, 768, 344, 193}, {1920, 1080, 527, 296}};
    constexpr std::int64_t kBoundsX = 816, kBoundsY = 1056;
    for (const auto& device : kDevices) {
        const office::Page page =
            withFields(emf::Page(96, 96), {{kFrame, {0, 0, 0, 0}},
                                           {kBounds, {0, 0, kBoundsX - 1, kBoundsY - 1}},
                                           {kDevicePixels, {device.pixelsX, device.pixelsY}},
                                           {kDeviceMillimetres, {device.millimetresX, device.millimetresY}}});
        // On the first device 816 pixels are 816 * 344 / 1366 = 205.49 mm, or about 582.50 points.
        // With the resolution rounded to 101 dots an inch they would be 581.70, far outside the
        // tolerance below.
        const auto points = [](std::int64_t pixels, double pixelsPerMillimetre) {
            return pixels / pixelsPerMillimetre * 72 / 25.4;
        };
        // The cast keeps the fraction of the division: in whole numbers 1366 / 344 would be 3.
        const Size expected{points(kBoundsX, double(device.pixelsX) / device.millimetresX),
                            points(kBoundsY, double(device.pixelsY) / device.millimetresY)};
        const std::vector<Size> sizes = pageSizes(convert(documentOf({page})).pdf);
        ASSERT_EQ(sizes.size(), 1U);
        // To the precision that the box is written in.
        EXPECT_NEAR(sizes[0].width, expected.width, 1e-3)
            << device.pixelsX << " pixels on " << device.millimetresX << " mm";
        EXPECT_NEAR(sizes[0].height, expected.height, 1e-3)
            << device.pixelsY << " pixels on " << device.millimetresY << " mm";
    }
}

TEST(PageSize, APageWithoutASizeIsRefusedWithTheFieldsAtFault) {
    // Each case spoils the header of a good page and expects the whole message. Bounds that end at
    // -1 hold no pixel, because they include their last one. A frame 2 units high is 0.02 mm,
    // which at 6000 / 254 pixels a millimetre is 0.47 of a pixel and rounds to 0; one pixel on
    // 1000000 mm does the same to 33.87 mm. The last frame is 3387 + 2147483648 = 2147487035 units
    // high, more than a signed 32-bit number holds.
    const std::pair<Changes, const char*> kCases[] = {
        {{{kFrame, {0, 0, 0, 0}}, {kBounds, {0, 0, -1, -1}}},
         "its frame and its bounds are both empty (rclFrame = {0, 0, 0, 0}, rclBounds = {0, 0, -1, -1})"},
        {{{kDeviceMillimetres, {254, 0}}}, "its reference device has no size (szlMillimeters.cy = 0)"},
        {{{kFrame, {0, 0, 3387, 2}}},
         "its frame rounds to no pixel of its reference device (rclFrame = {0, 0, 3387, 2}, szlDevice = {6000, "
         "6000}, szlMillimeters = {254, 254})"},
        {{{kDevicePixels, {1, 1}}, {kDeviceMillimetres, {1000000, 1000000}}},
         "its frame rounds to no pixel of its reference device (rclFrame = {0, 0, 3387, 3387}, szlDevice = {1, "
         "1}, szlMillimeters = {1000000, 1000000})"},
        {{{kFrame, {0, 0, 2000000000, 3387}}},
         "its page would reach beyond 32767 points (rclFrame = {0, 0, 2000000000, 3387})"},
        {{{kFrame, {0, -2147483647 - 1, 3387, 3387}}},
         "its page would reach beyond 32767 points (rclFrame = {0, -2147483648, 3387, 3387})"},
    };
    for (const auto& [fields, cause] : kCases) {
        // The page goes through a file, so that the reported problem has a path to name. Each case
        // overwrites the file of the one before.
        const std::filesystem::path file = scratchDir() / "refused.emf";
        const office::Page damaged = withFields(emf::Page(96, 96).fill({0, 0, 96, 96}, 0), fields);
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the conversion opens the file.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(damaged.bytes.data()), std::ssize(damaged.bytes));

        const Conversion made = tryConvert(documentOf({{file}}));
        EXPECT_EQ(made.code, Code::Failed) << cause;
        // Optional also fails when no problem is reported at all.
        EXPECT_THAT(made.failure,
                    Optional(AllOf(Field(&office::Problem::file, file), Field(&office::Problem::cause, cause))));
    }
}

}  // namespace
}  // namespace vorn::test
