#include "standins/suite/krv/play/bidi.h"

#include <algorithm>
#include <numeric>

namespace krv {
namespace {

enum class Kind { Left, Right, Number, Neutral };

Kind kindOf(char16_t unit) {
    const auto within = [unit](char16_t first, char16_t last) { return unit >= first && unit <= last; };
    if (within(u'0', u'9') || within(0x0660, 0x0669) || within(0x06F0, 0x06F9)) return Kind::Number;
    if (within(0x0590, 0x08FF) || within(0xFB1D, 0xFDFF) || within(0xFE70, 0xFEFC) || unit == 0x200F)
        return Kind::Right;
    if (within(u'A', u'Z') || within(u'a', u'z') || unit == 0x200E) return Kind::Left;
    return unit < 0xC0 || within(0x2000, 0x2BFF) ? Kind::Neutral : Kind::Left;
}

char16_t mirrored(char16_t unit) {
    constexpr std::u16string_view kPairs = u"()[]{}<>\u00AB\u00BB";
    const std::size_t index = kPairs.find(unit);
    return index == kPairs.npos ? unit : kPairs[index ^ 1];
}

// Odd levels run from right to left.
std::vector<int> levelsOf(std::u16string_view text, bool rightToLeft) {
    const Kind base = rightToLeft ? Kind::Right : Kind::Left;
    std::vector<Kind> kinds(text.size());
    std::ranges::transform(text, kinds.begin(), kindOf);
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const bool separator = std::u16string_view(u".,:/+-").find(text[i]) != text.npos;
        if (separator && kinds[i - 1] == Kind::Number && kinds[i + 1] == Kind::Number) kinds[i] = Kind::Number;
    }
    for (Kind strong = base; Kind & kind : kinds) {
        if (kind == Kind::Left || kind == Kind::Right) strong = kind;
        if (kind == Kind::Number && strong == Kind::Left) kind = Kind::Left;
    }

    const auto side = [](Kind kind) { return kind == Kind::Left ? Kind::Left : Kind::Right; };
    for (auto run = kinds.begin(); (run = std::find(run, kinds.end(), Kind::Neutral)) != kinds.end();) {
        const auto end = std::find_if(run, kinds.end(), [](Kind kind) { return kind != Kind::Neutral; });
        const Kind before = run == kinds.begin() ? base : side(run[-1]), after = end == kinds.end() ? base : side(*end);
        std::fill(run, end, before == after ? before : base);
    }

    std::vector<int> levels;
    for (const Kind kind : kinds)
        levels.push_back(kind == Kind::Right ? 1 : kind == Kind::Number || rightToLeft ? 2 : 0);
    return levels;
}

}  // namespace

bool needsReordering(std::u16string_view text, bool rightToLeft) {
    return rightToLeft ||
           std::ranges::any_of(text, [](char16_t unit) { return unit >= 0x0590 && kindOf(unit) == Kind::Right; });
}

VisualOrder visualOrderOf(std::u16string_view text, bool rightToLeft) {
    const std::vector<int> levels = levelsOf(text, rightToLeft);
    std::vector<std::size_t> units(text.size());
    std::iota(units.begin(), units.end(), 0);
    for (const int level : {2, 1}) {
        const auto reaches = [&](std::size_t unit) { return levels[unit] >= level; };
        for (auto run = units.begin(); (run = std::find_if(run, units.end(), reaches)) != units.end();) {
            const auto end = std::find_if_not(run, units.end(), reaches);
            std::reverse(run, end);
            run = end;
        }
    }

    VisualOrder order{std::u16string(text), std::vector<std::size_t>(text.size())};
    for (std::size_t place = 0; const std::size_t unit : units) {
        order.places[unit] = place++;
        if (levels[unit] == 1) order.mirroredText[unit] = mirrored(text[unit]);
    }
    return order;
}

}  // namespace krv
