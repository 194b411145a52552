#pragma once

#include "binding/objects/nub_dict.h"
#include "binding/stream.h"
#include "interfaces/setmoor/setmoor.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

VORN_LOADER(LoadSetmoorProcs, _t_SetmoorInterface);
VORN_GETTER(GetSetmoorProcs, _t_SetmoorInterface);
VORN_LOADER(LoadSetmoorStaticsProcs, _t_SetmoorStatics);
VORN_GETTER(GetSetmoorStaticsProcs, _t_SetmoorStatics);

// Job options that the settings library holds together with their schema.
class CSetmoor : public VUSKContainerBaseGeneric {
public:
    using VUSKContainerBaseGeneric::VUSKContainerBaseGeneric;

    // Empty when the stream does not parse.
    static CSetmoor NewFromStream(const CVUSKPositionableStream& stream, const char* schema) {
        return CSetmoor(call(table().NewFromStream, stream, schema));
    }

    static CSetmoor NewFromDict(const CNUBDict& settings, const char* schema) {
        return CSetmoor(call(table().NewFromDict, settings, schema));
    }

    CNUBObject GetSettings() const { return CNUBObject(call(table().GetSettings, *this)); }

    // An array of the problems found.
    CNUBObject IsSetmoorValid() const { return CNUBObject(call(table().IsSetmoorValid, *this)); }

private:
    static const _t_SetmoorInterface& table() { return procs<_t_SetmoorInterface>(); }
};

}  // namespace VUSK_NT_NMT
}  // namespace vorn
