/*
 * Fills formats by matching placeholders as plain text from left to right, in one function that
 * both entry points share with their own placeholder lists.
 */
#include "engine/exporters/format_text.h"

#include <algorithm>

namespace vorn {
namespace {

constexpr std::size_t kProgressTextCapacity = 1024;

// No form is the beginning of another, so their order does not matter.
constexpr std::u16string_view kNumberPlaceholders[] = {u"%d", u"%i", u"%u", u"%ld", u"%li", u"%lu"};
constexpr std::u16string_view kTextPlaceholders[] = {u"%s", u"%ls", u"%ws"};

// Once the values run out, placeholders are copied as text: "%d of %d" with the single value 7
// gives "7 of %d".
std::u16string fill(std::u16string_view format, std::span<const std::u16string_view> placeholders,
                    std::span<const std::u16string> values) {
    std::u16string text;
    while (!format.empty()) {
        const auto placeholder =
            std::ranges::find_if(placeholders, [&](auto form) { return format.starts_with(form); });
        if (placeholder != placeholders.end() && !values.empty()) {
            text += values.front();
            values = values.subspan(1);
            format.remove_prefix(placeholder->size());
        } else {
            text += format.front();
            // A doubled percent sign is taken whole, so "%%d" gives "%d" and its second half is
            // not read as a placeholder.
            format.remove_prefix(format.starts_with(u"%%") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace

std::u16string FormatProgressText(std::u16string_view format, std::uint32_t page) {
    const std::string digits = std::to_string(page);
    const std::u16string number[] = {{digits.begin(), digits.end()}};
    std::u16string text = fill(format, kNumberPlaceholders, number);
    // A text of 1023 units is kept, and one of 1024 is dropped whole, not cut.
    if (text.size() >= kProgressTextCapacity) text.clear();
    return text;
}

std::u16string formatTexts(std::u16string_view format, std::span<const std::u16string> texts) {
    return fill(format, kTextPlaceholders, texts);
}

}  // namespace vorn
