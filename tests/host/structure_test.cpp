/*
 * Checks that the structure tree, the marked content on the pages and the ParentTree agree after
 * edits through the engine, and that the checks themselves notice when they do not. Most tests
 * build elements with the fixture, change them, save, and compare a short form of the tree. In it
 * # is marked content, @ a reference to an annotation, and brackets hold an element's kids in
 * order. Page content has to be set before a save, and savePages does so for all pages at once.
 */
#include "host/navigation.h"
#include "host/tag_refinement.h"
#include "structure/tags/number_tree.h"
#include "tests/host/host_fixture.h"
#include "tests/pdf_support/pdf_file.h"
#include "tests/pdf_support/readers.h"
#include "tests/pdf_support/tags.h"
#include "tests/support/patterns.h"

namespace vorn::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Structure : public HostTest {
protected:
    // The annotation covers the whole page box. It becomes the element's last kid as an object
    // reference, so it has no MCID and gets a ParentTree key of its own.
    static host::Object addLink(const host::Page& page, host::StructElement element) {
        const host::Object annotation = host::Annotation::add(page, "Link"_atom, page.box()).object();
        element.insertObjectRef(page.object(), annotation);
        return annotation;
    }

    std::filesystem::path savePages() {
        for (int index = 0; index < document().pageCount(); ++index) document().acquirePage(index).setContent();
        return save();
    }

    // Soundness is checked before the tree is read, so a damaged ParentTree is reported even where
    // the kids look right.
    std::string soundTree() {
        const auto pdf = savePages();
        expectSoundStructure(pdf);
        return tagTree(pdf);
    }
};

TEST_F(Structure, TheParentTreeFollowsEveryEditAlsoAfterThePageWasWritten) {
    const host::Page first = addPage(), second = addPage();
    const auto paragraph = addElement("P"), link = addElement("Link", paragraph), other = addElement("H1");
    const host::Container dropped = addMarkedText(first, paragraph, "dropped");
    addMarkedText(first, link, "link");
    addLink(first, link);
    addMarkedText(second, paragraph, "gone");
    addMarkedText(second, paragraph, "carried over");
    addMarkedText(first, other, "heading");
    // Link stands first because it was created under the paragraph before any text was added.
    EXPECT_EQ(soundTree(), "P(Link(# @) # # #) H1(#)");

    // Takes the content from its element but leaves the container on the page. That is why the
    // page later shows P without a #.
    paragraph.removeMarkedContent(first.object(), dropped);
    // Here the container itself goes, and its kid in the paragraph has to go with it, leaving only
    // the one carried over.
    second.acquireContent().remove(0);
    // insertKid moves a kid that already has a parent. The annotation goes to the front of H1, and
    // the link then goes in after kid 0, which gives H1(@ Link(#) #).
    other.insertKid(link.kid(1), host::kBeforeFirst);
    other.insertKid(link, 0);
    EXPECT_EQ(soundTree(), "P(#) H1(@ Link(#) #)");
    EXPECT_EQ(markedContent(save()), "P Link# H1#");
    // Outside readers are not installed everywhere, so this part runs only where they are.
    if (readersCanRun()) {
        EXPECT_THAT(pdfStructure(save()), ContainsPattern("P.*carried over.*H1.*link.*heading"));
    }
}

TEST_F(Structure, ACopyThatReplacesItsContainerKeepsTheOwner) {
    const host::Page page = addPage();
    const auto first = addElement("H1");
    const host::Element copy = addMarkedText(page, first, "first").copy();
    addMarkedText(page, addElement("P"), "second");
    // For a moment the original and its copy are both on the page. Removing the original must then
    // leave the element with the copy, not without content.
    page.acquireContent().append(copy);
    page.acquireContent().remove(0);

    EXPECT_EQ(soundTree(), "H1(#) P(#)");
    EXPECT_EQ(markedContent(save()), "P# H1#");
    EXPECT_EQ(first.kid(0).container, copy);
}

TEST_F(Structure, ADeletedPageLeavesNothingInTheTree) {
    // The paragraph spans both pages, with a text and a link on each, so deleting the first must
    // take exactly half of its kids.
    const auto paragraph = addElement("P");
    for (const char* text : {"deleted", "kept"}) {
        const host::Page page = addPage();
        addMarkedText(page, paragraph, text);
        addLink(page, paragraph);
    }
    document().deletePage(0);
    EXPECT_EQ(soundTree(), "P(# @)");
    // The element has to name the page that is left, which has moved up to index 0.
    EXPECT_EQ(host::pageIndexOf(paragraph.page()), 0);
}

