#include "clients/pdfport/error_clients.h"

namespace vorn {
namespace {

using Observer = ClientTORLSolluxErrorObserver;
using Resolver = ClientTORLSolluxErrorResolver;

template <class Client, auto Operation>
auto conditionCallback(void* client, VUSKContainer condition, VUSKContainer detail) {
    return (static_cast<Client*>(client)->*Operation)(CNUBString(CNUBObject(condition), kNoError), CNUBObject(detail));
}

constexpr auto TORLSolluxErrorObserverReleaseCallback = releaseClient<Observer>;
constexpr auto TORLSolluxErrorObserverWarningCallback = conditionCallback<Observer, &Observer::Warning>;
constexpr auto TORLSolluxErrorObserverFatalErrorCallback = conditionCallback<Observer, &Observer::FatalError>;
constexpr auto TORLSolluxErrorResolverReleaseCallback = releaseClient<Resolver>;
constexpr auto TORLSolluxErrorResolverResolveUnknownErrorTypeCallback =
    conditionCallback<Resolver, &Resolver::ResolveUnknownErrorType>;

VUSKContainer MakeExternalTORLSolluxErrorObserver(Observer* client) {
    return NewTORLSolluxErrorObserver::NewExternalTORLSolluxErrorObserver(
        client, TORLSolluxErrorObserverReleaseCallback, TORLSolluxErrorObserverWarningCallback,
        TORLSolluxErrorObserverFatalErrorCallback);
}

VUSKContainer MakeExternalTORLSolluxErrorResolver(Resolver* client) {
    return NewTORLSolluxErrorResolver::NewExternalTORLSolluxErrorResolver(
        client, TORLSolluxErrorResolverReleaseCallback, TORLSolluxErrorResolverResolveUnknownErrorTypeCallback);
}

}  // namespace

CTORLSolluxErrorObserver::CTORLSolluxErrorObserver(std::unique_ptr<Observer> client)
    : WithOptionalMethods(giveToLibrary(std::move(client), MakeExternalTORLSolluxErrorObserver), Reference::Adopt) {}

CTORLSolluxErrorResolver::CTORLSolluxErrorResolver(std::unique_ptr<Resolver> client)
    : WithOptionalMethods(giveToLibrary(std::move(client), MakeExternalTORLSolluxErrorResolver), Reference::Adopt) {}

VUSKContainer NewTORLSolluxErrorObserver::NewExternalTORLSolluxErrorObserver(void* client,
                                                                             SolluxReleaseCallback release,
                                                                             SolluxReportCallback warning,
                                                                             SolluxReportCallback fatalError) {
    return procs<_t_NewTORLSolluxErrorObserverInterface>().NewExternalTORLSolluxErrorObserver(client, release, warning,
                                                                                              fatalError);
}

VUSKContainer NewTORLSolluxErrorResolver::NewExternalTORLSolluxErrorResolver(
    void* client, SolluxReleaseCallback release, SolluxResolveCallback resolveUnknownErrorType) {
    return procs<_t_NewTORLSolluxErrorResolverInterface>().NewExternalTORLSolluxErrorResolver(client, release,
                                                                                              resolveUnknownErrorType);
}

}  // namespace vorn
