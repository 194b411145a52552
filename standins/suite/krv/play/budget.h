#pragma once

#include <cstdint>

namespace krv {

struct OverBudget {};

// How much work one page may cause, counted in path nodes and the like. It grows with the size of the metafile, so
// that records which multiply each other's cost cannot keep the player busy for hours.
class Budget {
public:
    explicit Budget(std::uint64_t metafileSize) : fLeft(kBase + kPerByte * metafileSize) {}

    // Throws `OverBudget`.
    void spend(std::uint64_t work) {
        if (work > fLeft) throw OverBudget();
        fLeft -= work;
    }

private:
    static constexpr std::uint64_t kBase = 4'000'000;
    static constexpr std::uint64_t kPerByte = 16;

    std::uint64_t fLeft;
};

}  // namespace krv
