/*
 * Keeps one flattening budget for the whole process, which each `Backdrop` copies when it is
 * constructed, so a later change leaves existing ones alone.
 */
#include "standins/suite/sollux/fuzzing.h"

#include "standins/suite/sollux/compositing/backdrop.h"

namespace sollux {
namespace {

constinit FlatteningBudget gChosen;

}  // namespace

FlatteningBudget flatteningBudget() { return gChosen; }

}  // namespace sollux

extern "C" {

sollux::fuzzing::BudgetProc SolluxStandInFlatteningBudget;

void SolluxStandInFlatteningBudget(double mostPixels, double mostRenderedPixels) {
    sollux::gChosen = {mostPixels, mostRenderedPixels};
}
}
