// A schema is a dictionary of types, each `< category KIND constraint value ... >`.
#include "standins/suite/setmoor/schema.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "standins/suite/nub/text_form.h"

namespace setmoor {
namespace {

using Violations = std::vector<std::string>;

// Place::depth is held against this. It grows with each nested value and each union alternative,
// so even a union that lists itself comes to an end: depth 64 is still checked, 65 is a violation.
constexpr int kDeepestType = 64;

// Null and values that are not strings give an empty name. The view points into the value, which
// has to outlive it.
std::string_view nameOf(const nub::Value* value) {
    const auto* name = dynamic_cast<const nub::String*>(value);
    return name ? std::string_view(name->value) : "";
}

// The engine stores reals as floats, and its 1.7 must be the schema's.
double narrowed(double number) {
    // Numbers beyond the range of float stay doubles, since converting them would be undefined.
    // 1.7 becomes about 1.70000005 on both sides of a comparison.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : number;
}

// A place in the settings.
struct Place {
    std::string path;
    // Places made by below() share this list, so nested checks add to the same one. A union gives
    // each alternative a list of its own instead.
    Violations& violations;
    int depth = 0;

    // From the empty path at the top, the steps "a" and "0" lead to "/a/0".
    Place below(std::string_view step) const { return {path + '/' + std::string(step), violations, depth + 1}; }
    void violate(const std::string& how) const { violations.push_back((path.empty() ? "/" : path) + ": " + how); }
};

// A wrong kind of number ends the check, but the constraints are tested independently: -1 against
// a min of 0 and a oneof of 1 and 2 gives two violations.
void checkNumber(const nub::Value& value, const nub::Dict& type, bool whole, const Place& place) {
    const auto* stored = dynamic_cast<const nub::Number*>(&value);
    // NaN has to be refused here, because every comparison with a bound would be false and let it
    // pass.
    if (!stored || std::isnan(stored->value)) return place.violate("is no number");
    if (whole && std::trunc(stored->value) != stored->value) return place.violate("is no whole number");

    // Whole numbers are compared as doubles, because a float cannot tell 16777217 from 16777216.
    const auto compared = [whole](const nub::Number& number) { return whole ? number.value : narrowed(number.value); };
    const double number = compared(*stored);
    // A bound that is missing, or is no number, constrains nothing.
    if (const auto* min = type.find<nub::Number>("min"); min && number < compared(*min)) {
        place.violate("is below " + nub::toText(*min));
    }
    if (const auto* min = type.find<nub::Number>("minexcl"); min && number <= compared(*min)) {
        place.violate("is not above " + nub::toText(*min));
    }
    if (const auto* max = type.find<nub::Number>("max"); max && number > compared(*max)) {
        place.violate("is above " + nub::toText(*max));
    }
    const auto matches = [&](const nub::ValueRef& allowed) {
        const auto* other = vusk::cast<nub::Number>(allowed.get());
        return other && compared(*other) == number;
    };
    // Without a list any number will do, but an empty list admits none.
    if (const auto* allowed = type.find<nub::Array>("oneof");
        allowed && std::ranges::none_of(allowed->value, matches)) {
        place.violate("is none of " + nub::toText(*allowed));
    }
}

void checkName(std::string_view name, const nub::Dict& type, const Place& place) {
    const auto matches = [&](const nub::ValueRef& allowed) { return nameOf(allowed.get()) == name; };
    if (const auto* allowed = type.find<nub::Array>("oneof");
        allowed && std::ranges::none_of(allowed->value, matches)) {
        place.violate("is none of " + nub::toText(*allowed));
    }
}

// Walks the settings and the schema's types together: check() picks the test for a type's kind,
// and the tests for unions, arrays and dictionaries call it again for what they contain.
class Checker {
public:
    explicit Checker(const nub::Dict& types) : fTypes(types) {}

