#include "clients/graphics/halftone.h"

namespace vorn {
namespace {

template <class Method, class Params>
void getThresholds(const Method& method, const CTORLHalftone& halftone, Params& params, CTORLFunction& transfer,
                   std::uint64_t word) {
    VUSKContainer stream = nullptr;
    VUSKContainer function = nullptr;
    params.dimensions = {};
    std::apply([&](auto&... dimension) { call(method, halftone, &dimension..., &stream, &function, word); },
               params.dimensions);
    params.thresholds = stream ? CVUSKPositionableStream(stream) : CreateMemoryStream();
    transfer = CTORLFunction(function);
}

}  // namespace

void CTORLHalftone::GetParametersType1(std::uint64_t word1, std::uint64_t word2, CTORLFunction& spot,
                                       bool& accurateScreens, CTORLFunction& transfer, std::uint64_t word3) const {
    VUSKContainer spotObject = nullptr;
    VUSKContainer transferObject = nullptr;
    accurateScreens =
        resultOf(vtab().GetParametersType1, *this, word1, word2, &spotObject, kOut, &transferObject, word3) != 0;
    spot = CTORLFunction(spotObject);
    transfer = CTORLFunction(transferObject);
}

void CTORLHalftone::GetParametersType5(CTORLHalftone& member, CTORLHalftoneList& list) const {
    VUSKContainer memberObject = nullptr;
    // The member comes last: it may be this very handle, whose object lends both.
    list = CTORLHalftoneList(resultOf(vtab().GetParametersType5, *this, &memberObject, kOut));
    member = CTORLHalftone(memberObject);
}

void CTORLHalftone::GetParametersType6(TORLHalftoneThresholdParams& params, CTORLFunction& transfer,
                                       std::uint64_t word) const {
    getThresholds(vtab().GetParametersType6, *this, params, transfer, word);
}

void CTORLHalftone::GetParametersType10(TORLHalftoneThresholdParams& params, CTORLFunction& transfer,
                                        std::uint64_t word) const {
    getThresholds(vtab().GetParametersType10, *this, params, transfer, word);
}

void CTORLHalftone::GetParametersType16(TORLHalftoneType16Params& params, CTORLFunction& transfer,
                                        std::uint64_t word) const {
    getThresholds(vtab().GetParametersType16, *this, params, transfer, word);
}

}  // namespace vorn
