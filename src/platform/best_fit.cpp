#include <algorithm>
#include <array>
#include <bit>

#include "platform/best_fit_table.h"
#include "platform/text.h"

namespace vorn::platform {
namespace {

using best_fit::kCodePages;
using best_fit::kFits;

static_assert(std::size(kCodePages) <= 32, "a row holds its code pages as the bits of one word");
static_assert(std::ranges::is_sorted(kFits, {}, &best_fit::Fit::character), "rows are looked up by character");
static_assert(std::ranges::none_of(kFits, [](const best_fit::Fit& row) { return row.fit == row.character; }));

}  // namespace

// From the one table on every system, so that whether a link leads elsewhere does not depend on where it was made. The
// '?' that a code page writes for what it lacks is left out: in a path it could only complete a "\\?\" or "\??\" after
// separators that the reading begins with already, and so only ever turn a path that may lead to another machine into
// a local one.
std::vector<std::u16string> bestFitReadings(std::u16string_view text) {
    // A code page's reading is made once the text holds a character that it fits.
    std::array<std::u16string, std::size(kCodePages)> byCodePage;
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (const best_fit::Fit& row : std::ranges::equal_range(kFits, text[at], {}, &best_fit::Fit::character)) {
            for (std::uint32_t bits = row.codePages; bits != 0; bits &= bits - 1) {
                std::u16string& reading = byCodePage[std::countr_zero(bits)];
                if (reading.empty()) reading = text;
                reading[at] = row.fit;
            }
        }
    }
    std::vector<std::u16string> readings;
    for (std::u16string& reading : byCodePage) {
        if (!reading.empty()) readings.push_back(std::move(reading));
    }
    std::ranges::sort(readings);
    readings.erase(std::ranges::unique(readings).begin(), readings.end());
    return readings;
}

}  // namespace vorn::platform
