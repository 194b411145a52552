// Memory that runs out for one library of the process alone, at a chosen allocation: what a library makes of it is then
// seen without the rest of the program failing first.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vorn::test {

// Whether this build can fail a library's allocations: the program's allocator must be one that it can stand in front
// of, which a sanitizer's or Windows' is not.
bool canFailAllocations();

// While it lives, the allocations that these libraries ask for are counted, and fail from the chosen one on.
class FailingAllocations {
public:
    // By the names under which the loader knows them ("liblcms2.so.2"). Each is loaded, and kept, if it is not yet.
    explicit FailingAllocations(const std::vector<std::string>& libraries);
    FailingAllocations(const FailingAllocations&) = delete;
    ~FailingAllocations();

    // The n-th allocation from now fails, 1 being the next, and with `lasting` every one after it; 0 fails none.
    void failFrom(std::size_t n, bool lasting);
    // How many they asked for since the last `failFrom`, the failed ones included.
    std::size_t count() const;
};

}  // namespace vorn::test
