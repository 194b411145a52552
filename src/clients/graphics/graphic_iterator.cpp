#include "clients/graphics/graphic_iterator.h"

namespace vorn {

CTORLGraphicIterator::CTORLGraphicIterator(const CTORLGraphicBase& graphic, std::uint64_t word1, std::uint64_t word2)
    : CTORLGraphicIterator(TORLNewGraphicIterator::NewTORLGraphicIterator(graphic, word1, word2)) {}

CTORLGraphicBase CTORLGraphicIterator::PeekCurGraphic() const {
    return CTORLGraphicBase(resultOf(vtab().PeekCurGraphic, *this, kOut));
}

CTORLGraphicBase CTORLGraphicIterator::CloneCurGraphic() const {
    return CTORLGraphicBase(resultOf(vtab().CloneCurGraphic, *this, kOut), Reference::Adopt);
}

CTORLGraphicBase CTORLGraphicIterator::RemoveAndKeepCurGraphic() const {
    return CTORLGraphicBase(resultOf(vtab().RemoveAndKeepCurGraphic, *this, kOut), Reference::Adopt);
}

}  // namespace vorn
