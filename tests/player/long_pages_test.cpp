// A page of more than a megabyte is read a piece at a time as it plays, and a record larger than a piece is read on its
// own. Whatever was parsed from such a record must still have its bytes while the record is played.
#include <gmock/gmock.h>

#include <fstream>

#include "tests/player/drawing.h"

namespace vorn::test {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A comment whose signature no reader knows, of `size` bytes with its framing.
emf::Page& privateComment(emf::Page& page, std::size_t size) {
    constexpr std::size_t kFraming = 12;
    constexpr std::int64_t kSignature = 0x56495250;  // "PRIV"
    return page.comment(Fields{kSignature}.zeros(size - kFraming - 4));
}

// Comments of less than a piece, `size` bytes in all, which must be a multiple of 4.
emf::Page& padding(emf::Page& page, std::size_t size) {
    constexpr std::size_t kLargest = 60'000, kSmallest = 16;
    while (size > 0) {
        std::size_t next = std::min(size, kLargest);
        if (size - next > 0 && size - next < kSmallest) next -= kSmallest;
        privateComment(page, next);
        size -= next;
    }
    return page;
}

// Every record here is larger than a piece: a structure comment, a private one, a text of 20,000 letters and a bitmap.
emf::Page& drawing(emf::Page& page) {
    const std::u16string altText(40'000, u'A');
    const std::u16string letters(20'000, u'x');
    const std::vector<float> advances(letters.size(), 0.02f);
    const emf::Bitmap picture = emf::rgbBitmap(200, 200, [](int x, int y) { return x < 100 ? 0xFF0000 : y * 0x100; });

    page.begin({.type = emf::NodeType::Figure, .altText = altText}).bitmap({72, 72, 200, 200}, picture).end();
    privateComment(page, 100'000);
    page.begin(emf::NodeType::P).font({.size = 1}).text({72, 400}, letters, advances).end();
    return page.begin(emf::NodeType::P).font({}).text({72, 500}, u"After the long records").end();
}

// The same drawing after as much padding as makes a file of `size` bytes, a multiple of 4.
office::Page paddedTo(std::size_t size) {
    constexpr std::size_t kFileSizeField = 48;
    emf::Page unpadded;
    const std::size_t drawn = drawing(unpadded).bytes().size();
    emf::Page page;
    emf::Bytes bytes = drawing(padding(page, (size - drawn) & ~std::size_t{3})).bytes();
    bytes.resize(size);
    const emf::Bytes sizeField = Fields{std::int64_t(size)}.bytes();
    std::ranges::copy(sizeField, bytes.begin() + kFileSizeField);
    return {.bytes = bytes};
}

TEST(Player, RecordsLargerThanAPieceDrawTheSameOnAPageReadInPieces) {
    static char fixedTime[] = "SOURCE_DATE_EPOCH=1700000000";
    putenv(fixedTime);

    emf::Page kept;
    const emf::Bytes whole = drawing(kept).bytes();
    ASSERT_LT(whole.size(), 900'000u);
    const auto pdfOf = [](office::Page page) {
        office::Description description = wordDocument({});
        description.calls = {std::move(page)};
        return convert(std::move(description)).pdf;
    };
    const std::filesystem::path keptWhole = pdfOf({.bytes = whole});
    const std::string expected = contentsOf(keptWhole);
    if (readersCanRun()) {
        EXPECT_THAT(pdfText(keptWhole), testing::HasSubstr("After the long records"));
        EXPECT_THAT(pdfSource(keptWhole), testing::HasSubstr("/S /Figure"));
    }

    for (const std::size_t size : {std::size_t{900'000}, kMegabyte + 4, 3 * kMegabyte}) {
        const office::Page padded = paddedTo(size);
        ASSERT_EQ(padded.bytes.size(), size);
        EXPECT_TRUE(contentsOf(pdfOf(padded)) == expected) << size << " bytes";
    }
}

// Such a page is read in pieces of 64 KiB: a record of a piece or less is read within one, and a longer one on its own.
TEST(Player, RecordsOfAboutAPiecePlayOnAPageReadInPieces) {
    constexpr std::size_t kPiece = 64 * 1024;
    emf::Page page;
    padding(page, kMegabyte);
    for (const std::size_t size : {kPiece - 4, kPiece, kPiece + 4}) privateComment(page, size);
    page.text({72, 90}, u"After the records");
    const Conversion made = convert(wordDocument({page}));
    VORN_SKIP_WITHOUT_READERS();
    EXPECT_THAT(pdfText(made.pdf), testing::HasSubstr("After the records"));
}

TEST(Player, ACommentOfFortyMegabytesConverts) {
    emf::Page page;
    privateComment(page, 40 * kMegabyte).text({72, 90}, u"After the comment");
    const Conversion made = convert(wordDocument({page}));
    VORN_SKIP_WITHOUT_READERS();
    EXPECT_THAT(pdfText(made.pdf), testing::HasSubstr("After the comment"));
}

}  // namespace
}  // namespace vorn::test
