#pragma once

#include "clients/factory.h"
#include "clients/pdfport/error_clients.h"

namespace vorn {

VORN_LOADER(LoadTORLSolluxErrorStrategistProcs, _t_TORLSolluxErrorStrategistInterface);
VORN_GETTER(GetTORLSolluxErrorStrategistProcs, _t_TORLSolluxErrorStrategistInterface);

// Sorts the conditions that the PDF port meets into warnings and errors, and tells its observers. It asks its resolver
// about a condition that is on neither list.
class CTORLSolluxErrorStrategist : public TVUSKContainerBase<_t_TORLSolluxErrorStrategistInterface> {
public:
    using TVUSKContainerBase::TVUSKContainerBase;

    VORN_FACTORY(CTORLSolluxErrorStrategist, _t_TORLSolluxErrorStrategistInterface, NewTORLSolluxErrorStrategist);

    CVUSKError AddWarningConditions(const CNUBArray& conditions, std::uint64_t first = 0,
                                    std::uint64_t second = 0) const {
        return CVUSKError(vtab().AddWarningConditions(object(), conditions.object(), first, second));
    }
    CVUSKError AddErrorConditions(const CNUBArray& conditions, std::uint64_t first = 0,
                                  std::uint64_t second = 0) const {
        return CVUSKError(vtab().AddErrorConditions(object(), conditions.object(), first, second));
    }
    CNUBArray GetWarningConditions() const { return asArray(call(vtab().GetWarningConditions, *this)); }
    CNUBArray GetErrorConditions() const { return asArray(call(vtab().GetErrorConditions, *this)); }

    CVUSKError AttachObserver(const CTORLSolluxErrorObserver& observer, std::uint64_t first = 0,
                              std::uint64_t second = 0) const {
        return CVUSKError(vtab().AttachObserver(object(), observer.object(), first, second));
    }
    CVUSKError RemoveObserver(const CTORLSolluxErrorObserver& observer, std::uint64_t first = 0,
                              std::uint64_t second = 0) const {
        return CVUSKError(vtab().RemoveObserver(object(), observer.object(), first, second));
    }

    CVUSKError Error(const CNUBString& condition, std::uint32_t code, const CNUBObject& detail) const {
        return CVUSKError(vtab().Error(object(), condition.object(), code, detail.object()));
    }
    CVUSKError ClearErrorConditionFlag(std::uint64_t first, std::uint64_t second, std::uint64_t third) const {
        return CVUSKError(vtab().ClearErrorConditionFlag(object(), first, second, third));
    }

private:
    static CNUBArray asArray(VUSKContainer lent) { return CNUBArray(CNUBObject(lent), kNoError); }
};

}  // namespace vorn
