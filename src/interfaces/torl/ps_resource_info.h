#pragma once

#include "interfaces/torl/common.h"

namespace vorn {

using TORLPSResult = std::uint8_t;

using TORLPSResourceCallback = TORLPSResult (*)(void* client, std::uint64_t, std::uint64_t, std::uint64_t,
                                                std::uint64_t);
using TORLPSColorCallback = TORLPSResult (*)(void* client, std::uint64_t, std::uint64_t, std::uint64_t);
using TORLProcessColorsCallback = void (*)(void* client, std::uint8_t* cyan, std::uint8_t* magenta,
                                           std::uint8_t* yellow, std::uint8_t* black);

// New objects start at 0.
struct _t_TORLNewPrintPSResInfoInterface : ByName<"TORLNewPrintPSResInfoInterface"> {
    VORN_SLOT(NewPrintPSResInfoClient, "TORLNewPrintPSResInfoClientProc",
              VUSKContainer(void* client, TORLPSResourceCallback fontNeeded, TORLPSResourceCallback fontSupplied,
                            TORLPSResourceCallback procNeeded, TORLPSResourceCallback procSupplied,
                            TORLPSColorCallback ink, TORLPSColorCallback nInk, TORLPSColorCallback rgbColor,
                            TORLPSColorCallback cmykCustomColor, TORLPSColorCallback cmykProcessColor,
                            TORLProcessColorsCallback processColorsUsed, TORLReleaseCallback release));
};

struct _t_TORLPrintPSResInfoInterface : ByClass {
    VORN_SLOT(FontNeeded, "TORLPrintPSResInfoFontNeeded",
              TORLPSResult(VUSKContainer info, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(FontSupplied, "TORLPrintPSResInfoFontSupplied",
              TORLPSResult(VUSKContainer info, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(ProcNeeded, "TORLPrintPSResInfoProcNeeded",
              TORLPSResult(VUSKContainer info, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(ProcSupplied, "TORLPrintPSResInfoProcSupplied",
              TORLPSResult(VUSKContainer info, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(Ink, "TORLPrintPSResInfoInk",
              TORLPSResult(VUSKContainer info, std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(NInk, "TORLPrintPSResInfoNInk",
              TORLPSResult(VUSKContainer info, std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(RGBColor, "TORLPrintPSResInfoRGBColor",
              TORLPSResult(VUSKContainer info, std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(CMYKCustomColor, "TORLPrintPSResInfoCMYKCustomColor",
              TORLPSResult(VUSKContainer info, std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(CMYKProcessColor, "TORLPrintPSResInfoCMYKProcessColor",
              TORLPSResult(VUSKContainer info, std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(ProcessColorsUsed, "TORLPrintPSResInfoProcessColorsUsed",
              void(VUSKContainer info, std::uint8_t* cyan, std::uint8_t* magenta, std::uint8_t* yellow,
                   std::uint8_t* black));
    VORN_UNTYPED_SLOT(GetClient, "TORLPrintPSResInfoGetClient");
};

}  // namespace vorn
