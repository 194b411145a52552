/*
 * Makes a deck of four slides, one sheet for each, and describes it to the example once all of
 * them are stored. The local function in writePresentation() opens a slide node, draws the common
 * title and footer, lets a callback draw the body, closes the node and keeps the page's call
 * beside the hidden flag. Its calls fix the order of the slides, since a slide's number comes from
 * how many are stored already.
 */
#include "examples/generator/example.h"

namespace examples {
namespace {

using emf::NodeType;

constexpr float kSlideWidth = 960, kSlideHeight = 540, kLeft = 72, kWidth = kSlideWidth - 2 * kLeft;

const emf::Node kTitle{.type = NodeType::Heading, .level = 1};

void drawOpening(Sheet& sheet) {
    sheet.tagged(kTitle, {kLeft, 140}, u"A year on the water", sans(56, kNavy, true));
    sheet.tagged({}, {kLeft, 188}, std::u16string(kCompany) + u" in 2024", sans(24, kGray));
    drawSeascape(sheet, {}, {0, 260, kSlideWidth, kSlideHeight - 260});
}

void drawPlans(Sheet& sheet) {
    const emf::Font body = sans(24), link{.size = 24, .color = kTeal, .underline = true};
    drawList(sheet, {}, {kLeft, 190, kWidth, 44},
             {{{u"A second battery ferry joins the Tern Island route", body}},
              {{u"The evening timetable runs all year", body}},
              {{u"Have your say at ", body}, {u"example.org/timetable", link, u"https://example.org/timetable"}}});
}

}  // namespace

void writePresentation(Example example) {
    Json slides = Json::array();
    const auto add = [&](std::u16string_view title, bool hidden, const std::function<void(Sheet&)>& drawBody) {
        Sheet sheet(kSlideWidth, kSlideHeight);
        const int number = int(slides.size()) + 1;
        sheet.begin({.type = NodeType::Slide, .id = number, .parent = emf::kRoot});
        // The opening slide passes no title, so it gets neither heading nor footer here;
        // drawOpening() draws its own heading.
        if (!title.empty()) {
            sheet.tagged(kTitle, {kLeft, 92}, title, sans(34, kNavy, true));
            sheet.begin(NodeType::Footer).fill({0, kSlideHeight - 32, kSlideWidth, 32}, kNavy);
            sheet.write({kLeft, kSlideHeight - 12}, kCompany, sans(12, kWhite));
            sheet.end();
        }
        // The body has to come before the slide node ends, as its nodes name no parent and so
        // belong to the node that encloses them.
        drawBody(sheet);
        sheet.end();
        slides.push_back({{"hidden", hidden}, {"calls", Json::array({example.page(sheet)})}});
    };
    add({}, false, drawOpening);
    add(u"Every month was busier", false, [](Sheet& sheet) {
        drawPassengerChart(sheet, {}, {kLeft, 124, kWidth, 360});
    });
    add(u"In reserve: the routes in detail", true, [](Sheet& sheet) {
        drawTable(sheet, {}, {kLeft, 150, kWidth, 46}, routeTable(), true);
    });
    add(u"The year ahead", false, drawPlans);
    example.describe(
        {{"application", "powerpoint"}, {"fullName", "C:\\Reports\\Annual meeting.pptx"}, {"slides", slides}});
}

}  // namespace examples
