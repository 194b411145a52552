#include "clients/graphics/stroke.h"

namespace vorn {

CTORLStripeList::CTORLStripeList(bool flag) : CTORLStripeList(TORLNewStripeList::NewEmptyStripeList(flag)) {}

CTORLStripeList::CTORLStripeList(std::uint64_t stripe, bool flag)
    : CTORLStripeList(TORLNewStripeList::NewSingleStripeList(stripe, flag)) {}

CTORLStrokeParameter::CTORLStrokeParameter(std::uint64_t word, std::uint32_t number)
    : CTORLStrokeParameter(TORLNewStrokeParameter::NewStrokeParameters(word, number)) {}

CTORLStrokeParameter::CTORLStrokeParameter(const CTORLStripeList& stripes, std::uint64_t word, std::uint32_t number)
    : CTORLStrokeParameter(TORLNewStrokeParameter::NewStrokeStripesAndParameters(stripes, word, number)) {}

}  // namespace vorn
