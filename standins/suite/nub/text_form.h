// Values as UTF-8 text:
//
//     < Key word  Size 1.5  Name (some (nested) text)  List [1 -2]  Data {TypeName 00ff} >   % a comment
//
// Within parentheses, \050 and \051 stand for parentheses that do not pair up; any other backslash is itself.
#pragma once

#include <functional>

#include "standins/suite/nub/value.h"

namespace nub {

struct Parsed {
    ValueRef value;  // Null when the text is not exactly one value; `line` and `problem` then say why.
    int line = 0;
    std::string problem;
};

// Makes the value for what stands in parentheses.
using TextMaker = std::function<ValueRef(const std::string& utf8)>;

// A String for ASCII, otherwise a UnicodeString.
ValueRef plainText(const std::string& utf8);

// A bare word is a String.
Parsed parse(std::string_view text, const TextMaker& makeText = plainText);

// A raw pointer has no text, and is written as the word "pointer".
std::string toText(const Value& value);

}  // namespace nub
