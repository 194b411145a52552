#pragma once

#include <gmock/gmock.h>

#include "tests/conversion_support/conversion.h"

namespace vorn::test {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A page for each text.
inline office::Calls pagesSaying(std::initializer_list<std::u16string_view> texts) {
    office::Calls calls;
    for (const std::u16string_view text : texts) calls.push_back(pageSaying(text));
    return calls;
}

inline office::Description threePages() { return {.calls = pagesSaying({u"one", u"two", u"three"})}; }

// With PDF/A-2a or PDF/A-3a this page fails.
inline office::Page privateUsePage() { return pageSaying(u"\uE000"); }

// The player refuses this page: a record claims more points than it holds.
inline office::Page damagedPage() {
    constexpr std::uint32_t kPolyline = 4;
    return page(emf::Page().record(kPolyline, emf::Fields{0, 0, 0, 0, 1000}));
}

// Cancels at the report of this number, counted from 0.
inline auto cancelAt(int report) {
    return [report](const addin::Progress&) mutable { return report-- != 0; };
}

inline std::size_t countOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace vorn::test
