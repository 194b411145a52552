/*
 * Plays metafile records that draw bitmaps and compares the page with a small map of letters.
 * Bitmaps are built in memory, put into records on a Drawing and handed to expectPictures. The
 * page measures 800 by 800 units and the map has four rows of four cells, so a cell covers 200
 * units: R, G, B, C, M, Y and K name colours, a dot is white or bare paper, and ~ stands for a
 * mixture. Most tests share the four coloured quadrants, so a wrong row order, mirroring or
 * channel order shows up as a changed map.
 */
#include <gmock/gmock.h>

#include "standins/suite/torl/jpeg.h"
#include "tests/player/drawing.h"

namespace vorn::test {
namespace {

// The values follow the BI_ constants of Windows and go into bitmap headers as they are, so the
// order has to stay.
enum Compression { kRunLength8 = 1, kRunLength4, kBitFields, kJpeg, kPng };
enum Operation : std::uint32_t { kCopy = 0xCC0020, kAnd = 0x8800C6, kOr = 0xEE0086, kXor = 0x660046, kNot = 0x330008 };

// Red and green above blue and white.
constexpr char kQuadrants[] = "RRGG RRGG BB.. BB..";
// Indexed by row, then column, with red in the high byte.
constexpr emf::Color kQuadrantColors[2][2] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}};
// The same colours in reading order, which serves both as a colour table with indexes 0 to 3 and
// as the pixels of a 32-bit bitmap.
const Fields kTable{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

// Its last pixel is clear.
const Fields kPngFile{0x474E5089, 0x0A1A0A0D, 0x0D000000, 0x52444849, 0x02000000, 0x02000000, 0x00000608,
                      0x0DB67200, 0x00000024, 0x41444917, 0x63DA7854, 0xF0C0CFFC, 0xB048119F, 0x49003230,
                      0x00464646, 0x07043231, 0x0A035BD6, 0x00000000, 0x444E4549, 0x826042AE};

emf::Bitmap quadrants() {
    return emf::rgbBitmap(2, 2, [](int x, int y) { return kQuadrantColors[y][x]; });
}

emf::Bitmap jpegQuadrants() {
    torl::Pixels pixels(32, 32, 3);
    for (std::size_t i = 0; i < pixels.samples.size(); ++i) {
        // Sample i belongs to pixel i / 3 and to channel i % 3, whose shift is 16, 8 or 0. For i =
        // 1584 that is pixel 528, at row 16 and column 16, so the red of the white quadrant.
        // Quadrants 16 pixels wide end at the edges of JPEG's blocks, so no block mixes two of
        // them.
        pixels.samples[i] = std::uint8_t(kQuadrantColors[i / 3 / 32 / 16][i / 3 % 32 / 16] >> (16 - 8 * (i % 3)));
    }
    return emf::jpegBitmap(32, 32, std::as_bytes(std::span<const std::uint8_t>(*torl::encodeJpeg(pixels, {}))));
}

// On yellow, a pixel that is left clear can be told from one that is painted white.
Drawing onYellow() { return Drawing().brush(kYellow).cover(); }

Drawing cropped(const emf::Bitmap& bitmap, const Fields& source, const Fields& corner, const Fields& size,
                Drawing drawing = {}, int usage = 0) {
    Fields fields = Fields{0, 0, 0, 0}.raw(corner).raw(source);
    // Offsets count from the start of the record. Its 8-byte header and 18 fields of 4 bytes make
    // 80, where the bitmap's header begins, with the pixels right behind it. This holds only if
    // source has four fields, and corner and size two each.
    fields.i32({80, bitmap.info.size(), 80 + bitmap.info.size(), bitmap.bits.size(), usage, kCopy}).raw(size);
    return drawing(kStretchDiBits, fields.raw(bitmap.info).raw(bitmap.bits));
}

TEST(Player, BitmapsOfEveryDepthAndCompressionShowTheirPixels) {
    const auto shown = [](auto... description) { return Drawing().stretch(bitmapOf(description...)); };
    // A positive height puts the bottom row first: in the 4-bit case 0x23 is blue and white, below
    // the red and green of 0x01. A negative height puts the top row first. Without a colour table,
    // 0 bits take the text colour and 1 bits the background colour. In the 8-bit runs the bytes 01
    // 02 01 03 are one pixel of index 2 and one of 3; 00 00 ends the row and 00 01 the bitmap.
    expectPictures({
        {"1 bit", shown(2, 2, 1, Fields{0xFF0000, 0x00FF00}, Fields{0x80, 0x40}), "RRGG RRGG GGRR GGRR"},
        {"1 bit without colours",
         Drawing()(kSetTextColor, {kBlue})(kSetBkColor, {kYellow}).stretch(bitmapOf(2, 2, 1, {}, {0x80, 0x40})),
         "BBYY BBYY YYBB YYBB"},
        {"4 bits", shown(2, 2, 4, kTable, Fields{0x23, 0x01}), kQuadrants},
        {"8 bits, top down", shown(2, -2, 8, kTable, Fields{0x0100, 0x0302}), kQuadrants},
        {"palette indexes",
         cropped(bitmapOf(2, -2, 8, {0x00000001}, {0x0100, 0x0001}), {0, 0, 2, 2}, {0, 0}, {800, 800},
                 Drawing()(kCreatePalette, Fields{7}.u16(0x300).u16(2).i32({kRed, kGreen}))(kSelectPalette, {7}), 1),
         "GGRR GGRR RRGG RRGG"},
        {"16 bits", shown(2, 2, 16, Fields(), Fields{0x7FFF001F, 0x03E07C00}), kQuadrants},
        {"16 bits with masks",
         shown(2, 2, 16, Fields{0xF800, 0x07E0, 0x001F}, Fields{0xFFFF001F, 0x07E0F800}, kBitFields), kQuadrants},
        {"24 bits", Drawing().stretch(quadrants()), kQuadrants},
        {"32 bits, whose fourth byte means nothing", shown(2, -2, 32, Fields(), kTable), kQuadrants},
        {"runs of 8 bits", shown(2, 2, 8, kTable, Fields{0x03010201, 0x00010000, 0x01000101}, kRunLength8), kQuadrants},
        {"runs of 4 bits", shown(4, 2, 4, kTable, Fields{0x33220400, 0x01040000, 0x0100}, kRunLength4),
         "RGRG RGRG BB.. BB.."},
        {"JPEG", Drawing().stretch(jpegQuadrants()), kQuadrants},
        {"PNG", onYellow().stretch(bitmapOf(2, 2, 0, {}, kPngFile, kPng)), "RRGG RRGG BBYY BBYY"},
    });
}

TEST(Player, BitmapsAreCroppedAndMirrored) {
    // Source rows count from the bottom, so y = 1 is the upper row. With a negative width, a start
    // at column 1 and one at the edge, 2, give the same mirror image. In the last case four source
    // pixels span 800 units, one cell each, and those outside the bitmap leave the paper bare.
    expectPictures({
        {"rows count from the bottom", cropped(quadrants(), {0, 1, 2, 1}, {0, 0}, {800, 400}), "RRGG RRGG .... ...."},
        {"part of a JPEG", cropped(jpegQuadrants(), {16, 16, 16, 16}, {200, 200}, {400, 400}), ".... .GG. .GG. ...."},
        {"mirrored", cropped(quadrants(), {0, 0, 2, 2}, {800, 0}, {-800, 800}), "GGRR GGRR ..BB ..BB"},
        {"mirrored from the last column", cropped(quadrants(), {1, 0, -2, 2}, {0, 0}, {800, 800}),
         "GGRR GGRR ..BB ..BB"},
        {"mirrored from the edge", cropped(quadrants(), {2, 0, -2, 2}, {0, 0}, {800, 800}), "GGRR GGRR ..BB ..BB"},
        {"mirrored from the last row", cropped(quadrants(), {0, 1, 2, -2}, {0, 0}, {800, 800}), "BB.. BB.. RRGG RRGG"},
        {"beyond the source", cropped(quadrants(), {-2, 0, 4, 4}, {0, 0}, {800, 800}), ".... .... ..RG ..B."},
    });
}

TEST(Player, BitmapsGoThroughMasksAndIntoParallelograms) {
    // The mask sets the left pixel of each row, so only the left column of the source gets
    // through.
    const emf::Bitmap source = quadrants(), mask = bitmapOf(2, 2, 1, {}, {0x80, 0x80});
    // What both records end with: the source's transform and place, then the mask's origin and place, then the data.
    const auto ending = [&](int start) {
        // Both headers are 40 bytes, as neither bitmap has a colour table. The start is the 8-byte
        // header, the record's own fields and the 19 fields written here: 8 + 44 + 76 = 128 for
        // the first record and 8 + 56 + 76 = 140 for the second.
        const std::int64_t bits = start + 40, maskInfo = bits + source.bits.size();
        Fields fields = Fields().f32({1, 0, 0, 1, 0, 0}).i32({0, 0, start, 40, bits, source.bits.size()});
        fields.i32({0, 0, 0, maskInfo, 40, maskInfo + 40, mask.bits.size()});
        return fields.raw(source.info).raw(source.bits).raw(mask.info).raw(mask.bits);
    };
    // The AA in the operation leaves the page alone where the mask is 0. The parallelogram sends
    // the upper left corner to (800, 0), the upper right to (800, 800) and the lower left to the
    // origin, a quarter turn clockwise that lays the left column along the top.
    expectPictures({
        {"mask",
         onYellow()(kSetWorldTransform, Fields().f32({400, 0, 0, 400, 0, 0}))(
             kMaskBlt, Fields{0, 0, 0, 0, 0, 0, 2, 2, 0xAACC0020, 0, 0}.raw(ending(128))),
         "RRYY RRYY BBYY BBYY"},
        {"turned", onYellow()(kPlgBlt, Fields{0, 0, 0, 0, 800, 0, 800, 800, 0, 0, 0, 0, 2, 2}.raw(ending(140))),
         "BBRR BBRR YYYY YYYY"},
    });
}

TEST(Player, BitmapsCombineWithThePage) {
    // Colours are already multiplied by their alpha: half-transparent blue is 0x80 in both bytes.
    const emf::Bitmap premultiplied = bitmapOf(2, -2, 32, {}, {0xFFFF0000, 0, 0x80000080, 0xFF000000});
    // Yellow is 0xFFFF00, so blue and yellow give black under and, white under or. On white paper
    // xor turns red into cyan, which is also what the inverted copy gives whatever the page holds.
    expectPictures({
        {"and", onYellow().stretch(quadrants(), kAnd), "RRGG RRGG KKYY KKYY"},
        {"or", onYellow().stretch(quadrants(), kOr), "YYYY YYYY .... ...."},
        {"xor on bare paper", Drawing().stretch(quadrants(), kXor), "CCMM CCMM YYKK YYKK"},
        {"not", onYellow().stretch(quadrants(), kNot), "CCMM CCMM YYKK YYKK"},
        {"transparent colour", onYellow().transfer(kTransparentBlt, quadrants(), kRed), "YYGG YYGG BB.. BB.."},
        {"alpha of each pixel", onYellow().transfer(kAlphaBlend, premultiplied, 0x01FF0000), "RRYY RRYY ~~KK ~~KK"},
        {"constant alpha", Drawing().transfer(kAlphaBlend, quadrants(), 0x00800000), "~~~~ ~~~~ ~~.. ~~.."},
    });
}

// A page of more than a megabyte is read a piece at a time as it plays: a brush's bitmap outlives the piece that held
// it, and a bitmap larger than a piece comes whole.
TEST(Player, BitmapsOfALongPageOutliveThePiecesThatItIsReadIn) {
    const auto afterAMegabyte = [](Drawing drawing) {
        // A pair takes 8 + 12 bytes, so 60,000 pairs make 1,200,000, and each pair leaves the
        // drawing state as it was.
        for (int i = 0; i < 60'000; ++i) drawing(kSaveDc)(kRestoreDc, {-1});
        return drawing;
    };
    const emf::Bitmap green = emf::rgbBitmap(1, 1, [](int, int) { return 0x00FF00; });
    const Fields place{6, 0, 32, green.info.size(), 32 + green.info.size(), green.bits.size()};
    Drawing brushed;
    brushed(kCreateDibPatternBrush, Fields(place).raw(green.info).raw(green.bits));
    const emf::Bitmap large = emf::rgbBitmap(200, 200, [](int x, int y) { return kQuadrantColors[y / 100][x / 100]; });
    // Otherwise the large bitmap might fit into one piece and the case would prove nothing; 200
    // rows of 600 bytes make 120,000.
    ASSERT_GT(large.bits.size(), 64 * 1024);

    expectPictures({
        {"pattern brush", afterAMegabyte(brushed).select(6).cover(), "GGGG GGGG GGGG GGGG"},
        {"large bitmap", afterAMegabyte({}).stretch(large), kQuadrants},
    });
}

TEST(Player, ColoursXoredAroundABlackShapeFillThatShape) {
    enum Mix { kXorPen = 7, kMaskPen = 9, kCopyPen = 13 };
    // Blue is the high byte here, so this is red, while the bitmap further down takes the same
    // number with red on top and shows blue.
    constexpr std::uint32_t kNearlyRed = 0x2020E0;
    const Fields square{200, 200, 600, 600};
    // Drawn twice, the bands cancel out on the paper. Where black was laid in between, the second
    // xor meets 0 and leaves the band's own colour.
    const auto bands = [](Drawing drawing) {
        return drawing(kSetRop2, {kXorPen})
            .brush(kNearlyRed)(kRectangle, {0, 0, 400, 800})
            .brush(kGreen)(kRectangle, {400, 0, 800, 800});
    };
    const auto blackened = [&](Drawing drawing) { return drawing(kSetRop2, {kCopyPen}).brush(0)(kRectangle, square); };
    const emf::Bitmap halfBlack = bitmapOf(2, 1, 1, {0, 0xFFFFFF}, {0x80});
    const auto dithered = [&](Drawing drawing) {
        // The record's fields end at 32; a header with two colours takes 48 bytes, so the single
        // padded row of 4 bytes is at 80.
        drawing(kCreateDibPatternBrush, Fields{6, 0, 32, 48, 80, 4}.raw(halfBlack.info).raw(halfBlack.bits));
        return drawing.select(6)(kSetRop2, {kMaskPen})(kRectangle, square);
    };
    const emf::Bitmap picture = emf::rgbBitmap(1, 1, [](int, int) { return 0x2020E0; });

    // With the pattern, half of the shape's pixels are blackened and pick up colour, hence a
    // mixture. In the last case no second xor follows, so the shape stays black.
    expectPictures({
        {"bands", bands(blackened(bands({}))), ".... .RG. .RG. ...."},
        {"a picture", blackened(Drawing().stretch(picture, kXor)).stretch(picture, kXor), ".... .BB. .BB. ...."},
        {"translucently", bands(dithered(bands({}))), ".... .~~. .~~. ...."},
        {"not undone", blackened(Drawing()(kSetRop2, {kXorPen}).cover()), "CCCC CKKC CKKC CCCC"},
    });
}

TEST(Player, AMaskAndItsColoursBecomeOnePictureWithHoles) {
    // Black on the left clears the page under and, and white on the right keeps it. The colours
    // are black on the right, so or changes nothing there.
    const emf::Bitmap mask = emf::rgbBitmap(2, 2, [](int x, int) { return x * 0xFFFFFF; });
    const emf::Bitmap colors = emf::rgbBitmap(2, 2, [](int x, int y) { return x == 0 ? kQuadrantColors[y][0] : 0; });
    const Drawing masked = onYellow().stretch(mask, kAnd).stretch(colors, kOr);
    // On the right the two xors cancel; on the left the mask has set the page to 0, so the second
    // one leaves the picture's colour.
    const Drawing toggled = onYellow().stretch(quadrants(), kXor).stretch(mask, kAnd).stretch(quadrants(), kXor);

    expectPictures({{"and, or", masked, "RRYY RRYY BBYY BBYY"}, {"xor, and, xor", toggled, "RRYY RRYY BBYY BBYY"}});
    VORN_SKIP_WITHOUT_READERS();
    // /BM is the blend mode entry of a PDF graphics state. Its absence shows that the operations
    // were merged into a picture and not passed on as blending.
    EXPECT_THAT(pdfSource(convert(wordDocument({masked, toggled})).pdf), testing::Not(testing::HasSubstr("/BM")));
}

}  // namespace
}  // namespace vorn::test
