#pragma once

#include "interfaces/slot.h"

namespace vorn {

struct _t_TORLPrintMarksInterface : ByName<"TORLPrintMarksInterface"> {
    VORN_UNTYPED_SLOT(New, "TORLPrintMarksNewProc");
    VORN_UNTYPED_SLOT(NewV2, "TORLPrintMarksNewV2Proc");
    VORN_UNTYPED_SLOT(MarkInfo, "TORLPrintMarksMarkInfoProc");
    VORN_UNTYPED_SLOT(Draw, "TORLPrintMarksDrawProc");
    VORN_UNTYPED_SLOT(DrawV2, "TORLPrintMarksDrawV2Proc");
};

struct _t_TORLPrintInfoInterface : ByName<"TORLPrintInfoInterface"> {
    VORN_UNTYPED_SLOT(New, "TORLPrintInfoNewProc");
    VORN_UNTYPED_SLOT(Info, "TORLPrintInfoInfoProc");
};

struct _t_TORLPrintRecordInterface : ByName<"TORLPrintRecordInterface"> {
    VORN_UNTYPED_SLOT(GetPrintRecordDict, "TORLPrintRecordGetPrintRecordDictProc");
    VORN_UNTYPED_SLOT(UpdatePrintRecord, "TORLPrintRecordUpdatePrintRecordDictProc");
    VORN_UNTYPED_SLOT(Flatten, "TORLPrintRecordFlattenProc");
    VORN_UNTYPED_SLOT(GetPrintEnvironmentVariables, "TORLPrintRecordGetPrintEnvironmentVariablesProc");
    VORN_UNTYPED_SLOT(UpdateDynamicPassthroughKeyInDevMode, "TORLPrintRecordUpdateDynamicPassthroughKeyInDevModeProc");
};

struct _t_TORLPrintSessionInterface : ByName<"TORLPrintSessionInterface"> {
    VORN_UNTYPED_SLOT(New, "TORLPrintSessionNewProc");
    VORN_UNTYPED_SLOT(ShowOSPrintDialog, "TORLPrintSessionShowOSPrintDialogProc");
    VORN_UNTYPED_SLOT(BeginPrintPrintRec, "TORLPrintSessionBeginPrintPrintRecProcV1");
    VORN_UNTYPED_SLOT(NewDefaultPrintRecord, "TORLPrintSessionNewDefaultPrintRecordProc");
    VORN_UNTYPED_SLOT(BeginPrint, "TORLPrintSessionBeginPrintProcV1");
    VORN_UNTYPED_SLOT(SetPrintPageParams, "TORLPrintSessionSetPrintPageParamsProcV1");
    VORN_UNTYPED_SLOT(GetNextPrintEvent, "TORLPrintSessionGetNextPrintEventProc");
    VORN_UNTYPED_SLOT(NewPrintRecord, "TORLPrintSessionNewPrintRecordProc");
    VORN_UNTYPED_SLOT(NewPrintRecordW, "TORLPrintSessionNewPrintRecordProcV1");
    VORN_UNTYPED_SLOT(NewPrintRecordDC, "TORLPrintSessionNewPrintRecordDCProcV1");
    VORN_UNTYPED_SLOT(NewPrintRecordDCW, "TORLPrintSessionNewPrintRecordDCProcV2");
    VORN_UNTYPED_SLOT(EnableSolluxPrint, "TORLPrintSessionEnableSolluxPrintProc");
    VORN_UNTYPED_SLOT(RestorePrintRecord, "TORLPrintSessionRestorePrintRecordProc");
    VORN_UNTYPED_SLOT(GetExportFeatureAvailDict, "TORLPrintSessionGetExportFeatureAvailDictProc");
    VORN_UNTYPED_SLOT(GetDirectFeatureAvailDict, "TORLPrintSessionGetDirectFeatureAvailDictProc");
    VORN_UNTYPED_SLOT(GetAvailablePPDFiles, "TORLPrintSessionGetAvailablePPDFilesProc");
    VORN_UNTYPED_SLOT(GetAvailablePPDFiles2, "TORLPrintSessionGetAvailablePPDFilesProcV2");
    VORN_UNTYPED_SLOT(CreatePrinterListDict, "TORLPrintSessionCreatePrinterListDictProc");
    VORN_UNTYPED_SLOT(PreflightPrintRec, "TORLPrintSessionPreflightPrintRecProc");
    VORN_UNTYPED_SLOT(Preflight, "TORLPrintSessionPreflightProc");
    VORN_UNTYPED_SLOT(RegisterResources, "TORLPrintSessionRegisterResourcesProc");
    VORN_UNTYPED_SLOT(IsPrinterPostScriptW, "TORLPrintSessionIsPrinterPostScriptWProc");
    VORN_UNTYPED_SLOT(ShowOSPageSetUpDialog, "TORLPrintSessionShowOSPageSetUpDialogProc");
    VORN_UNTYPED_SLOT(IsPrinterYarlW, "TORLPrintSessionIsPrinterYarlWProc");
    VORN_UNTYPED_SLOT(CanConsumePDF2, "TORLPrintSessionCanConsumePDFProcV2");
    VORN_UNTYPED_SLOT(IsUniversalPassthroughFlagEnabled, "TORLPrintSessionIsUniversalPassthroughFlagEnabledProc");
    VORN_UNTYPED_SLOT(DoIPPPDFPassthroughPrinting, "TORLPrintSessionDoIPPPDFPassthroughPrintingProc");
    VORN_UNTYPED_SLOT(GetIPPPrinterPDFSupportLevel, "TORLPrintSessionGetIPPPrinterPDFSupportLevelProc");
    VORN_UNTYPED_SLOT(IsPDFDriver, "TORLPrintSessionIsPDFDriverProc");
    VORN_UNTYPED_SLOT(IsPDFDriver2, "TORLPrintSessionIsPDFDriverProcV2");
    VORN_UNTYPED_SLOT(CanConsumePDF, "TORLPrintSessionCanConsumePDFProc");
    VORN_UNTYPED_SLOT(IsPrinterPostScriptUtf8, "TORLPrintSessionIsPrinterPostScriptUtf8Proc");
    VORN_UNTYPED_SLOT(IsPrinterYarlUtf8, "TORLPrintSessionIsPrinterYarlUtf8Proc");
    VORN_UNTYPED_SLOT(CanConsumePDF2Utf8, "TORLPrintSessionCanConsumePDFUtf8ProcV2");
    VORN_UNTYPED_SLOT(IsPrinterIPPPDLPassthroughEnabled, "TORLPrintSessionIsPrinterIPPPDLPassthroughEnabledProc");
    VORN_UNTYPED_SLOT(IsPDFDriverUtf8, "TORLPrintSessionIsPDFDriverUtf8Proc");
    VORN_UNTYPED_SLOT(IsPDFDriver2Utf8, "TORLPrintSessionIsPDFDriverUtf8ProcV2");
};

struct _t_TORLPrintParamsFactoryInterface : ByName<"TORLPrintParamsFactoryInterface"> {
    VORN_UNTYPED_SLOT(CreateDefaultPrintJobParams, "TORLPrintParamsFactoryCreateDefaultPrintJobParamsProc");
    VORN_UNTYPED_SLOT(CreateDefaultPrintJobParamsNonPS, "TORLPrintParamsFactoryCreateDefaultPrintJobParamsNonPSProc");
    VORN_UNTYPED_SLOT(CreateDefaultPrintPageParams, "TORLPrintParamsFactoryCreateDefaultPrintPageParamsProc");
};

struct _t_TORLPPDFactoryInterface : ByName<"TORLPPDFactoryInterface"> {
    VORN_UNTYPED_SLOT(CreatePPDFromPPDFile, "TORLPPDFactoryCreatePPDFromPPDFileProc");
    VORN_UNTYPED_SLOT(CreatePPDFileInfo, "TORLPPDFactoryCreatePPDFileInfoProc");
};

struct _t_TORLPrintTrapPreviewerInterface : ByName<"TORLPrintTrapPreviewerInterface"> {
    VORN_UNTYPED_SLOT(NewTrapGenerator, "TORLPrintTrapPreviewerNewTrapGeneratorProc");
    VORN_UNTYPED_SLOT(GetTrapRecorderForPage, "TORLPrintTrapPreviewerGetTrapRecorderForPage");
    VORN_UNTYPED_SLOT(ComputeAndInjectTraps, "TORLPrintTrapPreviewerComputeAndInjectTraps");
};

}  // namespace vorn
