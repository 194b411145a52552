/*
 * Keeps the number tree as one flat array of keys and values in turn, such as [0, a, 1, b]. Keys
 * come from a counter that only rises and new pairs go to the end, so the array stays sorted and
 * positionOf can search it by halves. Removing a pair leaves a gap in the keys, which are not
 * given out again. Before a save, splitForSaving cuts a long array into leaves, while fNumbers
 * remains the list that is edited.
 */
#include "standins/addin/pdf/structure/parent_tree.h"

#include <algorithm>

namespace addin::pdf {

ParentTree::ParentTree(Value structureRoot)
    : fStructureRoot(structureRoot),
      fNumbers(structureRoot.store().array()),
      fTree(structureRoot.store().dictionary({{"Nums", fNumbers}}).makeIndirect()) {
    fTree.dictionary().ofStructureTree = true;
    structureRoot.put("ParentTree", fTree);
}

Value ParentTree::add(Value value) {
    const Store& store = fTree.store();
    const Value key = store.integer(fNextKey++);
    fNumbers.items().insert(fNumbers.items().end(), {key, value});
    fStructureRoot.put("ParentTreeNextKey", store.integer(fNextKey));
    return key;
}

std::size_t ParentTree::positionOf(Value key) const {
    const std::vector<Value>& numbers = fNumbers.items();
    if (!key) return numbers.size();
    // Low and high count pairs, not items. With the keys 0, 2 and 5, a search for 5 tries pair 1,
    // then pair 2, and returns 4.
    for (std::size_t low = 0, high = numbers.size() / 2; low < high;) {
        const std::size_t middle = (low + high) / 2;
        if (numbers[2 * middle] == key) return 2 * middle;
        if (numbers[2 * middle].integer() < key.integer()) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return numbers.size();
}

Value ParentTree::find(Value key) const {
    const std::size_t position = positionOf(key);
    return position < fNumbers.items().size() ? fNumbers.items()[position + 1] : Value();
}

void ParentTree::remove(Value key) {
    std::vector<Value>& numbers = fNumbers.items();
    const auto pair = numbers.begin() + static_cast<std::ptrdiff_t>(positionOf(key));
    if (pair != numbers.end()) numbers.erase(pair, pair + 2);
}

void ParentTree::splitForSaving() {
    constexpr std::ptrdiff_t kLeafLength = 2 * 2000;
    const std::vector<Value>& numbers = fNumbers.items();
    // Once there are Kids, the leaves are copies and must be made anew at each save, even if the
    // list has become short.
    if (std::ssize(numbers) <= kLeafLength && !fTree.get("Kids")) return;

    Store& store = fTree.store();
    const Value kids = store.array();
    for (auto first = numbers.begin(); first != numbers.end();) {
        // The leaf length is even, so no pair is cut in two: 2,500 pairs give leaves of 2,000 and
        // 500.
        const auto end = first + std::min(kLeafLength, numbers.end() - first);
        // The limits are the leaf's first and last key; end[-2] is the key of the last pair.
        const Value leaf = store.dictionary({{"Limits", store.array({first[0], end[-2]})}, {"Nums", store.array()}});
        leaf.get("Nums").items().assign(first, end);
        leaf.dictionary().ofStructureTree = true;
        kids.items().push_back(leaf.makeIndirect());
        first = end;
    }
    fTree.put("Nums", {});
    fTree.put("Kids", kids);
}

}  // namespace addin::pdf
