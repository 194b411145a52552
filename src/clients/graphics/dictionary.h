// The option dictionary of the graphics library.
#pragma once

#include "clients/optional_methods.h"
#include "interfaces/hov/dictionary.h"
#include "interfaces/torl/dictionary.h"

namespace vorn {

VORN_METHOD_CACHE(ConstHOVDictionaryTerminate, _t_ConstHOVDictionaryInterface);
VORN_RESOLVER(ResolveHOVDictionaryConstMethods, _t_ConstHOVDictionaryInterface);

VORN_METHOD_CACHE(HOVDictionaryTerminate, _t_HOVDictionaryInterface);
VORN_RESOLVER(ResolveHOVDictionaryMethods, _t_HOVDictionaryInterface);

VORN_LOADER(LoadTORLNewDictionaryProcs, _t_TORLNewDictionaryInterface);
VORN_GETTER(GetTORLNewDictionaryProcs, _t_TORLNewDictionaryInterface);
VORN_BINDER(BindTORLNewDictionaryProcs, _t_TORLNewDictionaryInterface);

// What the dictionary is given with a value that is a library object.
void RetainContainerValue(HOVValue value);
void ReleaseContainerValue(HOVValue value);

// A dictionary that can only be read.
class CConstHOVDictionary : public WithOptionalMethods<VUSKContainerBaseGeneric, _t_ConstHOVDictionaryInterface> {
public:
    using WithOptionalMethods::WithOptionalMethods;

    // 0 when the key has no value.
    HOVValue GetValue(const CVUSKStringAtom& key) const { return resultOf(methods().Get, kOut, *this, key); }
};

class CHOVDictionary : public WithOptionalMethods<CConstHOVDictionary, _t_HOVDictionaryInterface> {
public:
    using WithOptionalMethods<CConstHOVDictionary, _t_HOVDictionaryInterface>::WithOptionalMethods;

    void SetValue(const CVUSKStringAtom& key, HOVValue value, HOVValueProc retain = nullptr,
                  HOVValueProc release = nullptr) const;
    // The dictionary holds a reference to the object. An empty handle is stored as null.
    void SetObject(const CVUSKStringAtom& key, const VUSKContainerBaseGeneric& value) const;
};

struct TORLNewDictionary {
    static CHOVDictionary NewDictionary();
};

}  // namespace vorn
