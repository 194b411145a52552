#pragma once

#include "standins/addin/pdf/objects/value.h"

namespace addin::pdf {

// The number tree that leads from pages and annotations back into the structure tree.
class ParentTree {
public:
    explicit ParentTree(Value structureRoot);

    // Enters the value under a new key, which is returned.
    Value add(Value value);
    // Both take null for a key, and then do nothing.
    Value find(Value key) const;
    void remove(Value key);

    // It is one leaf while it is edited, but an array of an archive file may not be that long.
    void splitForSaving();

private:
    // The index of the key's pair, times two; the length of the array when it is not there.
    std::size_t positionOf(Value key) const;

    Value fStructureRoot;
    Value fNumbers;
    Value fTree;
    int fNextKey = 0;
};

}  // namespace addin::pdf
