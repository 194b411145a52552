#include "binding/proc_table.h"

#include <utility>

namespace vorn {

constinit ProcTableState* ProcTableState::gFilled = nullptr;

void ProcTableState::markFilled(std::uint32_t count, void (*empty)()) {
    if (!isFilled()) fNext = std::exchange(gFilled, this);
    fEmpty = empty;
    fCachedCount = count;
}

void ProcTableState::emptyAll() {
    while (gFilled) {
        ProcTableState* state = std::exchange(gFilled, gFilled->fNext);
        std::exchange(state->fEmpty, nullptr)();
    }
}

}  // namespace vorn