TEST_F(Structure, AnElementCannotGoUnderWhatItHolds) {
    const auto outer = addElement("Sect"), inner = addElement("P", addElement("Div", outer));
    // Either insertion would close a loop in the tree, so both raise, and the unchanged tree
    // afterwards shows that nothing was moved before the raise.
    EXPECT_FALSE(host::guarded([&] { inner.insertKid(outer); }));
    EXPECT_FALSE(host::guarded([&] { inner.insertKid(inner); }));
    EXPECT_EQ(soundTree(), "Sect(Div(P))");
}

TEST_F(Structure, ALongParentTreeIsSavedInLeaves) {
    const host::Page page = addPage();
    const auto link = addElement("Link");
    // Each link takes one key of the ParentTree, 0 to 4099. The first two leaves cover 0 to 3999
    // and the third has the last hundred.
    for (int i = 0; i < 4100; ++i) addLink(page, link);
    const auto pdf = savePages();
    expectSoundStructure(pdf);
    EXPECT_EQ(PdfFile(pdf).source("Root/StructTreeRoot/ParentTree/Kids/2/Limits"), "[ 4000 4099 ]");
}

TEST_F(Structure, ElementsOfOneStyleShareAClass) {
    const auto refinement = host::TagRefinement::create(document());
    const host::Page page = addPage();
    // Two elements share a style and become Style1. The third style occurs once, so its size stays
    // an attribute of the element.
    for (const char* size : {"10.500000", "10.500000", "20.000000"}) {
        const auto element = addElement("P");
        const host::TextElement text(addMarkedText(page, element, "text").content().at(0));
        refinement.lookup(element).setFontFamily(text.runFont(0).object());
        refinement.lookup(element).set(host::StyleValue::FontSize, size);
    }
    addElement("Footnote");
    // This element already has a class when its style gets one, so both must end up in its C
    // array.
    host::StructTreeRoot::of(document()).kid(0).setClass("PictBulletList"_atom);
    // The size comes with a decimal comma and must be written as 10.5pt.
    refinement.setMostFrequentSize("10,5");
    savePages();

    PdfFile file(save());
    const QPDFObjectHandle root = file.at("Root/StructTreeRoot");
    EXPECT_EQ(follow(root, "ClassMap/Style1").unparse(),
              "<< /O /CSS-2.00 /font-family (Courier New) /font-size (10.5pt) >>");
    EXPECT_EQ(follow(root, "K/0/C").unparse() + follow(root, "K/1/C").unparse(),
              "[ /PictBulletList /Style1 ][ /Style1 ]");
    EXPECT_EQ(file.attribute(follow(root, "K/2"), "font-size"), "(20pt)");
    EXPECT_TRUE(follow(root, "K/3/C").isNull());
    // Footnote is not a standard type, so the role map has to lead it to Note.
    EXPECT_EQ(follow(root, "RoleMap/Footnote").unparse(), "/Note");
    EXPECT_EQ(follow(root, "ClassMap/BodyText/font-size").unparse(), "(10.5pt)");
}

// A library writes the ParentTree as its caller leaves it. So a container that is emptied and taken out, and whose MCID
// leaves its element, still has its entry unless the caller clears it, as the engine does through the lookup.
TEST_F(Structure, AnEmptiedContainerLeavesTheParentTreeOnlyWhenItsEntryIsCleared) {
    for (const bool cleared : {true, false}) {
        startOver();
        const host::Page page = addPage();
        const auto paragraph = addElement("P");
        addMarkedText(page, paragraph, "kept");
        addMarkedText(page, paragraph, "emptied");

        // Works on the raw K array because removeMarkedContent would also tidy the ParentTree. The
        // emptied container was added last, so its MCID is the last kid.
        const host::Object kids = paragraph.get("K"), mcid = kids.item(kids.length() - 1);
        kids.removeItem(mcid);
        page.acquireContent().remove(1);
        if (cleared) {
            const host::Object tree = objects().catalog().get("StructTreeRoot").get("ParentTree");
            // The page's StructParents is its key in the tree, and the value found there is an
            // array of owners indexed by MCID.
            const host::Object owners = LookupNumberTree(tree, page.object().get("StructParents").integerValue());
            ASSERT_TRUE(owners.isArray());
            // The slot is set to null and not removed, since removing it would shift the owners of
            // all later MCIDs.
            owners.putItem(mcid.integerValue(), {});
        }
        page.setContent();
        const std::vector<std::string> problems = structureProblems(save());
        if (cleared) {
            EXPECT_THAT(problems, testing::IsEmpty());
        } else {
            EXPECT_THAT(problems, Contains(HasSubstr("an MCID that is not there")));
        }
    }
}

