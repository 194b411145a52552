// The program's observer and resolver of the PDF port's errors. A condition's text names it; its detail may be empty.
#pragma once

#include "binding/objects/nub_object.h"
#include "clients/optional_methods.h"
#include "interfaces/sollux/errors.h"

namespace vorn {

VORN_LOADER(LoadNewTORLSolluxErrorObserverProcs, _t_NewTORLSolluxErrorObserverInterface);
VORN_GETTER(GetNewTORLSolluxErrorObserverProcs, _t_NewTORLSolluxErrorObserverInterface);

VORN_LOADER(LoadNewTORLSolluxErrorResolverProcs, _t_NewTORLSolluxErrorResolverInterface);
VORN_GETTER(GetNewTORLSolluxErrorResolverProcs, _t_NewTORLSolluxErrorResolverInterface);

VORN_METHOD_CACHE(TORLSolluxErrorObserverTerminate, _t_TORLSolluxErrorObserverInterface);
VORN_RESOLVER(ResolveTORLSolluxErrorObserverMethods, _t_TORLSolluxErrorObserverInterface);

VORN_METHOD_CACHE(TORLSolluxErrorResolverTerminate, _t_TORLSolluxErrorResolverInterface);
VORN_RESOLVER(ResolveTORLSolluxErrorResolverMethods, _t_TORLSolluxErrorResolverInterface);

inline bool ResolveTORLSolluxErrorResolverMethodsNoCache(VUSKContainer object,
                                                         _t_TORLSolluxErrorResolverInterface& table) {
    return ResolveTORLSolluxErrorResolverMethods(object, false, table);
}

class ClientTORLSolluxErrorObserver : public CVUSKClientBase {
public:
    virtual void Warning(const CNUBString& /*condition*/, const CNUBObject& /*detail*/) {}
    virtual void FatalError(const CNUBString& /*condition*/, const CNUBObject& /*detail*/) {}
};

class ClientTORLSolluxErrorResolver : public CVUSKClientBase {
public:
    virtual std::uint32_t ResolveUnknownErrorType(const CNUBString& /*condition*/, const CNUBObject& /*detail*/) {
        return 0;
    }
};

// The library's objects around the clients. Each owns its client, which therefore lives at least as long as the handle.
// When the object cannot be made, the handle is empty and the client has been deleted.

class CTORLSolluxErrorObserver
    : public WithOptionalMethods<VUSKContainerBaseGeneric, _t_TORLSolluxErrorObserverInterface> {
public:
    CTORLSolluxErrorObserver() = default;
    explicit CTORLSolluxErrorObserver(std::unique_ptr<ClientTORLSolluxErrorObserver> client);
};

class CTORLSolluxErrorResolver
    : public WithOptionalMethods<VUSKContainerBaseGeneric, _t_TORLSolluxErrorResolverInterface> {
public:
    CTORLSolluxErrorResolver() = default;
    explicit CTORLSolluxErrorResolver(std::unique_ptr<ClientTORLSolluxErrorResolver> client);
};

inline void AttachTORLSolluxErrorObserverMethods(CTORLSolluxErrorObserver& observer) { observer.AttachMethods(); }
inline void AttachTORLSolluxErrorResolverMethods(CTORLSolluxErrorResolver& resolver) { resolver.AttachMethods(); }

struct NewTORLSolluxErrorObserver {
    static VUSKContainer NewExternalTORLSolluxErrorObserver(void* client, SolluxReleaseCallback release,
                                                            SolluxReportCallback warning,
                                                            SolluxReportCallback fatalError);
};

struct NewTORLSolluxErrorResolver {
    static VUSKContainer NewExternalTORLSolluxErrorResolver(void* client, SolluxReleaseCallback release,
                                                            SolluxResolveCallback resolveUnknownErrorType);
};

}  // namespace vorn
