#include "standins/suite/sollux/strategist.h"

#include "standins/suite/torl/errors.h"

namespace sollux {
namespace {

using namespace vorn;
using torl::errorOf;
using torl::expect;

const vusk::Class& observerClass() {
    static const vusk::Class type("TORLSolluxErrorObserver", [] {
        _t_TORLSolluxErrorObserverInterface methods;
        methods.Warning = [](VUSKContainer self, auto... report) { static_cast<Observer*>(self)->warn(report...); };
        methods.FatalError = [](VUSKContainer self, auto... report) { static_cast<Observer*>(self)->fail(report...); };
        return methods;
    }());
    return type;
}

const vusk::Class& resolverClass() {
    static const vusk::Class type("TORLSolluxErrorResolver", [] {
        _t_TORLSolluxErrorResolverInterface methods;
        methods.ResolveUnknownErrorType = [](VUSKContainer self, auto... report) {
            return static_cast<Resolver*>(self)->resolve(report...);
        };
        return methods;
    }());
    return type;
}

bool lists(const nub::Array& conditions, const nub::String& condition) {
    return std::ranges::any_of(conditions.value,
                               [&](const nub::ValueRef& listed) { return listed && listed->equals(condition); });
}

void extend(nub::Array& list, VUSKContainer conditions) {
    const std::vector<nub::ValueRef> more = expect<nub::Array>(conditions).value;
    list.value.insert(list.value.end(), more.begin(), more.end());
}

}  // namespace

Observer::Observer(void* client, SolluxReleaseCallback release, SolluxReportCallback warning,
                   SolluxReportCallback fatalError)
    : Client(observerClass(), client, release), fWarning(warning), fFatalError(fatalError) {}

Resolver::Resolver(void* client, SolluxReleaseCallback release, SolluxResolveCallback resolve)
    : Client(resolverClass(), client, release), fResolve(resolve) {}

Strategist::Strategist(Resolver* resolver) : fResolver(resolver) {
    fErrors->value.emplace_back(vusk::make<nub::String>(kProtectedCIDFontCondition));
}

void Strategist::report(nub::String& condition, VUSKContainer detail) const {
    if (lists(*fErrors, condition)) {
        for (const vusk::Ref<Observer>& observer : fObservers) observer->fail(&condition, detail);
    } else if (lists(*fWarnings, condition)) {
        for (const vusk::Ref<Observer>& observer : fObservers) observer->warn(&condition, detail);
    } else if (fResolver) {
        fResolver->resolve(&condition, detail);
    }
}

_t_TORLSolluxErrorStrategistInterface Strategist::procs() {
    _t_TORLSolluxErrorStrategistInterface procs;
    procs.NewTORLSolluxErrorStrategist = [](VUSKContainer resolver) {
        return torl::newObject([&] { return vusk::make<Strategist>(vusk::cast<Resolver>(resolver)); });
    };
    procs.AddWarningConditions = [](VUSKContainer self, VUSKContainer conditions, auto...) {
        return errorOf([&] { extend(*expect<Strategist>(self).fWarnings, conditions); });
    };
    procs.AddErrorConditions = [](VUSKContainer self, VUSKContainer conditions, auto...) {
        return errorOf([&] { extend(*expect<Strategist>(self).fErrors, conditions); });
    };
    procs.GetWarningConditions = [](VUSKContainer self) -> VUSKContainer {
        return static_cast<Strategist*>(self)->fWarnings.get();
    };
    procs.GetErrorConditions = [](VUSKContainer self) -> VUSKContainer {
        return static_cast<Strategist*>(self)->fErrors.get();
    };
    procs.AttachObserver = [](VUSKContainer self, VUSKContainer observer, auto...) {
        return errorOf([&] { expect<Strategist>(self).fObservers.emplace_back(&expect<Observer>(observer)); });
    };
    procs.RemoveObserver = [](VUSKContainer self, VUSKContainer observer, auto...) {
        return errorOf(
            [&] { std::erase(expect<Strategist>(self).fObservers, vusk::Ref(&expect<Observer>(observer))); });
    };
    procs.Error = [](VUSKContainer self, VUSKContainer condition, std::uint32_t, VUSKContainer detail) {
        return errorOf([&] { expect<Strategist>(self).report(expect<nub::String>(condition), detail); });
    };
    return procs;
}

}  // namespace sollux
