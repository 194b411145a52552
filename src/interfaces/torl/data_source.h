#pragma once

#include "interfaces/slot.h"

namespace vorn {

// New objects start at 1.
struct _t_TORLNewDataSourceInterface : ByName<"TORLNewDataSourceInterface"> {
    VORN_UNTYPED_SLOT(NewSampleFunctionDataSource, "TORLNewSampleFunctionDataSourceProcV3");
    VORN_UNTYPED_SLOT(NewStreamMeshDataSource, "TORLNewStreamMeshDataSourceProcV3");
    VORN_UNTYPED_SLOT(NewFloatStreamMeshDataSource, "TORLNewFloatStreamMeshDataSourceProcV3");
    VORN_UNTYPED_SLOT(NewFloatArrayMeshDataSource, "TORLNewFloatArrayMeshDataSourceProcV2");
    VORN_UNTYPED_SLOT(NewBitArrayMeshDataSource, "TORLNewBitArrayMeshDataSourceProcV3");
};

struct _t_TORLDataSourceInterface : ByName<"TORLDataSourceInterface"> {
    VORN_UNTYPED_SLOT(DataSourceEqual, "TORLDataSourceDataSourceEqualProc");
    VORN_UNTYPED_SLOT(GetDataSourceType, "TORLDataSourceGetDataSourceTypeProc");
    VORN_UNTYPED_SLOT(GetSampleFunctionDataSourceParameters, "TORLDataSourceGetSampleFunctionDataSourceParametersProc");
    VORN_UNTYPED_SLOT(GetStreamMeshDataSourceParameters, "TORLDataSourceGetStreamMeshDataSourceParametersProc");
    VORN_UNTYPED_SLOT(GetFloatStreamMeshDataSourceParameters,
                      "TORLDataSourceGetFloatStreamMeshDataSourceParametersProc");
    VORN_UNTYPED_SLOT(GetFloatArrayMeshDataSourceParameters, "TORLDataSourceGetFloatArrayMeshDataSourceParametersProc");
    VORN_UNTYPED_SLOT(GetBitArrayMeshDataSourceParameters, "TORLDataSourceGetBitArrayMeshDataSourceParametersProc");
};

}  // namespace vorn
