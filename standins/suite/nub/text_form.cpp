/*
 * Reads and writes values as text. A recursive parser walks the text once with a single position:
 * value looks at the next character and hands over to the method for that bracket, or takes a bare
 * word. Errors are thrown as a Problem with a byte position, and parse turns that into a line
 * number. Writing goes by the value's dynamic type, and puts in parentheses those strings that
 * would not read back as bare words.
 */
#include "standins/suite/nub/text_form.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/text.h"

namespace nub {
namespace {

using namespace std::string_view_literals;

constexpr int kDeepestNesting = 64;
constexpr auto kBlanks = " \t\r\n\f"sv;
// The literal's length includes the zero byte, which therefore ends a word as well.
constexpr auto kWordEnds = " \t\r\n\f<>[](){}%\0"sv;
constexpr auto kOpeningEscape = "\\050"sv;
constexpr auto kClosingEscape = "\\051"sv;
constexpr auto kByteOrderMark = "\xEF\xBB\xBF"sv;

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

std::optional<double> numberOf(std::string_view word) {
    // Keeps out words such as "inf" and "nan", which from_chars would take as numbers.
    if (word.find_first_not_of("+-.0123456789eE") != word.npos) return std::nullopt;
    // from_chars accepts a minus sign but no plus.
    if (word.starts_with('+')) word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up and the number must fit, so "1.5.2" and "1e999" remain
    // strings.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return number;
}

class Parser {
public:
    struct Problem {
        std::size_t position;
        std::string text;
    };

    Parser(std::string_view text, const TextMaker& makeText) : fText(text), fMakeText(makeText) {}

    ValueRef whole() {
        take(kByteOrderMark);
        ValueRef result = value(0);
        // Blanks and comments may follow the value, but nothing else.
        if (skipBlanks()) throw Problem{fPosition, "text follows the end"};
        return result;
    }

private:
    // False at the end of the text.
    bool skipBlanks() {
        // A comment ends before its line break, which the next round skips as a blank; the loop
        // goes on until neither is left.
        for (;;) {
            fPosition = std::min(fText.find_first_not_of(kBlanks, fPosition), fText.size());
            if (!take("%")) return fPosition < fText.size();
            fPosition = std::min(fText.find_first_of("\r\n", fPosition), fText.size());
        }
    }

    bool take(std::string_view token) {
        if (!fText.substr(fPosition).starts_with(token)) return false;
        fPosition += token.size();
        return true;
    }

    // Only the end of the text is an error here, and it is reported where the bracket was opened.
    // If something else follows, the position stays on it for the caller to read.
    bool closes(std::string_view bracket, std::size_t opened) {
        if (!skipBlanks()) throw Problem{opened, "'" + std::string(1, fText[opened]) + "' is never closed"};
        return take(bracket);
    }

    std::string_view word(const char* expected) {
        skipBlanks();
        const std::size_t start = fPosition;
        fPosition = std::min(fText.find_first_of(kWordEnds, start), fText.size());
        // An empty word means that a delimiter or the end of the text stands here. Refusing it
        // also keeps the callers' loops from standing still.
        if (fPosition == start) throw Problem{start, std::string("expected ") + expected};
        return fText.substr(start, fPosition - start);
    }

    ValueRef value(int depth) {
        skipBlanks();
        const std::size_t start = fPosition;
        // Limits the recursion, and with it the use of the stack. A value within 64 brackets is
        // read, and one within 65 is refused.
        if (depth > kDeepestNesting) throw Problem{start, "values are nested too deeply"};
        if (take("<")) return dictionary(start, depth);
        if (take("[")) return array(start, depth);
        if (take("(")) return text(start);
        if (take("{")) return binData(start);
        const std::string_view bare = word("a value");
        if (const auto number = numberOf(bare)) return vusk::make<Number>(*number);
        return vusk::make<String>(std::string(bare));
    }

    ValueRef dictionary(std::size_t opened, int depth) {
        auto result = vusk::make<Dict>();
        while (!closes(">", opened)) {
            const std::string key(word("a key"));
            // A key that comes again replaces the earlier value.
            result->value[key] = value(depth + 1);
        }
        return result;
    }

    ValueRef array(std::size_t opened, int depth) {
        auto result = vusk::make<Array>();
        while (!closes("]", opened)) result->value.push_back(value(depth + 1));
        return result;
    }

