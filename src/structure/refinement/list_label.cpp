/*
 * Splits the bullet and its separator off the text of a list body and puts them in a label of
 * their own. The kids of the body are tried in order; the opening of each gives its first two
 * runs, and the second run decides whether there is a label to take. The runs are first copied
 * into new contents, which become a Lbl element and a Span inside it, and only then removed from
 * the old content. Paths are counted along the way, whether or not a label results.
 */
#include "structure/refinement/list_label.h"

#include "structure/refinement/content_part.h"
#include "structure/refinement/style_spans.h"

namespace vorn {
namespace {

constexpr std::string_view kSeparatorFont = "Arial";

struct OwnedContent {
    host::StructElement owner;
    host::Container container;
};

// The kid itself when it is marked content; when it is an element, that element's first marked content.
OwnedContent markedContentOf(host::StructElement parent, int kidIndex) {
    const host::Kid kid = parent.kid(kidIndex);
    if (kid.kind != host::KidKind::Element) return {parent, kid.container};
    // An element without marked content of its own gives an empty result, which the caller skips.
    // Only direct kids are looked at, not deeper ones.
    for (int index = 0, count = kid.element.kidCount(); index < count; ++index) {
        if (host::Container container = kid.element.kid(index).container) return {kid.element, std::move(container)};
    }
    return {};
}

// The first two runs of a content, and the paths in front of the second.
struct Opening {
    std::vector<RunPosition> runs;
    int pathCount = 0;
};

Opening openingOf(const host::Content& content) {
    Opening opening;
    // Stops after the element that holds the second run. For a path, a text of one run, a path and
    // a text of three runs, the runs are {1, 0} and {3, 0} and the path count is 2.
    for (int index = 0, count = content.count(); index < count && opening.runs.size() < 2; ++index) {
        const host::Element element = content.at(index);
        opening.pathCount += element.kind() == host::ElementKind::Path;
        const int runs = element.kind() == host::ElementKind::Text ? host::TextElement(element).runCount() : 0;
        for (int run = 0; run < runs && opening.runs.size() < 2; ++run) opening.runs.push_back({index, run});
    }
    return opening;
}

// The run, with whatever is not text from the element `from` up to it.
host::Content partEndingIn(const host::Content& content, int from, RunPosition last) {
    ContentPart part;
    // Text elements passed on the way are left out. For the separator the walk starts at the
    // bullet's element, so that text is skipped when the two runs lie in different elements, and
    // the loop is empty when they share one.
    for (int index = from; index < last.element; ++index) {
        if (const host::Element element = content.at(index); element.kind() != host::ElementKind::Text) {
            part.addElement(element);
        }
    }
    part.addRun(host::TextElement(content.at(last.element)), last.run);
    return part.content();
}

void removeThrough(const host::Content& content, RunPosition last) {
    // Each removal shifts the rest down, so index 0 is removed every time and the text that holds
    // the last run ends up at 0.
    for (int index = 0; index < last.element; ++index) content.remove(0);
    const host::TextElement text(content.at(0));
    text.removeRuns(0, last.run + 1);
    if (text.runCount() == 0) content.remove(0);
}

class LabelBuilder {
public:
    LabelBuilder(const RefinementTarget& target, host::StructElement item, RgbColorCache& colors)
        : fTarget(target), fItem(item), fColors(colors) {}

    // True when no further kid need be looked at.
    bool takeLabelFrom(const OwnedContent& kid, bool isLastKid) {
        const host::Content content = kid.container.content();
        const Opening opening = openingOf(content);
        fPathCount += opening.pathCount;
        // The paths are already counted here, so a kid with fewer than two runs still adds to the
        // total before the next kid is tried.
        if (opening.runs.size() < 2) return false;

        const RunPosition bullet = opening.runs[0], separator = opening.runs[1];
        const host::TextElement text(content.at(separator.element));
        // True when nothing would be left for the body after the separator. In a last kid with one
        // text of two runs, the separator {0, 1} equals {1 - 1, 2 - 1}, so no label is made.
        const bool endsBody = isLastKid && separator == RunPosition{content.count() - 1, text.runCount() - 1};
        if (endsBody || styleAt(content, separator).fontName != kSeparatorFont ||
            text.runCharCount(separator.run) != 1) {
            return false;
        }
        // A container that is not found in the page content gets no label, but the search still
        // ends.
        if (const auto index = fTarget.page.fCurrentPageContent.findLast(kid.container)) {
            host::indivisibly([&] { makeLabel(kid, *index, bullet, separator); });
        }
        return true;
    }

    int pathCount() const { return fPathCount; }

private:
    TextStyleRecord styleAt(const host::Content& content, RunPosition position) const {
        return BuildTextStyleRecord(host::TextElement(content.at(position.element)), position.run, fColors);
    }

    void makeLabel(const OwnedContent& kid, int contentIndex, RunPosition bullet, RunPosition separator) const {
        const host::Content content = kid.container.content();
        const TextStyleRecord bulletStyle = styleAt(content, bullet);
        TextStyleRecord separatorStyle = styleAt(content, separator);
        // The separator takes over the bullet's font, while its size, slant, weight and colour
        // stay its own.
        separatorStyle.fontName = bulletStyle.fontName;
        separatorStyle.font = bulletStyle.font;

        // Places name the index after which a container goes. With the body's content at 5, the
        // label goes after 4 and lands at 5, pushing the body to 6; the Span then goes after 5,
        // which leaves the order label, separator, body.
        const host::StructElement label =
            CreateStyledElement(fTarget, "Lbl"_atom, partEndingIn(content, 0, bullet), bulletStyle,
                                {fItem, host::kBeforeFirst, contentIndex - 1});
        CreateStyledElement(fTarget, "Span"_atom, partEndingIn(content, bullet.element, separator), separatorStyle,
                            {label, host::kAfterLast, contentIndex});

        // Must follow both copies, because the positions of bullet and separator hold only while
        // the content is untouched.
        removeThrough(content, separator);
        if (content.empty()) kid.owner.removeMarkedContent(fTarget.page.fPageObject, kid.container);
    }

    const RefinementTarget& fTarget;
    host::StructElement fItem;
    RgbColorCache& fColors;
    int fPathCount = 0;
};

}  // namespace

int BuildListLabel(const RefinementTarget& target, host::StructElement body, host::StructElement item,
                   RgbColorCache& colors) {
    LabelBuilder builder(target, item, colors);
    host::guarded([&] {
        for (int index = 0, count = body.kidCount(); index < count; ++index) {
            const OwnedContent kid = markedContentOf(body, index);
            // Taking a label can remove a kid from the body, which would make `count` and the
            // later indexes stale, so the loop ends there.
            if (kid.container && builder.takeLabelFrom(kid, index == count - 1)) break;
        }
    });
    return builder.pathCount();
}

}  // namespace vorn
