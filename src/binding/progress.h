#pragma once

#include "binding/client_base.h"
#include "binding/proc_table.h"
#include "binding/thunk.h"
#include "interfaces/vusk/progress.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

VORN_LOADER(LoadVUSKProgressProcs, _t_VUSKProgressInterface);
VORN_GETTER(GetVUSKProgressProcs, _t_VUSKProgressInterface);
VORN_BINDER(BindVUSKProgressProcs, _t_VUSKProgressInterface);

struct ProgressCounting {
    static bool addRef(VUSKProgress progress) { return procs<_t_VUSKProgressInterface>().AddRef(progress) != 0; }
    static void release(VUSKProgress progress) { procs<_t_VUSKProgressInterface>().Release(progress); }
};

using CVUSKProgress = Counted<VUSKProgress, ProgressCounting>;

class ClientVUSKProgress : public CVUSKClientBase {
public:
    // False asks the library to stop.
    virtual bool Update(float fraction) = 0;
};

inline CVUSKProgress MakeClientProgress(std::unique_ptr<ClientVUSKProgress> client) {
    return giveToLibrary(std::move(client), [](ClientVUSKProgress* progress) {
        return CVUSKProgress(procs<_t_VUSKProgressInterface>().NewClientProgress(
                                 progress, kThunk<&ClientVUSKProgress::Update>, releaseClient<ClientVUSKProgress>),
                             Reference::Adopt);
    });
}

}  // namespace VUSK_NT_NMT
}  // namespace vorn
