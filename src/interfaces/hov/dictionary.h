// The option dictionary of the graphics library: 64-bit values under string atoms.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

using HOVValue = std::uint64_t;  // A number, or the address of an object.
// Retains or releases a value for the dictionary. Plain numbers have none.
using HOVValueProc = void (*)(HOVValue value);

struct _t_ConstHOVDictionaryInterface : ByClass {
    // The clone starts at 0.
    VORN_SLOT(Clone, "HOVDictionaryCloneProc", VUSKErrorRef(VUSKContainer dictionary, VUSKContainer* clone));
    VORN_SLOT(CopyEntries, "HOVDictionaryCopyEntriesProc",
              VUSKErrorRef(VUSKContainer dictionary, VUSKContainer target));
    // Leaves `value` as it is when the key has none.
    VORN_SLOT(Get, "HOVDictionaryGetProc", VUSKErrorRef(HOVValue* value, VUSKContainer dictionary, VUSKAtom key));
};

struct _t_HOVDictionaryInterface : ByClass {
    VORN_SLOT(Set, "HOVDictionarySetProc",
              VUSKErrorRef(VUSKContainer dictionary, VUSKAtom key, HOVValue value, HOVValueProc retain,
                           HOVValueProc release));
};

}  // namespace vorn
