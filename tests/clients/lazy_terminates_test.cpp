/*
 * Walks the linked list of LazyTerminate objects and counts how many are method caches and how
 * many are something else.
 */
#include "clients/lazy_terminates.h"

#include <gtest/gtest.h>

namespace vorn::test {
namespace {

TEST(LazyTerminates, EveryFamilyHasItsOwn) {
    int caches = 0;
    int others = 0;
    for (LazyTerminate* object = LazyTerminate::first(); object; object = object->next()) {
        // The cast gives null for an object that is not a method cache, which sorts it into the
        // second count.
        ++(dynamic_cast<VUSKVTabListGeneric*>(object) ? caches : others);
    }
    // An exact number, so it has to be adjusted whenever a cache joins or leaves the list.
    EXPECT_EQ(caches, 26);
    EXPECT_EQ(others, 1);  // The colour-conversion keys.
}

}  // namespace
}  // namespace vorn::test
