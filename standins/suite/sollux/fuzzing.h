// What the fuzz targets alone change in the flattener, through an export that the engine never calls.
#pragma once

namespace sollux::fuzzing {

// Has every page that is begun from then on flattened within this budget, in place of the product's.
inline constexpr char kBudgetExport[] = "SolluxStandInFlatteningBudget";
using BudgetProc = void(double mostPixels, double mostRenderedPixels);

}  // namespace sollux::fuzzing
