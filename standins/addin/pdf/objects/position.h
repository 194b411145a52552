// The indexes that callers give.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "standins/addin/pdf/error.h"

namespace addin::pdf {

template <class T>
void insertAfter(std::vector<T>& items, std::int32_t afterIndex, T item) {
    const auto position = std::clamp<std::int64_t>(std::int64_t{afterIndex} + 1, 0, std::ssize(items));
    items.insert(items.begin() + position, std::move(item));
}

template <class T>
T& itemAt(std::vector<T>& items, std::int32_t index) {
    require(index >= 0 && index < std::ssize(items), "an index is out of range");
    return items[index];
}

template <class T>
void removeItems(std::vector<T>& items, std::int32_t index, std::int32_t count) {
    require(index >= 0 && count >= 0 && count <= std::ssize(items) - index, "an index is out of range");
    items.erase(items.begin() + index, items.begin() + index + count);
}

// Edits are mostly made at the end. False when no item matches.
template <class T, class Predicate>
bool removeLastIf(std::vector<T>& items, Predicate matches) {
    const auto found = std::find_if(items.rbegin(), items.rend(), matches);
    if (found == items.rend()) return false;
    items.erase(std::next(found).base());
    return true;
}

template <class T>
std::int32_t countOf(const std::vector<T>& items) {
    return static_cast<std::int32_t>(items.size());
}

}  // namespace addin::pdf
