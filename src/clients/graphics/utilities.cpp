#include "clients/graphics/utilities.h"

namespace vorn {
namespace {

using Procs = TORLUtils::Procs;

// Runs a query with info and status preset to "no answer", so that a proc that writes nothing has failed.
template <class Query>
bool queryGPU(std::uint32_t& info, std::uint32_t* status, Query query) {
    constexpr std::uint32_t kNoInfo = 4;
    constexpr std::uint32_t kNoStatus = 0xFF;

    std::uint32_t newStatus = TORLUtils::kGPUInterfaceMissing;
    if (const Procs* table = GetTORLUtilsProcs()) {
        info = kNoInfo;
        newStatus = kNoStatus;
        query(*table, &newStatus);
    }
    if (status) *status = newStatus;
    return newStatus == 0;
}

}  // namespace

bool TORLUtils::TORLGradientGetColorStop(TORLGradient gradient, std::uint16_t index, std::uint64_t word1,
                                         std::uint64_t word2, CTORLColorSpace& space, std::uint64_t word3) {
    VUSKContainer object = space.object();
    if (!procs<Procs>().TORLGradientGetColorStop(gradient, index, word1, word2, &object, word3)) return false;
    space = CTORLColorSpace(object);
    return true;
}

std::uint32_t TORLUtils::SetUncalProfilePolicy(std::uint32_t policy) {
    const Procs* table = GetTORLUtilsProcs();
    return table ? table->SetUncalProfilePolicy(policy) : kNoProfilePolicy;
}

bool TORLUtils::GetGlobalPalette(std::uint32_t number) {
    return resultOf(procs<Procs>().GetGlobalPalette, kOut, number) != 0;
}

std::uint32_t TORLUtils::GetBoundingBoxPrecision() { return resultOf(procs<Procs>().GetBoundingBoxPrecision, kOut); }

bool TORLUtils::GetTarrowSpotPolicy() { return resultOf(procs<Procs>().GetTarrowSpotPolicy, kOut) != 0; }

std::uint32_t TORLUtils::CheckGPUCompatibility(std::uint64_t word1, std::uint32_t number, std::uint32_t& info,
                                               std::uint64_t word2, std::uint64_t word3, std::uint64_t word4,
                                               std::uint32_t* status) {
    std::uint32_t result = 0;
    queryGPU(info, status, [&](const Procs& table, std::uint32_t* newStatus) {
        call(table.CheckGPUCompatibility, &result, word1, number, &info, word2, word3, word4, newStatus);
    });
    return result;
}

bool TORLUtils::GetGPUInfo(std::uint64_t word1, std::uint32_t number, std::uint32_t& info, std::uint64_t word2,
                           std::uint64_t word3, std::uint32_t* status) {
    return queryGPU(info, status, [&](const Procs& table, std::uint32_t* newStatus) {
        call(table.GetGPUInfo, word1, number, &info, word2, word3, newStatus);
    });
}

}  // namespace vorn
