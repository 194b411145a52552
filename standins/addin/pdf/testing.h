// What tests watch and disturb in the library.
#pragma once

#include <cstddef>

namespace addin::pdf {

// Documents, pages, elements, texts, paths, streams, profiles and blocks of memory. A page or a page content that was
// never released shows once its document is closed.
std::size_t liveCount();
std::size_t openFrameCount();

// The calls made so far of entries that may raise.
std::size_t callCount();
// Makes the n-th such call from now raise, once; 1 is the next call, and 0 withdraws the order.
void raiseAtCall(std::size_t n);
// The same, as a call that cannot have the memory it needs.
void runOutOfMemoryAtCall(std::size_t n);

}  // namespace addin::pdf
