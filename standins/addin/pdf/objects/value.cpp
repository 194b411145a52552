#include "standins/addin/pdf/objects/value.h"

#include <algorithm>
#include <bit>

#include "standins/addin/pdf/error.h"
#include "standins/addin/pdf/objects/deflate.h"
#include "standins/addin/pdf/objects/fixed.h"

namespace addin::pdf {

namespace {

// By id. An id is never used again, so a handle of a closed document cannot reach another one.
std::vector<Store*> gStores{nullptr};

}  // namespace

Store* Value::findStore() const noexcept {
    const std::size_t id = static_cast<std::uint32_t>(fObject.first) >> kKindBits;
    return id < gStores.size() ? gStores[id] : nullptr;
}

Value::Kind Value::kind() const noexcept {
    const Store* store = findStore();
    if (!store) return Kind::Null;
    const auto ifAlive = [&](const auto& objects) {
        return index() < objects.size() && !objects[index()].destroyed ? tag() : Kind::Null;
    };
    switch (tag()) {
        case Kind::Dictionary: return ifAlive(store->fDictionaries);
        case Kind::Array: return ifAlive(store->fArrays);
        case Kind::Stream: return ifAlive(store->fStreams);
        default: return tag();
    }
}

bool Value::equals(Value other) const noexcept {
    const Kind own = kind();
    if (own != other.kind()) return false;
    if (own == Kind::Null) return true;
    if (own == Kind::String) return string() == other.string();
    return own < Kind::String ? index() == other.index() : *this == other;
}

Store& Value::store() const {
    Store* store = findStore();
    require(store, "the object belongs to no document");
    return *store;
}

Store& Value::storeOf(Kind expected, const char* complaint) const {
    require(is(expected), complaint);
    return *findStore();
}

double Value::number() const {
    switch (kind()) {
        case Kind::Integer: return fObject.second;
        case Kind::Fixed: return fromFixed(fObject.second);
        case Kind::Float: return std::bit_cast<float>(fObject.second);
        default: throw Error("expected a number");
    }
}

std::int32_t Value::integer() const { return is(Kind::Integer) ? fObject.second : roundToInteger(number()); }

Name Value::name() const {
    require(is(Kind::Name), "expected a name");
    return static_cast<HostAtom>(index());
}

const std::string& Value::string() const { return storeOf(Kind::String, "expected a string").fStrings[index()]; }
Array& Value::array() const { return storeOf(Kind::Array, "expected an array").fArrays[index()]; }
Stream& Value::stream() const { return storeOf(Kind::Stream, "expected a stream").fStreams[index()]; }

Dictionary& Value::dictionary() const {
    if (tag() == Kind::Stream) return stream().attributes.dictionary();
    return storeOf(Kind::Dictionary, "expected a dictionary").fDictionaries[index()];
}

std::vector<Value>& Value::items() const { return array().items; }

Value Value::get(Name key) const {
    for (const Entry& entry : dictionary().entries) {
        if (entry.key == key) return entry.value;
    }
    return {};
}

void Value::put(Name key, Value value) const {
    std::vector<Entry>& entries = dictionary().entries;
    const auto found = std::ranges::find(entries, key, &Entry::key);
    if (!value) {
        if (found != entries.end()) entries.erase(found);
        return;
    }
    require(value.findStore() == findStore(), "the object belongs to another document");
    if (found == entries.end()) {
        entries.push_back({key, value});
    } else {
        found->value = value;
    }
}

bool Value::isIndirect() const {
    switch (kind()) {
        case Kind::Dictionary: return dictionary().indirect;
        case Kind::Array: return array().indirect;
        default: return is(Kind::Stream);
    }
}

Value Value::makeIndirect(bool indirect) const {
    if (is(Kind::Dictionary)) dictionary().indirect = indirect;
    if (is(Kind::Array)) array().indirect = indirect;
    return *this;
}

void Value::destroy() const {
    const auto reset = [](auto& object) { (object = {}).destroyed = true; };
    switch (kind()) {
        case Kind::Dictionary: reset(dictionary()); break;
        case Kind::Array: reset(array()); break;
        case Kind::Stream: reset(stream()); break;
        default: break;
    }
}

Store::Store() : fId(static_cast<std::int32_t>(gStores.size())) { gStores.push_back(this); }

Store::~Store() { gStores[fId] = nullptr; }

Value Store::handle(Value::Kind kind, std::size_t payload) const {
    return HostObject{fId << Value::kKindBits | static_cast<int>(kind), static_cast<std::int32_t>(payload)};
}

Value Store::real(float value) const { return handle(Value::Kind::Float, std::bit_cast<std::uint32_t>(value)); }

Value Store::name(Name name) const {
    require(name.atom() != HostAtom::None, "not an atom");
    return handle(Value::Kind::Name, static_cast<std::size_t>(name.atom()));
}

Value Store::string(std::string_view bytes) { return handle(Value::Kind::String, fStrings.add(std::string(bytes))); }

Value Store::textString(std::u16string_view text) {
    const bool plain = std::ranges::all_of(text, [](char16_t unit) { return unit >= u' ' && unit <= u'~'; });
    return string(plain ? std::string(text.begin(), text.end()) : encodeTextString(text));
}

Value Store::array(std::initializer_list<Value> items) {
    return handle(Value::Kind::Array, fArrays.add({.items = items}));
}

Value Store::rectangle(const HostFixedRect& rect) {
    const auto [left, right] = std::minmax(rect.left, rect.right);
    const auto [bottom, top] = std::minmax(rect.bottom, rect.top);
    return array({fixed(left), fixed(bottom), fixed(right), fixed(top)});
}

Value Store::dictionary(std::initializer_list<Entry> entries) {
    return handle(Value::Kind::Dictionary, fDictionaries.add({.entries = entries}));
}

Value Store::stream(Value attributes, std::string encodedData) {
    const Value own = dictionary();
    if (attributes) {
        for (const auto& [key, value] : attributes.dictionary().entries) own.put(key, value);
    }
    require(encodedData.size() <= INT32_MAX, "a stream is too long");
    own.put("Length", integer(static_cast<std::int32_t>(encodedData.size())));
    return handle(Value::Kind::Stream, fStreams.add({.attributes = own, .data = std::move(encodedData)}));
}

Value Store::deflatedStream(Value attributes, std::string_view data) { return flateStream(attributes, deflated(data)); }

Value Store::flateStream(Value attributes, std::string compressed) {
    const Value made = stream(attributes, std::move(compressed));
    made.put("Filter", name("FlateDecode"));
    return made;
}

std::string encodeTextString(std::u16string_view text) {
    std::string bytes{'\xFE', '\xFF'};
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit >> 8));
        bytes.push_back(static_cast<char>(unit));
    }
    return bytes;
}

}  // namespace addin::pdf
