/*
 * Reads links, notes and bookmarks back out of a saved PDF, partly as short lines that a test can
 * compare. linksOf and bookmarksOf open the file themselves and share describeAction, so a target
 * is worded alike for both. annotationsOf and rectOf work on a file that the caller has opened and
 * must keep alive while it uses the handles.
 */
#include "tests/navigation/saved_navigation.h"

#include <gtest/gtest.h>

namespace vorn::test {
namespace {

std::string describeAction(PdfFile& file, QPDFObjectHandle owner) {
    // Only an action under A counts; an owner without one, such as a titled outline root, reads
    // "nowhere".
    QPDFObjectHandle action = follow(owner, "A");
    if (action.isNull()) return "nowhere";
    const std::string kind = follow(action, "S").getName();
    if (kind == "/URI") return "URI " + follow(action, "URI").getStringValue();
    if (kind == "/Launch") return "Launch " + follow(action, "F/UF").getUTF8Value();

    // Three checks in one comparison: the action is a GoTo, its destination is of the XYZ kind,
    // and the zoom is 0, which leaves the viewer's zoom alone.
    EXPECT_EQ(kind + follow(action, "D/1").unparse() + follow(action, "D/4").unparse(), "/GoTo/XYZ0");
    // Throws for what is not one of the file's pages.
    const int page = file.qpdf().findPage(follow(action, "D/0").getObjGen());
    return "page " + std::to_string(page) + " at " + follow(action, "D/2").unparse() + " " +
           follow(action, "D/3").unparse();
}

// Goes depth first: a bookmark's children come right after it, with one more dash, before its next
// sibling.
void appendBookmarks(Lines& lines, PdfFile& file, QPDFObjectHandle parent, const std::string& dashes) {
    for (QPDFObjectHandle item = follow(parent, "First"); !item.isNull(); item = follow(item, "Next")) {
        lines.push_back(dashes + follow(item, "Title").getUTF8Value() + ": " + describeAction(file, item));
        appendBookmarks(lines, file, item, dashes + '-');
    }
}

}  // namespace

std::vector<QPDFObjectHandle> annotationsOf(PdfFile& file, int pageIndex, const std::string& subtype) {
    // An index past the last page throws, while a page without annotations gives an empty list.
    std::vector<QPDFObjectHandle> annotations = itemsOf(follow(file.pages().at(pageIndex), "Annots"));
    std::erase_if(annotations, [&](QPDFObjectHandle one) { return follow(one, "Subtype").getName() != '/' + subtype; });
    return annotations;
}

std::array<double, 4> rectOf(QPDFObjectHandle annotation) {
    std::array<double, 4> edges{};
    for (int index = 0; double& edge : edges) edge = follow(annotation, "Rect").getArrayItem(index++).getNumericValue();
    return edges;
}

Lines linksOf(const std::filesystem::path& pdf, int pageIndex) {
    PdfFile file(pdf);
    Lines lines;
    for (const QPDFObjectHandle& link : annotationsOf(file, pageIndex, "Link"))
        lines.push_back(describeAction(file, link));
    return lines;
}

Lines bookmarksOf(const std::filesystem::path& pdf) {
    PdfFile file(pdf);
    Lines lines;
    // In a PDF without an outline follow gives null here and again for First, so the list stays
    // empty.
    appendBookmarks(lines, file, file.at("Root/Outlines"), "");
    return lines;
}

}  // namespace vorn::test
