#pragma once

#include "clients/pdfport/error_strategist.h"

namespace vorn {

class CVornErrorObserver;
class CVornErrorResolver;

// Watches for the conditions of the PDF port that make a document unfit. Once met, a condition holds for good.
class PortErrors {
public:
    // Watches nothing.
    PortErrors() = default;

    // Makes the resolver, the strategist and the observer. Whichever cannot be made just reports nothing.
    static PortErrors create();

    // What the port's settings hold under "ErrorStrategist". Lent; null when there is none.
    VUSKContainer strategist() const { return fErrorStrategist.object(); }

    bool metProtectedCIDFont() const;
    bool metPrivateUseArea() const;

private:
    // The library's objects own the two clients, so each pointer is read only while its handle is set.
    CTORLSolluxErrorResolver fResolverHandle;
    CTORLSolluxErrorObserver fObserverHandle;
    const CVornErrorResolver* fErrorResolver = nullptr;
    const CVornErrorObserver* fErrorObserver = nullptr;
    CTORLSolluxErrorStrategist fErrorStrategist;
};

}  // namespace vorn
