#pragma once

#include <array>
#include <memory>
#include <vector>

namespace addin::pdf {

// Objects by index, which never move. Unlike a deque's, its look-up needs no division: every use of a `Value` is one.
template <class T>
class Pool {
public:
    // Gives the object's index.
    std::size_t add(T object) {
        if (fSize % kBlockSize == 0) fBlocks.push_back(std::make_unique<std::array<T, kBlockSize>>());
        (*this)[fSize] = std::move(object);
        return fSize++;
    }

    std::size_t size() const { return fSize; }
    T& operator[](std::size_t index) const { return (*fBlocks[index / kBlockSize])[index % kBlockSize]; }

private:
    static constexpr std::size_t kBlockSize = 128;

    std::vector<std::unique_ptr<std::array<T, kBlockSize>>> fBlocks;
    std::size_t fSize = 0;
};

}  // namespace addin::pdf
