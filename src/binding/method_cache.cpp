#include "binding/method_cache.h"

namespace vorn {

const VUSKVTabGeneric* VUSKVTabListGeneric::loadedRecord(VUSKContainer object) {
    const VUSKPrimaryInstance* primary = PrimaryInstanceOf(object);
    if (!primary || !primary->signature) return nullptr;

    VUSKVTabGeneric* record = fFirst.get();
    while (record && record->signature.c_str() != primary->signature) record = record->next.get();

    const bool isNew = !record;
    if (isNew) {
        std::unique_ptr<VUSKVTabGeneric> made = newRecord();
        if (!made) return nullptr;
        made->signature = primary->signature;
        made->next = std::move(fFirst);
        fFirst = std::move(made);
        record = fFirst.get();
    }
    if (isNew || record->cachedCount != CurrentUnregisterCount()) record->Reload(object);
    return record->loaded ? record : nullptr;
}

}  // namespace vorn
