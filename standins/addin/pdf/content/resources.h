#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "standins/addin/pdf/objects/value.h"

namespace addin::pdf {

// The Resources dictionary of one content stream, filled as the stream is written.
class Resources {
public:
    enum class Category { Font, XObject, ColorSpace, Pattern, Shading, ExtGState };

    explicit Resources(Store& store) : fStore(store), fDictionary(store.dictionary()) {}

    // The same object has the same name each time.
    Name nameOf(Category category, Value object);

    Value dictionary() const { return fDictionary; }

private:
    Store& fStore;
    Value fDictionary;
    std::unordered_map<std::uint64_t, Name> fNames;
};

}  // namespace addin::pdf
