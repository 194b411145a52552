// PDF's written form, for content streams and for the file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "standins/addin/pdf/objects/value.h"

namespace addin::pdf {

// Appends tokens to a text, with a space only where two would otherwise run together.
class Syntax {
public:
    // Gives an indirect object its number. Without one, every object is written in place.
    using Numbering = std::function<std::uint32_t(Value)>;

    explicit Syntax(Numbering numbering = {}) : fNumbering(std::move(numbering)) {}

    Syntax& raw(std::string_view bytes) {
        fText += bytes;
        return *this;
    }
    Syntax& word(std::string_view keyword);
    // A keyword that ends its line.
    Syntax& op(std::string_view keyword) { return word(keyword).raw("\n"); }
    Syntax& integer(std::int64_t value);
    // With at most this many decimals, up to 8. What is not finite is written as 0.
    Syntax& real(double value, int decimals);
    Syntax& name(Name name);
    Syntax& string(std::string_view bytes);
    Syntax& hexByte(unsigned char byte) {
        fText += kHexDigits[byte >> 4];
        fText += kHexDigits[byte & 0xF];
        return *this;
    }

    // A reference for an indirect object.
    Syntax& value(Value value);
    // The object itself, also when it is indirect; of a stream, the dictionary.
    Syntax& body(Value value);
    // The keys and values of a dictionary, without its brackets.
    Syntax& entries(Value dictionary);

    const std::string& text() const { return fText; }
    void clear() { fText.clear(); }
    // Gives away the text written so far. What follows is spaced as if it were still there.
    std::string takeText();

private:
    static constexpr char kHexDigits[] = "0123456789ABCDEF";

    Numbering fNumbering;
    std::string fText;
    char fBefore = '\0';  // The last character of the text that was taken.
    int fDepth = 0;
};

}  // namespace addin::pdf
