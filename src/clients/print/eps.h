// EPS artwork that the program supplies to the graphics library.
#pragma once

#include "binding/stream.h"
#include "clients/graphics/opi.h"
#include "clients/graphics/port.h"
#include "clients/print/ps_resource_info.h"
#include "interfaces/torl/eps.h"

namespace vorn {

VORN_LOADER(LoadTORLNewEPSClientProcs, _t_TORLNewEPSClientInterface);
VORN_GETTER(GetTORLNewEPSClientProcs, _t_TORLNewEPSClientInterface);
VORN_BINDER(BindTORLNewEPSClientProcs, _t_TORLNewEPSClientInterface);

VORN_METHOD_CACHE(CTORLEPSClientTerminate, _t_TORLEPSContainerInterface);
VORN_RESOLVER(ResolveTORLEPSContainerMethods, _t_TORLEPSContainerInterface);

class ClientTORLEPSClient : public CVUSKClientBase {
public:
    explicit ClientTORLEPSClient(std::uint32_t type) : fType(type) {}

    std::uint32_t GetType() const { return fType; }

    virtual bool PlayEPS(CTORLPort port) = 0;
    virtual bool ExamineArtwork() = 0;
    virtual std::uint32_t GetInjectionType() = 0;
    virtual CTORLPrintPSResInfoClient GetEPSResourceServer() = 0;
    virtual CTORLOPI GetOPI() = 0;
    virtual CVUSKSimpleStream GetFontPSStream(std::uint64_t font) = 0;
    virtual void InjectEPSContent(const CVUSKSimpleStream& stream, std::uint64_t word) = 0;
    virtual bool PlayEPS(CTORLGStatePort port) = 0;

private:
    std::uint32_t fType;
};

// When a method fails or is missing, the answer is zero, false or an empty handle, unless said otherwise.
class CTORLEPSClient : public WithOptionalMethods<VUSKContainerBaseGeneric, _t_TORLEPSContainerInterface> {
public:
    static constexpr std::uint32_t kUnknownInjectionType = 2;

    using WithOptionalMethods::WithOptionalMethods;
    // The library's object owns the client. When none can be made, the handle is empty and the client has been deleted.
    explicit CTORLEPSClient(std::unique_ptr<ClientTORLEPSClient> client);
    virtual ~CTORLEPSClient() = default;

    virtual bool PlayArtwork(std::uint64_t word1, std::uint64_t word2, std::uint64_t word3) const;
    virtual bool PlayEPS(std::uint64_t word1, std::uint64_t word2, std::uint64_t word3) const;

    std::uint32_t GetType() const;
    // kUnknownInjectionType on failure.
    std::uint32_t GetInjectionType() const;
    CTORLPrintPSResInfoClient GetEPSResourceServer() const;
    CTORLOPI GetOPI() const;
    CVUSKSimpleStream GetFontPSStream(std::uint64_t font) const;
    void InjectEPSContent(const VUSKContainerBaseGeneric& first, const VUSKContainerBaseGeneric& second) const;
    bool ExamineArtwork() const;

    // Empties the handle, and answers 0.
    static std::uint32_t ReleaseObject(std::uint64_t ignored, VUSKContainerBaseGeneric& handle);
};

inline void AttachTORLEPSContainerMethods(CTORLEPSClient& eps) { eps.AttachMethods(); }

struct TORLNewEPSClient {
    VORN_WRAPPER(VUSKContainer, _t_TORLNewEPSClientInterface, NewEPSClient);
};

}  // namespace vorn
