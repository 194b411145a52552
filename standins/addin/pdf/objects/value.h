// PDF objects. A tagged document has hundreds of thousands, so a value is the eight bytes of its handle: numbers,
// booleans and names lie in the handle itself, and the other kinds in the `Store` of their document.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "standins/addin/pdf/objects/name.h"
#include "standins/addin/pdf/objects/pool.h"

struct HostObjectDocumentRec {};

namespace addin::pdf {

class Store;
struct Array;
struct Dictionary;
struct Stream;

// Asking a value for what its kind does not have throws `Error`.
class Value {
public:
    enum class Kind { Null, Integer, Fixed, Float, Boolean, Name, String, Dictionary, Array, Stream };

    Value() = default;
    Value(HostObject object) : fObject(object) {}
    operator HostObject() const { return fObject; }

    // Null also for what was destroyed, or belongs to a closed document.
    Kind kind() const noexcept;
    bool is(Kind other) const { return kind() == other; }
    explicit operator bool() const { return !is(Kind::Null); }

    // The same handle.
    bool operator==(const Value& other) const { return identity() == other.identity(); }
    std::uint64_t identity() const { return std::uint64_t{static_cast<std::uint32_t>(fObject.first)} << 32 | index(); }
    // Tells it from the others of its kind in its store.
    std::uint32_t index() const { return static_cast<std::uint32_t>(fObject.second); }
    // By value, where the kind has one.
    bool equals(Value other) const noexcept;

    Store& store() const;

    double number() const;
    std::int32_t integer() const;
    Name name() const;
    const std::string& string() const;
    Array& array() const;
    // A stream stands for its dictionary.
    Dictionary& dictionary() const;
    Stream& stream() const;

    std::vector<Value>& items() const;
    Value get(Name key) const;
    // Null removes the key.
    void put(Name key, Value value) const;

    bool isIndirect() const;
    // Only arrays and dictionaries have the choice.
    Value makeIndirect(bool indirect = true) const;
    void destroy() const;

private:
    friend class Store;
    static constexpr int kKindBits = 4;

    Kind tag() const { return static_cast<Kind>(fObject.first & ((1 << kKindBits) - 1)); }
    Store* findStore() const noexcept;
    Store& storeOf(Kind expected, const char* complaint) const;

    HostObject fObject;
};

struct Entry {
    Name key;
    Value value;
};

struct Composite {
    bool indirect = false;
    bool destroyed = false;
    bool ofStructureTree = false;
};

struct Array : Composite {
    // As the value of a key, one item is saved without brackets, and none as no entry.
    bool collapses = false;
    std::vector<Value> items;
};

struct Dictionary : Composite {
    std::vector<Entry> entries;
};

struct Stream : Composite {
    bool usesTransparency = false;
    Value attributes;
    std::string data;  // encoded
};

// Holds the objects of one document, until the document is closed.
class Store : public HostObjectDocumentRec {
public:
    Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    Value integer(std::int32_t value) const { return handle(Value::Kind::Integer, value); }
    Value fixed(HostFixed value) const { return handle(Value::Kind::Fixed, value); }
    Value real(float value) const;
    Value boolean(bool value) const { return handle(Value::Kind::Boolean, value); }
    Value name(Name name) const;
    Value string(std::string_view bytes);
    Value textString(std::u16string_view text);
    Value array(std::initializer_list<Value> items = {});
    Value rectangle(const HostFixedRect& rect);
    Value dictionary(std::initializer_list<Entry> entries = {});
    // The entries of `attributes`, which may be null, are copied.
    Value stream(Value attributes, std::string encodedData);
    Value deflatedStream(Value attributes, std::string_view data);
    // Of data that has been deflated already.
    Value flateStream(Value attributes, std::string compressed);

    // Indirect objects are shared unless `deep` is set.
    Value copy(Value original, bool deep);

private:
    friend class Value;
    class Copier;

    Value handle(Value::Kind kind, std::size_t payload) const;

    std::int32_t fId;
    Pool<std::string> fStrings;
    Pool<Array> fArrays;
    Pool<Dictionary> fDictionaries;
    Pool<Stream> fStreams;
};

// FE FF, and then each unit with its high byte first.
std::string encodeTextString(std::u16string_view text);

}  // namespace addin::pdf
