/*
 * Converts pages of bitmaps under chosen job options and checks how the PDF stores them:
 * dimensions, bit depth, filter, colour space and bytes. Tests with a single picture usually go
 * through `storedAs`, which expects exactly one stored image; those that also render the page or
 * place a picture repeatedly call `storedImages` themselves. The pixel functions supply a photo, a
 * gray photo, a black and white pattern and a chart of few colours, since the options treat these
 * differently. The options are text, so a test combines settings by joining strings.
 */
#include <gmock/gmock.h>

#include "standins/suite/torl/jpeg.h"
#include "tests/drawing/pictures.h"

namespace vorn::test {
namespace {

using testing::Each;
using testing::SizeIs;

// Multiplying by 0x010101 repeats the photo's lowest byte in all three components, so 0x7D becomes
// 0x7D7D7D.
emf::Color grayPixel(int x, int y) { return (photoPixel(x, y) & 0xFF) * 0x010101; }
// Squares of 40 pixels in pure black and white: (44, 12) gives 1 and is white, (68, 60) gives 2 %
// 2 = 0 and is black.
emf::Color monochromePixel(int x, int y) { return (x / 40 + y / 40) % 2 * 0xFFFFFF; }
// Three flat colours in columns 8 pixels wide, repeating after 24: few enough for a palette,
// unlike the photo.
emf::Color chartPixel(int x, int) { return std::array{0x2060C0, 0xE0A020, 0x30A050}[x / 8 % 3]; }

// On the default box of one inch, a bitmap's side in pixels is also its resolution per inch. The
// size check does not stop the test, so `at` throws when no image was stored.
StoredImage storedAs(std::string_view entries, const emf::Bitmap& bitmap, const emf::Box& box = kInch) {
    const std::filesystem::path pdf = convertWith(entries, emf::Page().bitmap(box, bitmap));
    expectWellFormed(pdf);
    const std::vector<StoredImage> images = storedImages(pdf);
    EXPECT_THAT(images, SizeIs(1));
    return images.at(0);
}

// The spaces at both ends let the result be joined to other entries. The threshold is text so that
// it reaches the options exactly as written.
std::string downsampling(const std::string& kind, const std::string& method, int resolution, const char* threshold) {
    return " Downsample" + kind + "Images true " + kind + "ImageDownsampleType " + method + " " + kind +
           "ImageResolution " + std::to_string(resolution) + " " + kind + "ImageDownsampleThreshold " + threshold + " ";
}

using Downsampling = ReaderTest;
using ImageCompression = ReaderTest;

// A picture is reduced when its resolution exceeds the target times the threshold, and is kept
// when it just equals it. For colour that limit is 100 * 1.5 = 150, so 150 stays and 152 becomes
// 100; for gray it is 50 * 2 = 100, for monochrome 200 * 1 = 200.
TEST_F(Downsampling, EachClassHasItsOwnResolutionAndThreshold) {
    const std::string entries = downsampling("Color", "Bicubic", 100, "1.5") +
                                downsampling("Gray", "Average", 50, "2") + downsampling("Mono", "Subsample", 200, "1");
    const struct {
        emf::Color (*pixel)(int, int);
        int side, storedSide, bits;
    } cases[] = {
        {photoPixel, 150, 150, 8}, {photoPixel, 152, 100, 8},      {grayPixel, 100, 100, 8},
        {grayPixel, 102, 50, 8},   {monochromePixel, 200, 200, 1}, {monochromePixel, 300, 200, 1},
    };
    for (const auto& [pixel, side, storedSide, bits] : cases) {
        const StoredImage image = storedAs(entries, emf::rgbBitmap(side, side, pixel));
        EXPECT_EQ(std::tie(image.width, image.height, image.bits), std::tie(storedSide, storedSide, bits)) << side;
    }
}

TEST_F(Downsampling, GoesByThePlacedSizeOnEachAxisAndCanBeTurnedOff) {
    // The box is 4 inches by half an inch, so 300 pixels are 75 per inch across and 600 per inch
    // down. Across stays under the limit of 150 and keeps 300; down is reduced to 100 per inch,
    // which is 50 rows.
    const StoredImage stretched =
        storedAs(downsampling("Color", "Average", 100, "1.5"), photo(300, 300), {72, 72, 288, 36});
    EXPECT_EQ(std::pair(stretched.width, stretched.height), std::pair(300, 50));
    EXPECT_EQ(storedAs("DownsampleColorImages false", photo(400, 400)).width, 400);
}

TEST_F(Downsampling, TheThreeMethodsMixAsTheirNamesSay) {
    // Every fourth column is bright, and so is the right half.
    const emf::Bitmap stripes =
        emf::rgbBitmap(64, 64, [](int x, int) { return (x >= 32 || x % 4 == 0 ? 200 : 40) * 0x010101; });
    // At 16 per inch, the 64 columns become 16, each from a block of 4. Turning off the encoding
    // keeps JPEG losses out of the values, and unsigned bytes keep 200 from turning negative.
    const auto firstRow = [&](const char* method) {
        const std::string samples =
            storedAs(downsampling("Gray", method, 16, "1") + "EncodeGrayImages false", stripes).samples;
        return std::vector<std::uint8_t>(samples.begin(), samples.begin() + 16);
    };
    const std::vector subsampled = firstRow("Subsample"), averaged = firstRow("Average"), bicubic = firstRow("Bicubic");
    // The left half repeats one bright column and three dark ones. Subsampling must pick a dark
    // one, while averaging gives (200 + 3 * 40) / 4 = 80.
    EXPECT_THAT(std::span(subsampled).first(8), Each(40));
    EXPECT_THAT(std::span(averaged).first(8), Each(80));
    EXPECT_THAT(std::span(averaged).last(8), Each(200));
    // Block 3 lies far enough from the edge for the pattern to give the plain average. Blocks 8
    // and 9 are the first two of the bright half, where the wider bicubic filter shows the edge by
    // dipping below 200 and then overshooting it.
    EXPECT_EQ(bicubic[3], 80);
    EXPECT_GT(bicubic[9], 200) << "sharpens the edge";
    EXPECT_LT(bicubic[8], 200) << "reaches into the neighbouring block";
}

TEST_F(ImageCompression, FollowsTheFilterSettings) {
    const struct {
        const char* entries;
        emf::Color (*pixel)(int, int);
        std::string filter, space;
    } cases[] = {
        {"AutoFilterColorImages true", photoPixel, "DCTDecode", "DeviceRGB"},
        {"AutoFilterColorImages true", chartPixel, "FlateDecode", "Indexed"},
        {"AutoFilterColorImages true ConvertImagesToIndexed false", chartPixel, "FlateDecode", "DeviceRGB"},
        {"AutoFilterColorImages false ColorImageFilter DCTEncode", chartPixel, "DCTDecode", "DeviceRGB"},
        {"AutoFilterColorImages false ColorImageFilter FlateEncode", photoPixel, "FlateDecode", "DeviceRGB"},
        {"EncodeColorImages false", photoPixel, "FlateDecode", "DeviceRGB"},
        {"AutoFilterGrayImages true", grayPixel, "DCTDecode", "DeviceGray"},
        {"AutoFilterGrayImages false GrayImageFilter FlateEncode", grayPixel, "FlateDecode", "DeviceGray"},
        {"", monochromePixel, "FlateDecode", "DeviceGray"},
    };
    // Colour conversion is left off so that the stored space reflects the picture and the filter
    // settings alone.
    for (const auto& [entries, pixel, filter, space] : cases) {
        SCOPED_TRACE(entries);
        // An odd width, so that packed rows need padding.
        const std::filesystem::path pdf =
            convertWith(std::string("ColorConversionStrategy LeaveColorUnchanged ") + entries,
                        emf::Page().bitmap({72, 72, 300, 288}, emf::rgbBitmap(75, 72, pixel)));
        const StoredImage image = storedImages(pdf).at(0);
        EXPECT_EQ(std::tie(image.filter, image.space), std::tie(filter, space));
        const PagePicture page = render(pdf);
        // Each bitmap pixel covers 4 by 4 points, so 74 + 4 * x hits its centre, away from its
        // edges. JPEG may shift a component by 16; the other filters must return the exact colour.
        for (const auto& [x, y] : {std::pair(4, 4), {44, 12}, {68, 60}}) {
            EXPECT_LE(distance(page, 74 + 4 * x, 74 + 4 * y, pixel(x, y)), filter == "DCTDecode" ? 16 : 0);
        }
    }
}

// QFactor scales the JPEG quantization, so a smaller factor keeps more detail. The encoded stream
// is measured, as the decoded samples are equally long for both.
TEST_F(ImageCompression, AFinerQualityTakesMoreBytes) {
    const auto size = [](const std::string& factor) {
        return storedAs("ColorACSImageDict < QFactor " + factor + " >", photo(128, 128)).stored.size();
    };
    EXPECT_GT(size("0.15"), size("1.3") * 2);
}

TEST_F(ImageCompression, AJpegPassesThroughUnlessItMustChange) {
    torl::Pixels pixels(120, 120, 3);
    // Samples are interleaved, 360 to a row: i = 361 is x = 0, y = 1, and its shift of 8 picks
    // green.
    for (int i = 0; i < 120 * 120 * 3; ++i)
        pixels.samples[i] = std::uint8_t(photoPixel(i / 3 % 120, i / 360) >> (16 - i % 3 * 8));
    const torl::Bytes file = torl::encodeJpeg(pixels, {.quantization = 0.33}).value();
    const std::string flate = " AutoFilterColorImages false ColorImageFilter FlateEncode";
    // The file survives even with pass-through off if the filter asked for is DCT, and also under
    // sRGB conversion. It is encoded anew when Flate is asked for without pass-through, or when
    // its 120 pixels per inch must come down to 60.
    const std::pair<std::string, bool> cases[] = {
        {"PassThroughJPEGImages true" + flate, true},
        {"PassThroughJPEGImages false" + flate, false},
        {"PassThroughJPEGImages false ColorImageFilter DCTEncode", true},
        {"PassThroughJPEGImages true ColorConversionStrategy sRGB", true},
        {"PassThroughJPEGImages true" + downsampling("Color", "Average", 60, "1"), false},
    };
    for (const auto& [entries, passes] : cases) {
        const StoredImage image = storedAs(entries, emf::jpegBitmap(120, 120, std::as_bytes(std::span(file))));
        EXPECT_EQ(image.stored == std::string(file.begin(), file.end()), passes) << entries;
    }
}

TEST_F(ImageCompression, APictureThatRepeatsIsStoredOnce) {
    const emf::Bitmap logo = photo(64, 64);
    // Flips the lowest blue bit of the last pixel, so the two pictures differ in a single bit and
    // must still be stored apart.
    const emf::Bitmap retouched =
        emf::rgbBitmap(64, 64, [](int x, int y) { return photoPixel(x, y) ^ (x == 63 && y == 63); });
    const emf::Page twice = emf::Page().bitmap(kInch, logo).bitmap({200, 72, 100, 100}, logo);
    // Five placements over three pages, at two sizes, come down to two stored images.
    const Conversion made = convert(wordDocument({twice, twice, emf::Page().bitmap(kInch, retouched)}));
    EXPECT_THAT(storedImages(made.pdf), SizeIs(2));
}

}  // namespace
}  // namespace vorn::test