    // Numbers and unions come first because their tests accept any value and report a mismatch
    // themselves. For the other kinds, value and kind must agree, or control falls through to the
    // last line.
    void check(const nub::Value& value, std::string_view typeName, const Place& place) const {
        if (place.depth > kDeepestType) return place.violate("has a type that never ends");

        // A name that the schema does not define is a kind without constraints.
        const nub::Dict* defined = fTypes.find<nub::Dict>(typeName);
        const nub::Dict& type = defined ? *defined : *fUnconstrained;
        // A type called "int" that the schema leaves out is thus the kind "int" without bounds,
        // whereas a defined type is known by its category alone.
        const std::string_view kind = defined ? nameOf(type.find("category")) : typeName;

        if (kind == "int" || kind == "real") return checkNumber(value, type, kind == "int", place);
        if (kind == "union") return checkUnion(value, type, place);
        if (const auto* name = dynamic_cast<const nub::String*>(&value); name && kind == "string") {
            return checkName(name->value, type, place);
        }
        if (const auto* data = dynamic_cast<const nub::BinData*>(&value); data && kind == "bindata") {
            return checkName(data->value.typeName, type, place);
        }
        if (const auto* array = dynamic_cast<const nub::Array*>(&value); array && kind == "array") {
            return checkElements(array->value, type, place);
        }
        if (const auto* dict = dynamic_cast<const nub::Dict*>(&value); dict && kind == "dict") {
            return checkEntries(*dict, type, place);
        }
        place.violate("is no " + std::string(kind));
    }

private:
    // When no alternative fits, tells what is wrong under the one that fits best.
    void checkUnion(const nub::Value& value, const nub::Dict& type, const Place& place) const {
        const auto* alternatives = type.find<nub::Array>("set");
        if (!alternatives || alternatives->value.empty()) return place.violate("has a type without alternatives");

        std::vector<Violations> outcomes;
        for (const nub::ValueRef& alternative : alternatives->value) {
            // The alternative is judged at the same path but one level deeper. The reference to
            // its new list is used only during this call, as the next emplace_back may move the
            // lists.
            check(value, nameOf(alternative.get()), {place.path, outcomes.emplace_back(), place.depth + 1});
        }
        // An alternative that fits has an empty list, so nothing is added. Among equals the first
        // wins: with 2, 1 and 1 violations, those of the second alternative are told.
        std::ranges::move(*std::ranges::min_element(outcomes, {}, &Violations::size),
                          std::back_inserter(place.violations));
    }

    // A list of several types fixes the length too. One type, in brackets or not, is that of every element.
    void checkElements(const std::vector<nub::ValueRef>& elements, const nub::Dict& type, const Place& place) const {
        const nub::Value* common = type.find("membertype");
        const auto* list = dynamic_cast<const nub::Array*>(common);
        // Clearing the list makes its single type common to all elements, so the length test below
        // is skipped. Two types in brackets demand exactly two elements.
        if (list && list->value.size() == 1) common = std::exchange(list, nullptr)->value.front().get();
        if (list && list->value.size() != elements.size()) {
            return place.violate("does not have " + std::to_string(list->value.size()) + " elements");
        }
        // Without a member type the elements go unchecked.
        for (std::size_t i = 0; common && i < elements.size(); ++i) {
            check(*elements[i], nameOf(list ? list->value[i].get() : common), place.below(std::to_string(i)));
        }
    }

    // Missing keys are reported first, then each entry present is checked. A key that is both
    // required and optional takes its required type.
    void checkEntries(const nub::Dict& dict, const nub::Dict& type, const Place& place) const {
        const auto entries = [&](std::string_view which) -> const nub::Dict& {
            const nub::Dict* found = type.find<nub::Dict>(which);
            return found ? *found : *fUnconstrained;
        };
        for (const auto& [key, entryType] : entries("required").value) {
            if (!dict.find(key)) place.below(key).violate("is missing");
        }
        for (const auto& [key, value] : dict.value) {
            const nub::Value* entryType = entries("required").find(key);
            if (!entryType) entryType = entries("optional").find(key);
            if (entryType) {
                check(*value, nameOf(entryType), place.below(key));
            } else {
                place.below(key).violate("is no known setting");
            }
        }
    }

    // Only a reference: the schema must outlive the checker, as it does in findViolations.
    const nub::Dict& fTypes;
    // An empty dictionary in place of an absent one, so that lookups find nothing and need no test
    // for null.
    const vusk::Ref<nub::Dict> fUnconstrained = vusk::make<nub::Dict>();
};

}  // namespace

std::vector<std::string> findViolations(const nub::Value& settings, std::string_view schemaText) {
    const nub::ValueRef schema = nub::parse(schemaText).value;
    const auto* types = vusk::cast<nub::Dict>(schema.get());
    if (!types) return {"the schema cannot be read"};

    Violations violations;
    // The path starts empty, which violate() prints as "/". If the schema does not define this
    // type, the only outcome is "/: is no Setmoor".
    Checker(*types).check(settings, "Setmoor", {"", violations});
    return violations;
}

}  // namespace setmoor
