#pragma once

#include "standins/office/application.h"

namespace office {

class Excel final : public Application {
public:
    explicit Excel(Description description);

    // Of each sheet, as it is now.
    const std::vector<bool>& visibility() const { return fVisible; }

    Object& sheets() const { return *fCollection.get(); }
    Object& sheet(std::size_t index) const { return *fSheets.at(index).get(); }

private:
    Object::Ref makeSheet(std::size_t index);
    void setVisible(std::size_t index, bool visible);
    HRESULT exportSheet(std::size_t index, const VARIANT& extension);
    HRESULT exportWorkbook(const VARIANT& extension);

    std::vector<bool> fVisible;
    std::size_t fVisibleCount = 0;
    std::vector<Object::Ref> fSheets;
    Object::Ref fCollection = Object::make();
    Object::Ref fActiveSheet;
};

}  // namespace office
