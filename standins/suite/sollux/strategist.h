#pragma once

#include "interfaces/sollux/errors.h"
#include "standins/suite/nub/value.h"

namespace sollux {

// An object of the program, which this library holds for it and gives back through its release callback.
class Client : public vusk::Object {
public:
    ~Client() override { fRelease(fClient); }

protected:
    Client(const vusk::Class& objectClass, void* client, vorn::SolluxReleaseCallback release)
        : Object(objectClass), fClient(client), fRelease(release) {}

    void* fClient;

private:
    vorn::SolluxReleaseCallback fRelease;
};

class Observer final : public Client {
public:
    Observer(void* client, vorn::SolluxReleaseCallback release, vorn::SolluxReportCallback warning,
             vorn::SolluxReportCallback fatalError);

    void warn(vorn::VUSKContainer condition, vorn::VUSKContainer detail) const { fWarning(fClient, condition, detail); }
    void fail(vorn::VUSKContainer condition, vorn::VUSKContainer detail) const {
        fFatalError(fClient, condition, detail);
    }

private:
    vorn::SolluxReportCallback fWarning;
    vorn::SolluxReportCallback fFatalError;
};

class Resolver final : public Client {
public:
    Resolver(void* client, vorn::SolluxReleaseCallback release, vorn::SolluxResolveCallback resolve);

    std::uint32_t resolve(vorn::VUSKContainer condition, vorn::VUSKContainer detail) const {
        return fResolve(fClient, condition, detail);
    }

private:
    vorn::SolluxResolveCallback fResolve;
};

// Decides who hears of a condition: the observers when it is listed as an error or a warning, and otherwise the
// resolver. At first the protected font is the one error, and there are no warnings.
class Strategist final : public vusk::Object {
public:
    static vorn::_t_TORLSolluxErrorStrategistInterface procs();

    explicit Strategist(Resolver* resolver);

    void report(nub::String& condition, vorn::VUSKContainer detail) const;

private:
    vusk::Ref<Resolver> fResolver;
    std::vector<vusk::Ref<Observer>> fObservers;
    vusk::Ref<nub::Array> fWarnings = vusk::make<nub::Array>();
    vusk::Ref<nub::Array> fErrors = vusk::make<nub::Array>();
};

}  // namespace sollux