    ValueRef text(std::size_t opened) {
        std::string result;
        // Counts the open parentheses, starting with the one already taken, so "a (b) c" ends at
        // the second closing one. Blanks and % are ordinary characters here.
        for (std::size_t open = 1; fPosition < fText.size();) {
            // Escapes are tried before single characters, and leave the count alone.
            if (take(kOpeningEscape)) {
                result += '(';
            } else if (take(kClosingEscape)) {
                result += ')';
            } else {
                const char c = fText[fPosition++];
                if (c == '\0') throw Problem{fPosition - 1, "a text holds a zero byte"};
                if (c == '(') ++open;
                if (c == ')' && --open == 0) return fMakeText(result);
                result += c;
            }
        }
        throw Problem{opened, "'(' is never closed"};
    }

    ValueRef binData(std::size_t opened) {
        TypedBytes data{std::string(word("a type name")), {}};
        while (!closes("}", opened)) {
            const std::string_view digits = fText.substr(fPosition, 2);
            unsigned char byte = 0;
            // Both characters must be digits, so "f}" fails after one. Blanks may stand between
            // bytes but not within one.
            if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2) {
                throw Problem{fPosition, "expected two hexadecimal digits"};
            }
            data.bytes += static_cast<char>(byte);
            fPosition += 2;
        }
        return vusk::make<BinData>(std::move(data));
    }

    std::string_view fText;
    const TextMaker& fMakeText;
    std::size_t fPosition = 0;
};

// Escapes every parenthesis, even those that pair up, so there is no need to check the balance:
// "f(x)" becomes "(f\050x\051)".
std::string parenthesised(std::string_view text) {
    std::string result = "(";
    for (const char& c : text)
        result += c == '(' ? kOpeningEscape : c == ')' ? kClosingEscape : std::string_view(&c, 1);
    return result + ')';
}

std::string stringText(const std::string& text) {
    // A string that looks like a number must not stand bare, or it would come back as a Number:
    // "12" is written as "(12)".
    const bool isBare = !text.empty() && text.find_first_of(kWordEnds) == text.npos && !numberOf(text);
    return isBare ? text : parenthesised(text);
}

std::string numberText(double number) {
    char digits[32];
    // Without a format, to_chars writes the shortest digits that read back as the same double, at
    // most 24 characters.
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

std::string binDataText(const TypedBytes& data) {
    constexpr auto kDigits = "0123456789abcdef"sv;
    std::string result = '{' + data.typeName + ' ';
    // Reading each byte as unsigned keeps the index from going negative for bytes of 0x80 and
    // above.
    for (const unsigned char byte : data.bytes) result += {kDigits[byte >> 4], kDigits[byte & 15]};
    return result + '}';
}

}  // namespace

ValueRef plainText(const std::string& utf8) {
    if (isAscii(utf8)) return vusk::make<String>(utf8);
    return vusk::make<UnicodeString>(vorn::platform::fromUtf8(utf8));
}

Parsed parse(std::string_view text, const TextMaker& makeText) {
    try {
        return {Parser(text, makeText).whole()};
    } catch (const Parser::Problem& problem) {
        // Lines count from 1, by the line feeds before the problem; a lone carriage return does
        // not count.
        return {{}, 1 + static_cast<int>(std::ranges::count(text.substr(0, problem.position), '\n')), problem.text};
    }
}

std::string toText(const Value& value) {
    if (const auto* number = dynamic_cast<const Number*>(&value)) return numberText(number->value);
    if (const auto* string = dynamic_cast<const String*>(&value)) return stringText(string->value);
    if (const auto* data = dynamic_cast<const BinData*>(&value)) return binDataText(data->value);
    if (const auto* unicode = dynamic_cast<const UnicodeString*>(&value)) {
        // Always in parentheses, even for a single word, so that reading passes it to the
        // TextMaker instead of making a String.
        return parenthesised(vorn::platform::toUtf8(unicode->value));
    }
    if (const auto* array = dynamic_cast<const Array*>(&value)) {
        std::string result = "[ ";
        for (const ValueRef& element : array->value) result.append(toText(*element)).append(" ");
        return result + ']';
    }
    if (const auto* dictionary = dynamic_cast<const Dict*>(&value)) {
        std::string result = "< ";
        for (const auto& [key, entry] : dictionary->value)
            result.append(key).append(" ").append(toText(*entry)).append(" ");
        return result + '>';
    }
    return "pointer";
}

}  // namespace nub
