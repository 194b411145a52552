#pragma once

#include "binding/static_list.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

// A static object that holds something of the library's, and gives it back when the binding client stops.
class LazyTerminate : public StaticListElement<LazyTerminate> {
public:
    virtual ~LazyTerminate() = default;

    // Called at start-up. False fails the start.
    virtual bool Initialize() { return true; }
    virtual void Terminate() = 0;
    // Forgets what is held without calling the library.
    virtual void Abandon() = 0;

    bool isInitializedAtStart() const { return fGate >= 0 && fGate <= kLastGate; }

protected:
    explicit LazyTerminate(int gate = kUsualGate) : fGate(gate) {}

private:
    static constexpr int kUsualGate = 8;
    static constexpr int kLastGate = 65000;

    int fGate;
};

// A static object that the library may ask to drop what it has cached.
class StaticCacheClient : public StaticListElement<StaticCacheClient> {
public:
    virtual ~StaticCacheClient() = default;

    virtual void Purge() = 0;
    virtual void Abandon() = 0;
};

}  // namespace VUSK_NT_NMT
}  // namespace vorn
