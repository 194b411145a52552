// The tables of a print session and of what it is set up with.
#pragma once

#include "binding/proc_table.h"
#include "interfaces/torl/print.h"

namespace vorn {

VORN_LOADER(LoadTORLPrintSessionProcs, _t_TORLPrintSessionInterface);
VORN_GETTER(GetTORLPrintSessionProcs, _t_TORLPrintSessionInterface);

VORN_LOADER(LoadTORLPrintRecordProcs, _t_TORLPrintRecordInterface);
VORN_GETTER(GetTORLPrintRecordProcs, _t_TORLPrintRecordInterface);

VORN_LOADER(LoadTORLPrintInfoProcs, _t_TORLPrintInfoInterface);
VORN_GETTER(GetTORLPrintInfoProcs, _t_TORLPrintInfoInterface);

VORN_LOADER(LoadTORLPrintMarksProcs, _t_TORLPrintMarksInterface);
VORN_GETTER(GetTORLPrintMarksProcs, _t_TORLPrintMarksInterface);

VORN_LOADER(LoadTORLPrintParamsFactoryProcs, _t_TORLPrintParamsFactoryInterface);
VORN_GETTER(GetTORLPrintParamsFactoryProcs, _t_TORLPrintParamsFactoryInterface);

VORN_LOADER(LoadTORLPPDFactoryProcs, _t_TORLPPDFactoryInterface);
VORN_GETTER(GetTORLPPDFactoryProcs, _t_TORLPPDFactoryInterface);

VORN_LOADER(LoadTORLPrintTrapPreviewerProcs, _t_TORLPrintTrapPreviewerInterface);
VORN_GETTER(GetTORLPrintTrapPreviewerProcs, _t_TORLPrintTrapPreviewerInterface);

}  // namespace vorn