// Each kid of a number tree holds the keys from the first of its limits up to the last, both included.
TEST_F(Structure, ANumberTreeGivesTheValueOfEveryKeyWithinTheLimitsOfItsKids) {
    const host::ObjectDocument pdf = objects();
    // Each key has the value 100 more than itself, so -5 gives 95 and a value taken from a
    // neighbour shows.
    const auto leaf = [&](int first, int last, std::initializer_list<int> keys) {
        const host::Object numbers = pdf.newArray(0);
        for (const int key : keys) {
            numbers.append(pdf.newInteger(key));
            numbers.append(pdf.newInteger(100 + key));
        }
        return pdf.newDictionaryOf(
            {{"Limits"_atom, pdf.newArrayOf({pdf.newInteger(first), pdf.newInteger(last)})}, {"Nums"_atom, numbers}});
    };
    // An inner node above two leaves, so that the lookup has to go down two levels on one side and
    // one on the other.
    const host::Object lower =
        pdf.newDictionaryOf({{"Limits"_atom, pdf.newArrayOf({pdf.newInteger(-5), pdf.newInteger(3)})},
                             {"Kids"_atom, pdf.newArrayOf({leaf(-5, -5, {-5}), leaf(0, 3, {0, 2, 3})})}});
    const host::Object tree = pdf.newDictionaryOf({{"Kids"_atom, pdf.newArrayOf({lower, leaf(4, 9, {4, 5, 9})})}});

    for (const int key : {-5, 0, 2, 3, 4, 5, 9}) {
        const host::Object value = LookupNumberTree(tree, key);
        EXPECT_TRUE(value.isInteger() && value.integerValue() == 100 + key) << key;
    }
    // -6 and 10 lie outside all limits, -1 between two leaves, and 1 and 6 within the limits of a
    // leaf that lacks them.
    for (const int key : {-6, -1, 1, 6, 10}) EXPECT_TRUE(LookupNumberTree(tree, key).isNull()) << key;
}

// The check that all other tests rest on must be able to fail.
TEST_F(Structure, TheCheckFindsEachKindOfDamage) {
    struct Parts {
        host::Object page, paragraph, span, annotation;
    };
    // Before the damage the paragraph's kids are the span, the MCID of "one" and the annotation,
    // so item(1) is that MCID. No container has MCID 9.
    const std::pair<void (*)(const Parts&), const char*> kCases[] = {
        {[](const Parts& p) { p.span.remove("K"); }, "has no owner"},
        {[](const Parts& p) { p.span.get("K").append(p.paragraph.get("K").item(1)); }, "second owner"},
        {[](const Parts& p) { p.span.get("K").append(p.page.owner().newInteger(9)); }, "on no page"},
        {[](const Parts& p) { p.page.remove("StructParents"); }, "another owner in the ParentTree"},
        {[](const Parts& p) { p.annotation.remove("StructParent"); }, "an annotation has another owner"},
        {[](const Parts& p) { p.paragraph.get("K").append(p.span); }, "more than once"},
        {[](const Parts& p) { p.span.put("P", p.span); }, "names another parent"},
    };
    for (const auto& [damage, problem] : kCases) {
        // Each damage stays in the document, so every case needs a new one.
        startOver();
        const host::Page page = addPage();
        const auto paragraph = addElement("P"), span = addElement("Span", paragraph);
        addMarkedText(page, paragraph, "one");
        addMarkedText(page, span, "two");
        page.setContent();
        // Applied after setContent, so the tags no longer match a page that was sound. One damage
        // may cause several problems; the named one must be among them.
        damage({page.object(), paragraph, span, addLink(page, paragraph)});
        EXPECT_THAT(structureProblems(save()), Contains(HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace vorn::test
