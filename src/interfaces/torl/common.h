// Types that several tables of the graphics library share.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

using TORLFlag = std::uint32_t;  // The program passes 0 or 1, and takes anything but 0 for true.

// Callbacks of the objects that the program makes for the library.
using TORLReleaseCallback = void (*)(void* client);
using TORLNumberCallback = VUSKErrorRef (*)(void* client, std::uint32_t* number);
// The object carries no reference of the program's.
using TORLObjectCallback = VUSKErrorRef (*)(void* client, VUSKContainer* object);

}  // namespace vorn
