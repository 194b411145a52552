/*
 * Notes whether Sollux reported a protected CID font or a private-use character during a
 * conversion. An observer and a resolver, both owned by library handles, set flags as conditions
 * come in, and PortErrors reads them later through plain pointers.
 */
#include "engine/port/port_errors.h"

#include <string_view>

namespace vorn {
namespace {

bool names(const CNUBString& condition, std::string_view text) {
    const char* const name = condition.Get();
    return name && name == text;
}

// Gives the library's object around a new client, and where that client is.
template <class Handle, class Client>
Handle makeClient(const Client*& client) {
    // The address is taken before the handle takes ownership. The pointer is only borrowed, and
    // stays null when no handle could be made.
    auto made = std::make_unique<Client>();
    const Client* const address = made.get();
    Handle handle(std::move(made));
    client = handle ? address : nullptr;
    return handle;
}

}  // namespace

class CVornErrorObserver final : public ClientTORLSolluxErrorObserver {
public:
    void FatalError(const CNUBString& condition, const CNUBObject&) override {
        // Or-ing keeps a flag set when later errors have other names.
        fProtectedCIDFont |= names(condition, kProtectedCIDFontCondition);
        fPrivateUseArea |= names(condition, kPrivateUseAreaCondition);
    }

    bool fProtectedCIDFont = false;
    bool fPrivateUseArea = false;
};

class CVornErrorResolver final : public ClientTORLSolluxErrorResolver {
public:
    std::uint32_t ResolveUnknownErrorType(const CNUBString& condition, const CNUBObject&) override {
        fPrivateUseArea |= names(condition, kPrivateUseAreaCondition);
        return 0;
    }

    bool fPrivateUseArea = false;
};

PortErrors PortErrors::create() {
    PortErrors errors;
    errors.fResolverHandle = makeClient<CTORLSolluxErrorResolver>(errors.fErrorResolver);
    // The strategist is built around the resolver, so the resolver has to exist first; the
    // observer is attached afterwards.
    errors.fErrorStrategist = CTORLSolluxErrorStrategist::NewTORLSolluxErrorStrategist(errors.fResolverHandle);
    errors.fObserverHandle = makeClient<CTORLSolluxErrorObserver>(errors.fErrorObserver);
    if (errors.fObserverHandle) errors.fErrorStrategist.AttachObserver(errors.fObserverHandle);
    return errors;
}

bool PortErrors::metProtectedCIDFont() const { return fObserverHandle && fErrorObserver->fProtectedCIDFont; }

bool PortErrors::metPrivateUseArea() const {
    // The condition can arrive by either client, so both are asked, each only if its handle
    // exists.
    return (fObserverHandle && fErrorObserver->fPrivateUseArea) || (fResolverHandle && fErrorResolver->fPrivateUseArea);
}

}  // namespace vorn
