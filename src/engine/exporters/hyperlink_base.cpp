/*
 * Reads the hyperlink base from an Office document's properties and trims separators from the end
 * of texts and buffers.
 */
#include "engine/exporters/hyperlink_base.h"

#include <string>

namespace vorn {
namespace {

bool endsInOneOf(std::u16string_view text, std::u16string_view set) {
    return !text.empty() && set.find(text.back()) != std::u16string_view::npos;
}

}  // namespace

// At most one character changes. With the set "/\", Remove turns "a//" into "a/"; Ensure turns "a"
// into "a/" but leaves "a\" alone, since any member of the set will do.
platform::Bstr FixTrailingSeparator(std::u16string_view text, TrailingSeparator mode, std::u16string_view set) {
    std::u16string fixed(text);
    if (endsInOneOf(text, set)) {
        if (mode == TrailingSeparator::Remove) fixed.pop_back();
    } else if (mode == TrailingSeparator::Ensure && !text.empty()) {
        fixed += set.substr(0, 1);
    }
    return platform::Bstr(fixed);
}

bool TrimTrailingSeparatorInPlace(char16_t* buffer, std::size_t length, TrailingSeparator mode, std::u16string_view set,
                                  bool enabled) {
    if (mode != TrailingSeparator::Remove || !enabled) return false;
    const std::u16string_view text = length ? std::u16string_view(buffer, length) : buffer;
    // Shortens the text by moving its terminator one place forward, so the buffer needs no extra
    // room.
    if (endsInOneOf(text, set)) buffer[text.size() - 1] = u'\0';
    return true;
}

platform::Bstr toHyperlinkBase(std::u16string_view property) {
    return FixTrailingSeparator(property, TrailingSeparator::Remove, u"/\\");
}

platform::Bstr readHyperlinkBase(IDispatch* properties, NamedCallArgument item) {
    platform::Variant property, value;
    // Each step needs the object from the one before, so the first failure ends the reading with
    // an empty base.
    if (FAILED(GetPropertyByName(properties, u"Item", property, {item})) ||
        FAILED(GetPropertyByName(property.dispatch(), u"Value", value))) {
        return {};
    }
    return toHyperlinkBase(value.text());
}

}  // namespace vorn
