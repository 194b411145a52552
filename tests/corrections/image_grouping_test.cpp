/*
 * Checks how figures are merged or wrapped, by comparing tag trees before and after as text. A
 * sketch gives the elements, GroupImagesInElement changes them just before the save, and the tree
 * is read back from the saved file. In a tree, # is marked content and @ a link's annotation. The
 * mode passed along decides whether an element other than a figure gets a new figure around its
 * kids.
 */
#include "structure/corrections/image_grouping.h"

#include <gtest/gtest.h>

#include "tests/corrections/corrected.h"

namespace vorn::test {
namespace {

using emf::NodeType;

// Begins at the section's first kid.
std::string grouped(std::string_view drawn, std::uint32_t mode) {
    // The correction gets the Sect that inside() adds, so the sketch's own outermost element is
    // its kid 0.
    return tagTree(
        corrected(inside(NodeType::Sect, {sketch(drawn)}), [&](host::Document document, host::StructElement top) {
            GroupImagesInElement(document, top.kid(0).element, {}, mode);
        }));
}

TEST(ImageGrouping, ADescribedFigureTakesOverTheKidsOfItsFiguresInTheirOrder) {
    // A plain inner figure dissolves and its kids take its place, so text between figures keeps
    // its position. A figure around a text box stays whole, and so does a chart. In the last case
    // one described kid is enough to leave its plain sibling alone too.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"E Fp) Fi) Fp) )", "Sect(Figure(# # #))"},
        {"E t Fp) t FLt@)) p)", "Sect(Figure(# # # Link(# @) #))"},
        {"E FXt)) Fp) Cp) )", "Sect(Figure(Figure(TextBox(#)) # Chart(#)))"},
        // A described kid would lose its text.
        {"E Ep) Fp) )", "Sect(Figure(Figure(#) Figure(#)))"},
    };
    for (const auto& [drawn, tree] : cases) EXPECT_EQ(grouped(drawn, 1), tree) << drawn;
}

TEST(ImageGrouping, AnyOtherElementWrapsItsKidsInTheModesThatAskForIt) {
    EXPECT_EQ(grouped("L t@ Fp) Fp) )", 1), "Sect(Link(# @ Figure(#) Figure(#)))");
    for (const std::uint32_t mode : {2, 3}) {
        // The new figure takes in all the kids, the text and the annotation included, and the
        // inner figures stay as they are.
        EXPECT_EQ(grouped("L t@ Fp) Fp) )", mode), "Sect(Link(Figure(# @ Figure(#) Figure(#))))");
    }
}

// The grouping starts at the paragraph. A text box or a chart counts beside a figure, so in the
// second and third cases the inner figure dissolves. In the last, the outer figure has a single
// kid, so the pair further down is not reached.
TEST(ImageGrouping, ItDescendsOnlyIntoFiguresThatHoldSeveral) {
    // The outer figure's described kids keep it from being wrapped. The role map makes a figure of a chart.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"P EFp)) )", "Sect(P(Figure(Figure(#))))"},
        {"P EFp)Xt)) )", "Sect(P(Figure(# TextBox(#))))"},
        {"P EFp)Cp)) )", "Sect(P(Figure(# Chart(#))))"},
        {"P EFFp))) )", "Sect(P(Figure(Figure(Figure(#)))))"},
        {"P EFFp)Fp))) )", "Sect(P(Figure(Figure(Figure(#) Figure(#)))))"},
    };
    for (const auto& [drawn, tree] : cases) EXPECT_EQ(grouped(drawn, 2), tree) << drawn;
}

TEST(ImageGrouping, AGroupOfOneStays) {
    const auto pdf =
        corrected(inside(NodeType::Sect, {sketch("Fp)")}), [](host::Document document, host::StructElement top) {
            top.setRole("Group"_atom);
            GroupImagesInElement(document, top, {}, 2);
        });
    EXPECT_EQ(tagTree(pdf), "Group(Figure(#))");
}

// One figure spans both pages, and on each an inner figure dissolves into it. The content of both
// pages therefore changes, and a page that was not set again would be saved with its old content.
TEST(ImageGrouping, EveryPageWhoseContentMovedIsWrittenBack) {
    const auto pdf = corrected(inside(NodeType::Figure, {sketch("Fp) Pt)"), sketch("Fp) Pt)")}),
                               [](host::Document document, host::StructElement top) {
                                   top.setAltText(u"Two pages");
                                   GroupImagesInElement(document, top, {}, 0);
                               });
    EXPECT_EQ(tagTree(pdf), "Figure(# P(#) # P(#))");
}

}  // namespace
}  // namespace vorn::test
