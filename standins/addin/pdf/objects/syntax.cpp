#include "standins/addin/pdf/objects/syntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "standins/addin/pdf/error.h"

namespace addin::pdf {

namespace {

constexpr int kMaxDirectDepth = 100;
// PDF/A-1 allows no larger one; an integer may be.
constexpr double kLargestReal = 32767;

bool isRegular(char c) {
    switch (c) {
        case '(':
        case ')':
        case '<':
        case '>':
        case '[':
        case ']':
        case '{':
        case '}':
        case '%':
        case '/': return false;
        default: return c > ' ' && c <= '~';
    }
}

// Enough for the seven digits that a float has.
int decimalsOf(double value) {
    int decimals = 8;
    for (double limit = 0.1; decimals > 0 && std::abs(value) >= limit; limit *= 10) --decimals;
    return decimals;
}

Value collapsed(Value value) {
    if (!value.is(Value::Kind::Array) || !value.array().collapses || value.items().size() > 1) return value;
    return value.items().empty() ? Value() : value.items().front();
}

}  // namespace

Syntax& Syntax::word(std::string_view keyword) {
    const char last = fText.empty() ? fBefore : fText.back();
    if (isRegular(last) || last == '/') fText += ' ';
    return raw(keyword);
}

std::string Syntax::takeText() {
    if (!fText.empty()) fBefore = fText.back();
    return std::exchange(fText, {});
}

Syntax& Syntax::integer(std::int64_t value) {
    char digits[24];
    return word({digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr});
}

Syntax& Syntax::real(double value, int decimals) {
    static constexpr std::int64_t kPowers[] = {1, 10, 100, 1000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};
    const std::int64_t unit = std::abs(value) > kLargestReal ? 1 : kPowers[decimals];
    const double magnitude = std::isfinite(value) ? std::min<double>(std::abs(value), INT32_MAX) : 0;
    const auto scaled = static_cast<std::int64_t>(magnitude * static_cast<double>(unit) + 0.5);

    word(value < 0 && scaled != 0 ? "-" : "");
    char digits[24];
    fText.append(digits, std::to_chars(std::begin(digits), std::end(digits), scaled / unit).ptr);
    if (scaled % unit == 0) return *this;

    // The leading 1 keeps the fraction's zeros, and its place is the point's.
    char* end = std::to_chars(std::begin(digits), std::end(digits), unit + scaled % unit).ptr;
    while (end[-1] == '0') --end;
    digits[0] = '.';
    return raw({digits, end});
}

Syntax& Syntax::name(Name name) {
    fText += '/';
    for (const char c : name.text()) {
        if (isRegular(c) && c != '#') {
            fText += c;
        } else {
            raw("#").hexByte(c);
        }
    }
    return *this;
}

Syntax& Syntax::string(std::string_view bytes) {
    if (std::ranges::all_of(bytes, [](char c) { return c >= ' ' && c <= '~'; })) {
        fText += '(';
        for (const char c : bytes) {
            if (c == '(' || c == ')' || c == '\\') fText += '\\';
            fText += c;
        }
        return raw(")");
    }
    fText += '<';
    for (const char c : bytes) hexByte(c);
    return raw(">");
}

Syntax& Syntax::value(Value value) {
    if (fNumbering && value.isIndirect()) return integer(fNumbering(value)).raw(" 0 R");
    require(!value.is(Value::Kind::Stream), "a stream cannot stand in page content");
    return body(value);
}

Syntax& Syntax::body(Value object) {
    require(++fDepth <= kMaxDirectDepth, "a direct object holds itself");
    switch (object.kind()) {
        case Value::Kind::Null: word("null"); break;
        case Value::Kind::Integer: integer(object.integer()); break;
        case Value::Kind::Fixed: real(object.number(), 4); break;
        case Value::Kind::Float: real(object.number(), decimalsOf(object.number())); break;
        case Value::Kind::Boolean: word(object.index() ? "true" : "false"); break;
        case Value::Kind::Name: name(object.name()); break;
        case Value::Kind::String: string(object.string()); break;
        case Value::Kind::Dictionary:
        case Value::Kind::Stream: raw("<<").entries(object).raw(">>"); break;
        case Value::Kind::Array:
            raw("[");
            for (const Value item : object.items()) value(item);
            raw("]");
            break;
    }
    --fDepth;
    return *this;
}

Syntax& Syntax::entries(Value dictionary) {
    for (const Entry& entry : dictionary.dictionary().entries) {
        if (const Value written = collapsed(entry.value)) name(entry.key).value(written);
    }
    return *this;
}

}  // namespace addin::pdf
