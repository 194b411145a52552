// The PDF port: the resources that the pages of a document share, and the port that draws one page.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

struct _t_TORLSolluxResourcesInterface : ByName<"TORLSolluxResourcesInterface"> {
    VORN_UNTYPED_SLOT(NewSolluxResources, "TORLSolluxResourcesNewProc");
    // Starts at 1; null on failure.
    VORN_SLOT(NewSolluxResourcesV2, "TORLSolluxResourcesNewProcV2", VUSKContainer(VUSKContainer settings));
    VORN_UNTYPED_SLOT(NewSolluxResourcesV3, "TORLSolluxResourcesNewProcV3");
    VORN_UNTYPED_SLOT(NewSolluxResourcesV4, "TORLSolluxResourcesNewProcV4");
    VORN_SLOT(Commit, "TORLSolluxResourcesCommitProc", VUSKErrorRef(VUSKContainer resources));
    VORN_UNTYPED_SLOT(GetHostColorSpace, "TORLSolluxResourcesGetHostColorSpaceProc");
    VORN_SLOT(RegisterDefaultBlendingColorSpace, "TORLSolluxResourcesRegisterDefaultBlendingColorSpaceProc",
              VUSKErrorRef(VUSKContainer resources, VUSKContainer space));
    VORN_UNTYPED_SLOT(GetDefaultBlendingColorSpace, "TORLSolluxResourcesGetDefaultBlendingColorSpaceProc");
    VORN_UNTYPED_SLOT(RegisterOutputIntentColorSpace, "TORLSolluxResourcesRegisterOutputIntentColorSpaceProc");
    VORN_UNTYPED_SLOT(GetOutputIntentColorSpace, "TORLSolluxResourcesGetOutputIntentColorSpaceProc");
    VORN_UNTYPED_SLOT(SetColorConvertOptions, "TORLSolluxResourcesSetColorConvertOptionsProc");
    VORN_UNTYPED_SLOT(GetColorConvertOptions, "TORLSolluxResourcesGetColorConvertOptionsProc");
    VORN_UNTYPED_SLOT(BeginLocalFontContext, "TORLSolluxResourcesBeginLocalFontContextProc");
    VORN_UNTYPED_SLOT(EndLocalFontContext, "TORLSolluxResourcesEndLocalFontContextProc");
    VORN_UNTYPED_SLOT(SetCurrentHostDoc, "TORLSolluxResourcesSetCurrentHostDocProc");
    VORN_UNTYPED_SLOT(RegisterOCG, "TORLSolluxResourcesRegisterOCG");
    VORN_UNTYPED_SLOT(SetDefaultOCGIntent, "TORLSolluxResourcesSetDefaultOCGIntent");
    VORN_UNTYPED_SLOT(SetDefaultOCGUsage, "TORLSolluxResourcesSetDefaultOCGUsage");
};

// A content is an object of the add-in's PDF library.
struct _t_TORLPDFNewPortInterface : ByName<"TORLPDFNewPortInterface"> {
    // Starts at 0; null on failure.
    VORN_SLOT(NewPort, "TORLSolluxNewPortProc", VUSKContainer(VUSKContainer resources, void* content));
    // The content into which the port draws now.
    VORN_SLOT(GetHostContent, "TORLSolluxGetHostContentProc", void*(VUSKContainer port));
    VORN_UNTYPED_SLOT(HasTransparency, "TORLSolluxHasTransparencyProc");
    // Drawing goes into a fresh content from now on.
    VORN_SLOT(BeginHostContent, "TORLSolluxBeginHostContentProc", VUSKErrorRef(VUSKContainer port));
    // Drawing returns to the content that was current before.
    VORN_SLOT(EndHostContent, "TORLSolluxEndHostContentProc", VUSKErrorRef(VUSKContainer port, void** ended));
    VORN_UNTYPED_SLOT(BeginHostForm, "TORLSolluxBeginHostFormProc");
    VORN_UNTYPED_SLOT(EndHostForm, "TORLSolluxEndHostFormProc");
    VORN_UNTYPED_SLOT(GetTransparencyUsage, "TORLSolluxGetTransparencyUsageProc");
    VORN_UNTYPED_SLOT(ResetClip, "TORLSolluxResetClipProc");
    VORN_UNTYPED_SLOT(ResetExtGState, "TORLSolluxResetExtGStateProc");
    VORN_UNTYPED_SLOT(GetHostClip, "TORLSolluxGetHostClipProc");
    VORN_UNTYPED_SLOT(GetHostGraphicState, "TORLSolluxGetHostGraphicStateProc");
};

}  // namespace vorn
