/*
 * Looks up a key in a PDF number tree, going down from the root with a binary search at each
 * level. Leaves and inner nodes share one search, in which a leaf's key is a range of one. A
 * missing key or array ends in a null object.
 */
#include "structure/tags/number_tree.h"

#include <optional>

#include "host/frame.h"

namespace vorn {
namespace {

// The index, below `count`, whose range of keys holds the key. The ranges ascend.
template <class RangeAt>
std::optional<int> search(int count, int key, RangeAt rangeAt) {
    for (int low = 0, high = count - 1; low <= high;) {
        const int middle = low + (high - low) / 2;
        const auto [first, last] = rangeAt(middle);
        if (key < first) {
            high = middle - 1;
        } else if (key > last) {
            low = middle + 1;
        } else {
            return middle;
        }
    }
    return std::nullopt;
}

host::Object lookUpInLeaf(host::Object pairs, int key) {
    if (!pairs.isArray()) return {};
    // Keys and values alternate: 6 items are 3 pairs, and pair 1 has its key at 2 and its value at
    // 3.
    const auto index = search(pairs.length() / 2, key, [&](int pair) {
        const int own = pairs.item(2 * pair).integerValue();
        return std::pair(own, own);
    });
    return index ? pairs.item(2 * *index + 1) : host::Object();
}

host::Object kidHolding(host::Object kids, int key) {
    if (!kids.isArray()) return {};
    // A key between two kids belongs to neither: with limits 0 to 9 and 20 to 29, key 15 gives
    // null, which ends the descent.
    const auto index = search(kids.length(), key, [&](int kid) {
        const host::Object limits = kids.item(kid).get("Limits"_atom);
        return std::pair(limits.item(0).integerValue(), limits.item(1).integerValue());
    });
    return index ? kids.item(*index) : host::Object();
}

}  // namespace

host::Object LookupNumberTree(host::Object tree, int key) {
    return host::guardedOr(host::Object(), [&] {
        for (; tree.isDictionary(); tree = kidHolding(tree.get("Kids"_atom), key)) {
            if (const host::Object pairs = tree.get("Nums"_atom)) return lookUpInLeaf(pairs, key);
        }
        return host::Object();
    });
}

}  // namespace vorn
