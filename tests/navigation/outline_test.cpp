/*
 * Adds outline entries to a document of two pages, converts it and compares the bookmarks read
 * back from the PDF. The same entries can go through Word or Excel, because withOutline takes the
 * function that makes the document. Entries count pages from 0 and measure y downwards, while the
 * expected lines give y in PDF coordinates, from the bottom up.
 */
#include <gmock/gmock.h>

#include "tests/conversion_support/conversion.h"
#include "tests/navigation/saved_navigation.h"

namespace vorn::test {
namespace {

using office::Outline;
using testing::ElementsAre;

// A letter page and a low, wide one.
office::Description withOutline(office::Description (*make)(const std::vector<emf::Page>&),
                                const std::vector<Outline>& entries) {
    office::Description document = make({emf::Page().text({72, 90}, u"A"), emf::Page(720, 360).text({72, 90}, u"B")});
    // A workbook keeps its pages in its sheets, other documents in calls of their own. The entries
    // have to go behind the pages of the list that is in use.
    office::Calls& calls = document.sheets.empty() ? document.calls : document.sheets[0].calls;
    calls.insert(calls.end(), entries.begin(), entries.end());
    return document;
}

TEST(Outline, EachEntryIsPlacedWithTheBoxOfItsOwnPage) {
    // An entry's y is taken from its own page's height: 792 - 20.25 = 771.75 becomes 772, and on
    // the low page 360 - 20.5 = 339.5 becomes 340. Coordinates are held to 32768 before y is
    // turned over, hence 792 - 32768 = -31976.
    const Conversion made = convert(
        withOutline(wordDocument, {
                                      {.id = 1, .title = u"\u00DCbersicht", .page = 0, .x = 10.5f, .y = 20.25f},
                                      {.id = 2, .parent = 1, .title = u"Wide", .page = 1, .x = -0.5f, .y = 20.5f},
                                      {.id = 3, .parent = 2, .title = u"Far", .page = 0, .x = 1e30f, .y = 1e30f},
                                  }));
    // The literal is split because the letters b and e would otherwise be read as more digits of
    // the hex escape.
    EXPECT_THAT(bookmarksOf(made.pdf), ElementsAre("\xC3\x9C"
                                                   "bersicht: page 0 at 11 772",
                                                   "-Wide: page 1 at 0 340", "--Far: page 0 at 32768 -31976"));
}

// Excel passes its entries on as they are described.
TEST(Outline, AnEntryNeedsItsPageAndItsParentAndTheLaterOfOneIdGetsTheChildren) {
    const Conversion made = convert(withOutline(workbook, {
                                                              {.id = 1, .title = u"First"},
                                                              {.id = 1, .title = u"Again"},
                                                              {.parent = 1, .title = u"Child"},
                                                              {.parent = -1, .title = u"Child of the childless"},
                                                              {.parent = 9, .title = u"Orphan"},
                                                              {.id = 2, .title = u"Past the end", .page = 2},
                                                              {.id = 3, .title = u"Before the start", .page = -1},
                                                              {.parent = 2, .title = u"Child of a dropped one"},
                                                              {.title = std::u16string(300, u'x'), .page = 1},
                                                          }));
    // Child stands under Again, the later entry of id 1. With pages 0 and 1 only, entries for 2
    // and -1 are dropped, and so is an entry whose parent was dropped or never existed. The title
    // of 300 characters is cut to 256.
    EXPECT_THAT(bookmarksOf(made.pdf),
                ElementsAre("First: page 0 at 0 792", "Again: page 0 at 0 792", "-Child: page 0 at 0 792",
                            std::string(256, 'x') + ": page 1 at 0 360"));
}

TEST(Outline, OnlyWordsOwnBookmarksStandUnderATitledRoot) {
    const addin::Request request{.bookmarks = VornBookmarkMode::WordBookmarks,
                                 .strings = {{VornStringId::OutlineRootTitle, u"Textmarken"}}};
    const std::vector<Outline> entries{{.title = u"A"}, {.title = u"B"}};

    EXPECT_THAT(bookmarksOf(convert(withOutline(wordDocument, entries), request).pdf),
                ElementsAre("Textmarken: nowhere", "-A: page 0 at 0 792", "-B: page 0 at 0 792"));
    // The root is made only when there is something to put under it.
    EXPECT_THAT(bookmarksOf(convert(withOutline(wordDocument, {}), request).pdf), ElementsAre());
    EXPECT_THAT(bookmarksOf(convert(withOutline(workbook, entries), request).pdf),
                ElementsAre("A: page 0 at 0 792", "B: page 0 at 0 792"));
}

}  // namespace
}  // namespace vorn::test
