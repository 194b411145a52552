/*
 * Cuts the marked content of an element into pieces, so that each run of differing style gets a
 * Span while the rest stays with the element. The spans are handled kid by kid in ascending order.
 * For each kid the pieces are built aside, inserted behind the old content, and then the old
 * content is removed. Since a kid can turn into several, the gain is carried along to correct the
 * later indexes.
 */
#include "structure/refinement/style_spans.h"

#include "structure/refinement/content_part.h"

namespace vorn {
namespace {

struct Piece {
    const TextStyleSpan* span;  // Null for the element's own text.
    ContentPart part;
};

std::vector<Piece> split(const host::Content& content, std::span<const TextStyleSpan> spans) {
    std::vector<Piece> pieces;
    // Positions must come in ascending order, because spans that lie behind are dropped for good.
    // With five runs and a span over runs 2 and 3, the pieces are runs 0 to 1, 2 to 3, and 4.
    const auto partAt = [&](RunPosition position) -> ContentPart& {
        while (!spans.empty() && spans.front().last < position) spans = spans.subspan(1);
        const TextStyleSpan* span = !spans.empty() && spans.front().first <= position ? &spans.front() : nullptr;
        // Compares addresses, not styles, so two neighbouring spans stay two pieces.
        if (pieces.empty() || pieces.back().span != span) pieces.push_back({span, {}});
        return pieces.back().part;
    };

    for (int index = 0, count = content.count(); index < count; ++index) {
        const host::Element element = content.at(index);
        if (element.kind() != host::ElementKind::Text) {
            partAt({index, 0}).addElement(element);
            continue;
        }
        const host::TextElement text(element);
        for (int run = 0, runs = text.runCount(); run < runs; ++run) partAt({index, run}).addRun(text, run);
    }
    return pieces;
}

// Gives the number of kids that the element has gained.
int regroupKid(const RefinementTarget& target, host::StructElement element, int kidIndex,
               std::span<const TextStyleSpan> spans) {
    const host::Container old = kidIndex < element.kidCount() ? element.kid(kidIndex).container : host::Container();
    const host::Content& pageContent = target.page.fCurrentPageContent;
    const std::optional<int> contentIndex = old ? pageContent.findLast(old) : std::nullopt;
    if (!contentIndex) return 0;

    // Copying the runs happens before the structure is touched, so a run that cannot be moved
    // leaves the old kid in place.
    const std::vector<Piece> pieces = split(old.content(), spans);
    StyledElementPlace place{element, kidIndex, *contentIndex};
    host::indivisibly([&] {
        for (const auto& [span, part] : pieces) {
            if (span) {
                CreateStyledElement(target, "Span"_atom, part.content(), span->style, place);
            } else {
                const host::Container own = host::Container::make(element.role(), part.content());
                pageContent.insert(place.contentIndex, own);
                element.insertMarkedContent(target.page.fPageObject, own, place.kidIndex);
            }
            ++place.kidIndex;
            ++place.contentIndex;
        }
        // The old kid has kept its index, as all pieces went in after it. With kid 2 cut into
        // three, they stand at 3, 4 and 5, and removing 2 moves them to 2, 3 and 4.
        element.removeMarkedContent(target.page.fPageObject, old);
        pageContent.remove(*contentIndex);
    });
    return static_cast<int>(pieces.size()) - 1;
}

}  // namespace

void RegroupStyleSpans(const RefinementTarget& target, host::StructElement element,
                       std::span<const TextStyleSpan> spans) {
    if (spans.empty()) return;
    host::guarded([&] {
        for (int gained = 0; !spans.empty();) {
            const int kidIndex = spans.front().kidIndex;
            const auto next = std::ranges::upper_bound(spans, kidIndex, {}, &TextStyleSpan::kidIndex);
            // The span indexes date from before any cut: when kid 0 has become three kids, the
            // gain is 2 and the spans of kid 1 apply to kid 3.
            gained += regroupKid(target, element, kidIndex + gained, {spans.begin(), next});
            spans = {next, spans.end()};
        }
    });
}

}  // namespace vorn
