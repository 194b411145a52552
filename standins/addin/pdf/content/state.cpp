#include "standins/addin/pdf/content/state.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "standins/addin/pdf/objects/fixed.h"
#include "standins/addin/pdf/objects/position.h"

namespace addin::pdf {

namespace {

std::unordered_multimap<std::size_t, State*> gStates;

static_assert(std::has_unique_object_representations_v<HostGraphicsState>, "states are compared as bytes");

HostGraphicsState withoutDashAddress(HostGraphicsState record) {
    record.dashes = nullptr;
    return record;
}

std::string_view bytesOf(const HostGraphicsState& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

template <class T>
T* expectOrNull(Element* element) {
    return element ? &expect<T>(element) : nullptr;
}

int componentsOf(std::string_view family, Value definition) {
    if (family == "DeviceRGB" || family == "CalRGB" || family == "Lab") return 3;
    if (family == "DeviceCMYK") return 4;
    if (family == "ICCBased") return itemAt(definition.items(), 1).get("N").integer();
    if (family == "DeviceN") return countOf(itemAt(definition.items(), 1).items());
    return family == "Pattern" ? 0 : 1;
}

// Callers truncate 255 times the result, so a value that stands for an 8-bit level must not lie just below it.
HostFixed toLevel(double value) {
    const double unit = std::clamp(value, 0.0, 1.0) * kHostFixedOne;
    const double level = std::round(unit * 255 / kHostFixedOne) * kHostFixedOne / 255;
    return roundToInteger(std::abs(unit - level) < 1 ? std::ceil(level) : unit);
}

}  // namespace

ColorSpace::ColorSpace(Value definition)
    : object(definition),
      family((definition.is(Value::Kind::Array) ? itemAt(definition.items(), 0) : definition).name()),
      components(componentsOf(family.text(), definition)) {
    require(components >= 0 && components <= std::ssize(HostColorValue{}.components),
            "a colour space has too many components");
}

std::array<HostFixed, 3> approximateRgb(const HostColorValue& color) {
    const auto at = [&](int index) { return fromFixed(color.components[index]); };
    const auto channel = [&](int index) {
        switch (color.space ? expect<ColorSpace>(color.space).components : 1) {
            case 3: return toLevel(at(index));
            case 4: return toLevel((1 - at(index)) * (1 - at(3)));
            default: return toLevel(at(0));
        }
    };
    return {channel(0), channel(1), channel(2)};
}

Font::Font(Value dictionary, const HostFontDescription& description)
    : dictionary(dictionary.makeIndirect()),
      faceName(description.faceName),
      weight(description.weight),
      italic(description.italic),
      bytesPerCode(description.bytesPerCode) {}

Clip::Clip(Clip* parent, const HostPathData& path, bool evenOdd)
    : parent(parent),
      outline(path),
      evenOdd(evenOdd),
      area(outline.bounds().intersection(parent ? parent->area : Box::everything())) {}

// A chain may be as long as its metafile, so it is not released by recursion.
Clip::~Clip() {
    while (parent && !parent->isShared()) parent = Ref<Clip>(std::move(parent->parent));
}

Ref<State> State::of(const HostGraphicsState& record) {
    const HostGraphicsState key = withoutDashAddress(record);
    const std::span<const HostFixed> dashes(record.dashes, record.dashCount);
    std::size_t hash = std::hash<std::string_view>{}(bytesOf(key));
    for (const HostFixed dash : dashes) hash = hash * 31 + static_cast<std::size_t>(dash);

    for (auto [known, end] = gStates.equal_range(hash); known != end; ++known) {
        State* state = known->second;
        if (bytesOf(withoutDashAddress(state->fRecord)) == bytesOf(key) && std::ranges::equal(state->fDashes, dashes)) {
            return state;
        }
    }
    return new State(record, hash);
}

State::State(const HostGraphicsState& record, std::size_t hash)
    : fRecord(record),
      fDashes(record.dashes, record.dashes + record.dashCount),
      fClip(expectOrNull<Clip>(record.clip)),
      fFillSpace(expectOrNull<ColorSpace>(record.fill.space)),
      fStrokeSpace(expectOrNull<ColorSpace>(record.stroke.space)),
      fHash(hash) {
    fRecord.dashes = fDashes.data();
    gStates.emplace(hash, this);
}

State::~State() {
    const auto [first, end] = gStates.equal_range(fHash);
    gStates.erase(std::find_if(first, end, [this](const auto& known) { return known.second == this; }));
}

}  // namespace addin::pdf
