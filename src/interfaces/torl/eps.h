#pragma once

#include "interfaces/torl/common.h"

namespace vorn {

using TORLPlayEPSCallback = VUSKErrorRef (*)(void* client, VUSKContainer port);
using TORLFontStreamCallback = VUSKErrorRef (*)(void* client, std::uint64_t font, VUSKContainer* stream);
using TORLInjectEPSCallback = VUSKErrorRef (*)(void* client, VUSKContainer stream, std::uint64_t);

// New objects start at 0.
struct _t_TORLNewEPSClientInterface : ByName<"TORLNewEPSClientInterface"> {
    VORN_SLOT(NewEPSClient, "TORLNewEPSClientProcV5",
              VUSKContainer(void* client, TORLNumberCallback getType, TORLPlayEPSCallback playToPort,
                            TORLNumberCallback getInjectionType, TORLObjectCallback getResourceServer,
                            TORLObjectCallback getOPI, TORLFontStreamCallback getFontStream,
                            TORLInjectEPSCallback injectContent, TORLPlayEPSCallback playToGStatePort,
                            TORLNumberCallback examineArtwork, TORLReleaseCallback release));
};

// Results are lent.
struct _t_TORLEPSContainerInterface : ByClass {
    VORN_SLOT(GetType, "TORLEPSContainerGetType", VUSKErrorRef(VUSKContainer eps, std::uint32_t* type));
    VORN_SLOT(PlayArtwork, "TORLEPSContainerPlayArtworkV2",
              VUSKErrorRef(VUSKContainer eps, std::uint64_t, std::uint64_t, std::uint64_t));
    VORN_SLOT(GetInjectionType, "TORLEPSContainerGetInjectionType",
              VUSKErrorRef(VUSKContainer eps, std::uint32_t* type));
    VORN_SLOT(GetEPSResourceServer, "TORLEPSContainerGetEPSResourceServer",
              VUSKErrorRef(VUSKContainer eps, VUSKContainer* server));
    VORN_SLOT(GetOPI, "TORLEPSContainerGetOPI", VUSKErrorRef(VUSKContainer eps, VUSKContainer* opi));
    VORN_SLOT(GetFontPSStream, "TORLEPSContainerGetFontPSStream",
              VUSKErrorRef(VUSKContainer eps, std::uint64_t font, VUSKContainer* stream));
    VORN_SLOT(InjectEPSContent, "TORLEPSContainerInjectEPSContent",
              VUSKErrorRef(VUSKContainer eps, VUSKContainer, VUSKContainer));
    VORN_SLOT(ExamineArtwork, "TORLEPSContainerExamineArtworkForProperties",
              VUSKErrorRef(VUSKContainer eps, TORLFlag* answer));
    VORN_SLOT(PlayEPS, "TORLEPSContainerPlayEPSV2",
              VUSKErrorRef(VUSKContainer eps, std::uint64_t, std::uint64_t, std::uint64_t));
};

}  // namespace vorn
