#include "clients/graphics/dictionary.h"

namespace vorn {

void RetainContainerValue(HOVValue value) {
    if (value) gBindingCore.container.AddRef(reinterpret_cast<VUSKContainer>(value));
}

void ReleaseContainerValue(HOVValue value) { gBindingCore.container.Release(reinterpret_cast<VUSKContainer>(value)); }

void CHOVDictionary::SetValue(const CVUSKStringAtom& key, HOVValue value, HOVValueProc retain,
                              HOVValueProc release) const {
    if (!hasMethods()) RaiseClientError("CHOVDictionary::SetValue(), Received NULL fVTab", "TORL");
    call(methods().Set, *this, key, value, retain, release);
}

void CHOVDictionary::SetObject(const CVUSKStringAtom& key, const VUSKContainerBaseGeneric& value) const {
    SetValue(key, reinterpret_cast<HOVValue>(value.object()), RetainContainerValue, ReleaseContainerValue);
}

CHOVDictionary TORLNewDictionary::NewDictionary() {
    return CHOVDictionary(resultOf(procs<_t_TORLNewDictionaryInterface>().NewDictionary, kOut));
}

}  // namespace vorn
