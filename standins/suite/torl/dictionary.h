#pragma once

#include "interfaces/hov/dictionary.h"
#include "interfaces/torl/dictionary.h"
#include "standins/suite/vusk/object.h"

namespace torl {

// The option dictionary: 64-bit values under atoms.
class Dictionary : public vusk::Object {
public:
    Dictionary();

    // Ports answer these too.
    static vorn::_t_ConstHOVDictionaryInterface readMethods();
    static vorn::_t_HOVDictionaryInterface writeMethods();

    // 0 when there is none.
    vorn::HOVValue option(vorn::TORLCCOKey key) const;

protected:
    explicit Dictionary(const vusk::Class& objectClass) : Object(objectClass) {}

private:
    // Holds its value from its construction to its destruction.
    struct Entry {
        Entry(vorn::HOVValue held, vorn::HOVValueProc retainProc, vorn::HOVValueProc releaseProc);
        Entry(const Entry&) = delete;
        ~Entry();

        vorn::HOVValue value;
        vorn::HOVValueProc release;
    };

    std::map<std::string_view, std::shared_ptr<const Entry>> fEntries;
};

}  // namespace torl
