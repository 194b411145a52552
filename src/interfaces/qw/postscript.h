// The PostScript emitter and font generator, and the controller of the device that they write to.
#pragma once

#include "interfaces/qw/base.h"

namespace vorn {

struct _t_QWNewPSEmitterInterface : ByName<"QWNewPSEmitterInterface"> {
    VORN_SLOT(NewPSEmitter, "QWNewPSEmitterNewPSEmitterProc", VUSKErrorRef(VUSKContainer* emitter, void*));
};
static_assert(kSlotCount<_t_QWNewPSEmitterInterface> == 1);

struct _t_QWPSEmitterInterface : ByClass {
    VORN_UNTYPED_SLOT(DownloadPSDicts, "QWPSEmitterDownloadPSDictsProc");
    VORN_UNTYPED_SLOT(GetPDC, "QWPSEmitterGetPDCProc");
    VORN_UNTYPED_SLOT(DocSetup, "QWPSEmitterDocSetupProc");
    VORN_UNTYPED_SLOT(DocTrailer, "QWPSEmitterDocTrailerProc");
    VORN_UNTYPED_SLOT(PageSetup, "QWPSEmitterPageSetupProc");
    VORN_UNTYPED_SLOT(PageTrailer, "QWPSEmitterPageTrailerProc");
    VORN_UNTYPED_SLOT(DoCharPath, "QWPSEmitterDoCharPathProcV2");
    VORN_UNTYPED_SLOT(EmitPS, "QWPSEmitterEmitPSProcV2");
};
static_assert(kSlotCount<_t_QWPSEmitterInterface> == 8);

struct _t_QWPSFontGeneratorInterface : ByName<"QWPSFontGeneratorInterface"> {
    VORN_SLOT(NewPSFontGenerator, "QWPSFontGeneratorNewPSFontGeneratorProcV2",
              VUSKErrorRef(QWObject* generator, void*, void*, std::uint32_t, void*, std::uint32_t, QWWord, QWWord,
                           std::uint32_t, void*, std::uint32_t, void*));
    VORN_UNTYPED_SLOT(StreamProcSet, "QWPSFontGeneratorStreamProcSetProc");
    VORN_UNTYPED_SLOT(DownloadIncr, "QWPSFontGeneratorDownloadIncrProc");
    VORN_UNTYPED_SLOT(ClearIncrGlyphList, "QWPSFontGeneratorClearIncrGlyphListProc");
    VORN_UNTYPED_SLOT(GetRasterWarningInfo, "QWPSFontGeneratorGetRasterWarningInfoProc");
};
static_assert(kSlotCount<_t_QWPSFontGeneratorInterface> == 5);

struct _t_TORLPrintDeviceControllerInterface : ByClass {
    VORN_UNTYPED_SLOT(MakePSVMAvail, "TORLPrintDeviceControllerMakePSVMAvail");
    VORN_UNTYPED_SLOT(MakePSVMAvailV2, "TORLPrintDeviceControllerMakePSVMAvailV2");
    VORN_UNTYPED_SLOT(FindPSResource, "TORLPrintDeviceControllerFindPSResource");
    VORN_UNTYPED_SLOT(RegisterPSResource, "TORLPrintDeviceControllerRegisterPSResource");
    VORN_UNTYPED_SLOT(GetASCIIStream, "TORLPrintDeviceControllerGetASCIIStream");
    VORN_UNTYPED_SLOT(GetBinaryStream, "TORLPrintDeviceControllerGetBinaryStream");
    VORN_UNTYPED_SLOT(GetCanDoBinary, "TORLPrintDeviceControllerGetCanDoBinary");
    VORN_UNTYPED_SLOT(SetCanDoBinary, "TORLPrintDeviceControllerSetCanDoBinary");
    VORN_UNTYPED_SLOT(GetTTFontDownload, "TORLPrintDeviceControllerGetTTFontDownload");
    VORN_UNTYPED_SLOT(GetTTCIDFontAsType2, "TORLPrintDeviceControllerGetTTCIDFontAsType2");
    VORN_UNTYPED_SLOT(GetDownloadAsianFonts, "TORLPrintDeviceControllerGetDownloadAsianFonts");
    VORN_UNTYPED_SLOT(GetPSFontDownload, "TORLPrintDeviceControllerGetPSFontDownload");
    VORN_UNTYPED_SLOT(GetPSSupportLevel, "TORLPrintDeviceControllerGetPSSupportLevel");
    VORN_UNTYPED_SLOT(SetPSSupportLevel, "TORLPrintDeviceControllerSetPSSupportLevel");
    VORN_UNTYPED_SLOT(GetPSVersion, "TORLPrintDeviceControllerGetPSVersion");
    VORN_UNTYPED_SLOT(QueryPrinterRes, "TORLPrintDeviceControllerQueryPrinterResV2");
    VORN_UNTYPED_SLOT(FontResStatusChngV2, "TORLPrintDeviceControllerFontResStatusChngV2");
    VORN_UNTYPED_SLOT(GetProgress, "TORLPrintDeviceControllerGetProgress");
    VORN_UNTYPED_SLOT(AbortJob, "TORLPrintDeviceControllerAbortJob");
    VORN_UNTYPED_SLOT(GetFontSubstitutionPolicy, "TORLPrintDeviceControllerGetFontSubstitutionPolicy");
    VORN_UNTYPED_SLOT(EmitType3GlyphDesc, "TORLPrintDeviceControllerEmitType3GlyphDesc");
};
static_assert(kSlotCount<_t_TORLPrintDeviceControllerInterface> == 21);

}  // namespace vorn
