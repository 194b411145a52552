#include "clients/graphics/paint.h"

namespace vorn {
namespace {

// The pattern's content comes back in the proc's first result, or as a graphic in its last. The pattern is held by
// value because it only lends the results, and the caller may ask for one of them in the pattern's own handle.
template <class Content>
void queryPattern(const decltype(_t_TORLPaintInterface::GetPatternParameters)& proc, CTORLPaint pattern,
                  Content* content, const CTORLPaint::PatternQuery& query) {
    constexpr bool kAsGraphic = std::is_same_v<Content, CTORLGraphic>;
    VUSKContainer lent = nullptr;
    VUSKContainer paint = nullptr;
    VUSKContainer space = nullptr;
    VUSKContainer function = nullptr;
    call(proc, pattern, kAsGraphic ? nullptr : &lent, query.word1, query.word2, query.word3, &paint, query.word5,
         query.word4, &space, query.word6, &function, kAsGraphic ? &lent : nullptr);
    if (content) *content = Content(lent);
    if (query.paint) *query.paint = CTORLPaint(paint);
    if (query.space) *query.space = CTORLColorSpace(space);
    if (query.function) *query.function = CTORLFunction(function);
}

}  // namespace

void CTORLPaint::GetPatternParameters(CTORLDisplayListPort* port, const PatternQuery& query) const {
    queryPattern(vtab().GetPatternParameters, *this, port, query);
}

void CTORLPaint::GetPatternParameters2(CTORLDisplayList& displayList, const PatternQuery& query) const {
    queryPattern(vtab().GetPatternParameters2, *this, &displayList, query);
}

void CTORLPaint::GetPatternParameters2(CTORLGraphic& graphic, const PatternQuery& query) const {
    queryPattern(vtab().GetPatternParameters2, *this, &graphic, query);
}

}  // namespace vorn
