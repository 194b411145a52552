// Interfaces whose methods each class of object answers for itself.
#pragma once

#include "binding/client_base.h"
#include "binding/container.h"
#include "binding/lazy_terminate.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

// One interface's methods for one class.
struct VUSKVTabGeneric : CVUSKClientBase {
    void Reload(VUSKContainer object) {
        cachedCount = CurrentUnregisterCount();
        loaded = load(object);
    }
    virtual bool load(VUSKContainer object) = 0;

    std::unique_ptr<VUSKVTabGeneric> next;
    CVUSKStringAtom signature;
    std::uint32_t cachedCount = 0;
    bool loaded = false;
};

// One interface's records, kept until the client stops.
class VUSKVTabListGeneric : public LazyTerminate {
public:
    ~VUSKVTabListGeneric() override { VUSKVTabListGeneric::Abandon(); }

    void Terminate() override { fFirst.reset(); }
    void Abandon() override { static_cast<void>(fFirst.release()); }

protected:
    // The record of the object's class, or null when the class lacks a method. Asks the object once for each
    // unregister count, also when that fails.
    const VUSKVTabGeneric* loadedRecord(VUSKContainer object);

private:
    virtual std::unique_ptr<VUSKVTabGeneric> newRecord() const = 0;

    std::unique_ptr<VUSKVTabGeneric> fFirst;
};

template <class Interface>
class MethodCache final : public VUSKVTabListGeneric {
public:
    static MethodCache instance;

    // Fills a caller's table. When a method is missing the table stays as it was, since live handles may call it.
    static bool resolve(VUSKContainer object, bool mayBeMissing, Interface& table) {
        auto slots = slotsOf(kUnbound<Interface>);
        if (!LoadContainerMethods(slots, object, mayBeMissing)) return false;
        table = tableOf<Interface>(slots);
        return true;
    }

    // Null for a null object and for a class that lacks a method. The address is the same for the whole class.
    const Interface* GetVTab(VUSKContainer object) {
        const auto* record = static_cast<const Record*>(loadedRecord(object));
        return record ? &record->table : nullptr;
    }

private:
    struct Record : VUSKVTabGeneric {
        bool load(VUSKContainer object) override { return resolve(object, true, table); }
        Interface table;
    };

    std::unique_ptr<VUSKVTabGeneric> newRecord() const override { return std::make_unique<Record>(); }
};

template <class Interface>
inline MethodCache<Interface> MethodCache<Interface>::instance;

// Declare an interface's cache and its resolver, each under its full name.
// clang-format off
#define VORN_METHOD_CACHE(name, Interface) inline MethodCache<Interface>& name = MethodCache<Interface>::instance
#define VORN_RESOLVER(name, Interface) inline bool name(VUSKContainer object, bool mayBeMissing, Interface& table) { return MethodCache<Interface>::resolve(object, mayBeMissing, table); } static_assert(true)
// clang-format on

}  // namespace VUSK_NT_NMT
}  // namespace vorn
