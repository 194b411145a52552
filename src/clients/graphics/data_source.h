// The samples of a function and the data of a mesh.
#pragma once

#include "clients/factory.h"
#include "interfaces/torl/data_source.h"

namespace vorn {

VORN_LOADER(LoadTORLNewDataSourceProcs, _t_TORLNewDataSourceInterface);
VORN_GETTER(GetTORLNewDataSourceProcs, _t_TORLNewDataSourceInterface);
VORN_BINDER(BindTORLNewDataSourceProcs, _t_TORLNewDataSourceInterface);

VORN_LOADER(LoadTORLDataSourceProcs, _t_TORLDataSourceInterface);
VORN_GETTER(GetTORLDataSourceProcs, _t_TORLDataSourceInterface);

using CTORLDataSource = TVUSKContainerBase<_t_TORLDataSourceInterface>;

struct TORLNewDataSource {
    using Procs = _t_TORLNewDataSourceInterface;

    VORN_FACTORY(CTORLDataSource, Procs, NewSampleFunctionDataSource);
    VORN_FACTORY(CTORLDataSource, Procs, NewStreamMeshDataSource);
    VORN_FACTORY(CTORLDataSource, Procs, NewFloatStreamMeshDataSource);
    VORN_FACTORY(CTORLDataSource, Procs, NewFloatArrayMeshDataSource);
    VORN_FACTORY(CTORLDataSource, Procs, NewBitArrayMeshDataSource);
};

}  // namespace vorn
