/*
 * Checks mapping modes, shapes, pens, clips, brushes and raster operations by small pages whose
 * expected look is a grid of 4 by 4 letters. A cell is 200 pixels wide and is sampled at its
 * middle, so coordinates are chosen to keep edges away from 100, 300, 500 and 700. The helpers
 * build the pages and expectPictures converts a table of them at once. Records act in the order of
 * the chain, so a clip, mode or brush has to come before the shape it is meant for.
 */
#include <gtest/gtest.h>

#include "tests/player/drawing.h"

namespace vorn::test {
namespace {

// The ends and the dash style are separate bits of one pen style and may be joined with a bitwise
// or.
constexpr std::uint32_t kFlatEnds = 0x200, kSquareEnds = 0x100, kInsideFrame = 6, kDotted = 2;
// The values are written into the clip records as they stand, so their order and the start at 1
// matter.
enum Combine { kAnd = 1, kOr, kXor, kDifference, kCopy };

Drawing clippedToLeftHalf() { return Drawing()(kIntersectClipRect, {0, 0, 400, 800}); }

Drawing combinedWithTopHalf(Combine mode) {
    const Fields region = regionOf({0, 0, 800, 400});
    // The region's size, 48 bytes for one rectangle, goes before the mode. The page is covered
    // last, so that red shows where the combined clip lets it through.
    return clippedToLeftHalf()(kExtSelectClipRgn, Fields{region.size(), mode}.raw(region)).cover();
}

// The result refers to the temporary passed in, so it has to be used or copied within the same
// expression. The slanted edge runs where x + y = 900, between the sampled middles at 800 and
// 1000.
Drawing& triangle(Drawing&& drawing) { return drawing(kBeginPath).poly(kPolygon, {0, 0, 900, 0, 0, 900})(kEndPath); }

// Both squares go into one path and run the same way round, so the inner one is wound twice:
// filled by winding, but a hole under even-odd.
Drawing nestedSquares(int fillMode) {
    return Drawing()(kSetPolyFillMode, {fillMode})(kBeginPath)
        .cover()(kRectangle, {200, 200, 600, 600})(kEndPath)(kFillPath, {0, 0, 0, 0});
}

TEST(Player, MappingPlacesWhatIsDrawn) {
    const Fields quarter{0, 0, 400, 400};
    // With y upwards a unit is 800 / 4 = 200 pixels wide and 800 / 2 = 400 high, measured from the
    // bottom; the isotropic mode takes the smaller scale, 200, for both. A thousand thousandths of
    // an inch are 600 pixels, or three cells. In the transform applied first, the shift of 200 is
    // doubled, so the square starts at 400. Restoring two levels goes back beyond the blue brush
    // as well as the moved origin.
    expectPictures({
        {"pixels", Drawing()(kRectangle, quarter), "RR.. RR.. .... ...."},
        {"extents need a mode", Drawing()(kSetWindowExt, {4, 4})(kRectangle, quarter), "RR.. RR.. .... ...."},
        {"anisotropic, y upwards",
         Drawing()(kSetMapMode, {8})(kSetWindowExt, {4, 2})(kSetViewportExt, {800, -800})(kSetViewportOrg, {0, 800})(
             kRectangle, {0, 0, 1, 1}),
         ".... .... R... R..."},
        {"isotropic",
         Drawing()(kSetMapMode, {7})(kSetWindowExt, {4, 2})(kSetViewportExt, {800, 800})(kRectangle, {0, 0, 1, 1}),
         "R... .... .... ...."},
        {"thousandths of an inch", Drawing()(kSetMapMode, {5})(kRectangle, {0, 0, 1000, -333}), "RRR. .... .... ...."},
        {"quarter turn",
         Drawing()(kSetWorldTransform, Fields().f32({0, 1, -1, 0, 800, 0}))(kRectangle, {0, 0, 600, 200}),
         "...R ...R ...R ...."},
        {"transform applied first",
         Drawing()(kSetWorldTransform, Fields().f32({2, 0, 0, 2, 0, 0}))(
             kModifyWorldTransform, Fields().f32({1, 0, 0, 1, 200, 0}).i32(2))(kRectangle, {0, 0, 100, 100}),
         "..R. .... .... ...."},
        {"restored two levels",
         Drawing()(kSaveDc).brush(kBlue)(kSaveDc)(kSetWindowOrg, {-400, 0})(kRestoreDc, {-2})(kRectangle, quarter),
         "RR.. RR.. .... ...."},
    });
}

TEST(Player, ShapesCoverWhatTheyShould) {
    // The box, then the points that give the start and end angles. Its radius of 500 takes in the
    // middles of the corner cells, 424 from the centre, which the plain ellipse of radius 400
    // leaves out.
    const Fields rightToTop{-100, -100, 900, 900, 800, 400, 400, 0};
    expectPictures({
        {"ellipse", Drawing()(kEllipse, {0, 0, 800, 800}), ".RR. RRRR RRRR .RR."},
        {"round rectangle", Drawing()(kRoundRect, {0, 0, 1600, 800, 800, 800}), ".RRR RRRR RRRR .RRR"},
        {"pie", Drawing()(kPie, rightToTop), "..RR ..RR .... ...."},
        {"pie, clockwise", Drawing()(kSetArcDirection, {2})(kPie, rightToTop), "RR.. RR.. RRRR RRRR"},
        {"chord", Drawing()(kChord, {-100, -100, 900, 900, 400, 0, 400, 800}), "RR.. RR.. RR.. RR.."},
        {"narrow polygon", Drawing().poly(kPolygon16, {-100, 0, 700, 0, -100, 800}), "RRR. RR.. R... ...."},
        {"even-odd", nestedSquares(1), "RRRR R..R R..R RRRR"},
        {"winding", nestedSquares(2), "RRRR RRRR RRRR RRRR"},
        {"curve in a path",
         Drawing()(kBeginPath)(kMoveTo, {0, 800})
             .poly(kPolyBezierTo16, {300, -50, 500, -50, 800, 800})(kEndPath)(kFillPath, {0, 0, 0, 0}),
         ".... .RR. .RR. RRRR"},
        {"framed region", Drawing()(kFrameRgn, Fields{0, 0, 0, 0, 48, 4, 200, 200}.raw(regionOf({0, 0, 800, 800}))),
         "RRRR R..R R..R RRRR"},
    });
}

TEST(Player, PensDrawTheirWidthEndsAndDashes) {
    // The pen is 200 wide around y = 300, so it fills exactly the second row.
    const auto line = [](std::uint32_t style, int from, int to) {
        return Drawing().pen(style, 200)(kMoveTo, {from, 300})(kLineTo, {to, 300});
    };
    // Square ends add half the width, so the line from 150 to 650 reaches 50 and 750 and takes in
    // the outer cells. A frame of 160 drawn on the edge comes only 80 inwards and misses the
    // middles at 100, while one kept inside reaches 160. The stretched pen is 40 * 10 = 400 high,
    // two rows. The widened outline is filled with the brush, hence red and not the pen's black.
    expectPictures({
        {"flat ends", line(kFlatEnds, 150, 650), ".... .KK. .... ...."},
        {"square ends", line(kSquareEnds, 150, 650), ".... KKKK .... ...."},
        {"dots", line(kFlatEnds | kDotted, 0, 800), ".... K.K. .... ...."},
        {"on the frame", Drawing().pen(0, 160).cover(), "RRRR RRRR RRRR RRRR"},
        {"inside the frame", Drawing().pen(kInsideFrame, 160).cover(), "KKKK KRRK KRRK KKKK"},
        {"stretched with the page",
         Drawing()(kSetWorldTransform, Fields().f32({1, 0, 0, 10, 0, 0}))
             .pen(kFlatEnds, 40)
             .poly(kPolyline, {0, 40, 800, 40}),
         ".... KKKK KKKK ...."},
        {"widened",
         Drawing().pen(0, 100)(kBeginPath)(kRectangle, {100, 100, 700, 700})(kEndPath)(kWidenPath)(kFillPath,
                                                                                                   {0, 0, 0, 0}),
         "RRRR R..R R..R RRRR"},
    });
}

TEST(Player, ClipsCombineInEveryMode) {
    // Copying with a region of size 0 lifts the clip, but not the part that was moved into the
    // meta region. Selecting a clip path where no path was made leaves everything visible. Using a
    // path as a clip takes it away, and restoring the saved state brings it back for the fill.
    expectPictures({
        {"and", combinedWithTopHalf(kAnd), "RR.. RR.. .... ...."},
        {"or", combinedWithTopHalf(kOr), "RRRR RRRR RR.. RR.."},
        {"xor", combinedWithTopHalf(kXor), "..RR ..RR RR.. RR.."},
        {"difference", combinedWithTopHalf(kDifference), ".... .... RR.. RR.."},
        {"copy", combinedWithTopHalf(kCopy), "RRRR RRRR .... ...."},
        {"excluded", Drawing()(kExcludeClipRect, {200, 200, 600, 600}).cover(), "RRRR R..R R..R RRRR"},
        {"lifted",
         clippedToLeftHalf().cover()(kExtSelectClipRgn, {0, kCopy}).brush(kBlue)(kRectangle, {0, 0, 800, 200}),
         "BBBB RR.. RR.. RR.."},
        {"the meta region stays", clippedToLeftHalf()(kSetMetaRgn)(kExtSelectClipRgn, {0, kCopy}).cover(),
         "RR.. RR.. RR.. RR.."},
        {"moved", clippedToLeftHalf()(kOffsetClipRgn, {200, 0}).cover(), ".RR. .RR. .RR. .RR."},
        {"path", triangle(Drawing())(kSelectClipPath, {kCopy}).cover(), "RRRR RRR. RR.. R..."},
        {"no path", Drawing()(kSelectClipPath, {kCopy}).cover(), "RRRR RRRR RRRR RRRR"},
        {"a saved path serves twice",
         triangle(Drawing())(kSaveDc)(kSelectClipPath, {kCopy})(kRestoreDc, {-1})(kFillPath, {0, 0, 0, 0}),
         "RRRR RRR. RR.. R..."},
        {"path xor rectangle", triangle(clippedToLeftHalf())(kSelectClipPath, {kXor}).cover(), "..RR ..R. .... .R.."},
    });
}

TEST(Player, BrushesGradientsAndMixesGiveTheirColours) {
    // Colours have 16 bits a channel, so an 8-bit value goes into the high byte. Green and the
    // last channel stay 0.
    const auto vertex = [](int x, int y, unsigned red, unsigned blue) {
        return Fields{x, y}.u16(red << 8).u16(0).u16(blue << 8).u16(0);
    };
    // At x = 100 of 800 the blend is about 223 red and 32 blue, which still counts as 'R'; at 300
    // it is 159 and 96, which is '~'.
    const auto gradient = [&](int mode) {
        return Drawing()(
            kGradientFill,
            Fields{0, 0, 0, 0, 2, 1, mode}.raw(vertex(0, 0, 255, 0)).raw(vertex(800, 800, 0, 255)).i32({0, 1}));
    };
    const auto brushOf = [](const emf::Bitmap& tile) {
        // The bitmap's header starts after 8 bytes of type and size and 24 of fields, which makes
        // 32.
        const Fields fields{6, 0, 32, tile.info.size(), 32 + tile.info.size(), tile.bits.size()};
        return Fields(fields).raw(tile.info).raw(tile.bits);
    };
    // The text and background colours only matter to a monochrome tile; the colour pattern must
    // ignore them.
    const auto pattern = [&](krv::RecordType type, const emf::Bitmap& tile) {
        return Drawing()(kSetTextColor, {kBlue})(kSetBkColor, {kYellow})(type, brushOf(tile)).select(6).cover();
    };
    const auto halves = [](std::uint32_t left, std::uint32_t right) {
        // Each half is 200 pixels wide, one cell, so the columns alternate.
        return emf::rgbBitmap(400, 8, [=](int x, int) { return x < 200 ? left : right; });
    };
    // Selected so that the pattern is no longer in use when its handle is deleted.
    constexpr std::uint32_t kStockWhiteBrush = 0x80000000;
    // 0xFFFF00 is cyan here, as blue has the high byte. Over yellow, "and" leaves green and "xor"
    // magenta; over white they give cyan and red.
    const auto mixed = [](int mix) {
        return Drawing()
            .brush(kYellow)(kRectangle, {0, 0, 400, 800})(kSetRop2, {mix})
            .brush(0xFFFF00)(kRectangle, {0, 0, 800, 400});
    };
    Fields stripes;
    // A row of 32 one-bit pixels is one 32-bit field. Rows are stored from the bottom up, so the
    // set bits, which take the background colour, fill the lower half of each tile.
    for (int row = 0; row < 400; ++row) stripes.i32(row < 200 ? -1 : 0);

    expectPictures({
        {"horizontal gradient", gradient(0), "R~~B R~~B R~~B R~~B"},
        {"vertical gradient", gradient(1), "RRRR ~~~~ ~~~~ BBBB"},
        {"triangle",
         Drawing()(kGradientFill, Fields{0, 0, 0, 0, 3, 1, 2}
                                      .raw(vertex(0, 0, 255, 0))
                                      .raw(vertex(700, 0, 255, 0))
                                      .raw(vertex(0, 700, 255, 0))
                                      .i32({0, 1, 2})),
         "RRR. RR.. R... ...."},
        {"hatch on its background", Drawing()(kSetBkMode, {2})(kSetBkColor, {kYellow}).brush(kYellow, 2, 4).cover(),
         "YYYY YYYY YYYY YYYY"},
        {"colour pattern", pattern(kCreateDibPatternBrush, halves(0xFF0000, 0x00FF00)), "RGRG RGRG RGRG RGRG"},
        // The second pattern may be made where the first one was.
        {"a pattern in the place of a deleted one",
         Drawing()(kCreateDibPatternBrush, brushOf(halves(0xFF0000, 0x00FF00)))
             .select(6)(kRectangle, {0, 0, 800, 400})
             .select(kStockWhiteBrush)(kDeleteObject, {6})(kCreateDibPatternBrush, brushOf(halves(0x0000FF, 0xFFFF00)))
             .select(6)(kRectangle, {0, 400, 800, 800}),
         "RGRG RGRG BYBY BYBY"},
        {"monochrome pattern", pattern(kCreateMonoBrush, bitmapOf(32, 400, 1, {}, stripes)), "BBBB YYYY BBBB YYYY"},
        {"palette index",
         Drawing()(kCreatePalette, Fields{7}.u16(0x300).u16(2).i32({kRed, kGreen}))(kSelectPalette, {7})
             .brush(0x01000001)
             .cover(),
         "GGGG GGGG GGGG GGGG"},
        {"and", mixed(9), "GGCC GGCC YY.. YY.."},
        {"xor", mixed(7), "MMRR MMRR YY.. YY.."},
        {"no operation", mixed(11), "YY.. YY.. YY.. YY.."},
    });

    // At the page's 600 pixels an inch, a tile that was drawn for a screen would run together into one colour.
    VORN_SKIP_WITHOUT_READERS();
    // At 96 pixels an inch the tile is 6 points wide, black up to 3 and white after, so the pixels
    // at 1 and 4 differ. At 600 an inch it would repeat about every point.
    const emf::Bitmap tile = emf::rgbBitmap(8, 8, [](int x, int) { return x < 4 ? 0x000000 : 0xFFFFFF; });
    const PagePicture picture = renderPage(convert(wordDocument({pattern(kCreateDibPatternBrush, tile)})).pdf, 0);
    EXPECT_GT(picture.at(4, 1)[0] - picture.at(1, 1)[0], 200);
}

}  // namespace
}  // namespace vorn::test
