#include "standins/addin/pdf/objects/name.h"

#include <deque>
#include <unordered_map>

#include "standins/addin/pdf/error.h"

namespace addin::pdf {

namespace {

struct Atoms {
    std::deque<std::string> texts;
    std::unordered_map<std::string_view, HostAtom> byText;
};

Atoms& atoms() {
    static Atoms table;
    return table;
}

std::string_view checked(const char* text) {
    require(text, "a name has no text");
    return text;
}

}  // namespace

Name::Name(std::string_view text) {
    auto& [texts, byText] = atoms();
    if (const auto found = byText.find(text); found != byText.end()) {
        fAtom = found->second;
    } else {
        fAtom = static_cast<HostAtom>(texts.size());
        byText.emplace(texts.emplace_back(text), fAtom);
    }
}

Name::Name(const char* text) : Name(checked(text)) {}

const std::string& Name::text() const {
    const auto index = static_cast<std::size_t>(fAtom);
    require(index < atoms().texts.size(), "not an atom");
    return atoms().texts[index];
}

}  // namespace addin::pdf
