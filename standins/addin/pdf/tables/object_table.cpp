/*
 * Gives the host access to the basic objects of a document: numbers, names, strings, arrays,
 * dictionaries and streams. Handles arrive as `Value`, and helpers shared by several entries do
 * the checking. Null stands for absence throughout: it is what a missing key or an item past the
 * end reads as, and putting it removes a key. Keys may come as atoms or as strings, and both
 * variants run the same helper, because a `Name` can be made from either.
 */
#include <cstring>

#include "standins/addin/pdf/objects/fixed.h"
#include "standins/addin/pdf/objects/position.h"
#include "standins/addin/pdf/tables/entry.h"
#include "standins/addin/pdf/tables/tables.h"

namespace addin::pdf {

namespace {

HostObjectType typeOf(HostObject object) noexcept {
    using enum HostObjectType;
    // Indexed by the kind of the value, so its order must follow `Value::Kind`. Two neighbouring
    // kinds are both reported as `Real`, as the host does not tell them apart.
    static constexpr HostObjectType kByKind[] = {Null, Integer, Real,       Real,  Boolean,
                                                 Name, String,  Dictionary, Array, Stream};
    return kByKind[static_cast<int>(Value(object).kind())];
}

// Makes a stream from a part of the source. The flag says that the bytes are not yet encoded, so
// they are compressed here if the attributes name a filter.
Value newStream(Document& document, bool, HostStreamRec& source, std::int32_t start, bool unencoded, Value attributes,
                Value, std::int32_t length) {
    // A negative length takes everything from the start, and one that is too long is cut. Of 10
    // bytes, start 4 gives 6 for a length of -1 and of 20 alike. A start outside the data makes
    // `substr` throw, which `entry` turns into a raise.
    const std::string_view data = source.bytes.substr(start, length < 0 ? std::string_view::npos : length);
    const Value filter = attributes ? attributes.get("Filter") : Value();
    // Bytes that are already encoded, or that have no filter, are stored as they come. They are
    // copied, so the source may be closed afterwards.
    if (!unencoded || !filter) return document.stream(attributes, std::string(data));
    // Only one filter can be applied here; another one raises, since the stream would otherwise
    // claim an encoding it does not have.
    require(filter == document.name("FlateDecode"), "the filter is not known");
    return document.deflatedStream(attributes, data);
}

// The caller owns the copy and gives it back with `freeMemory`, which is why it is allocated
// through the support table.
char* copyOfNameText(Value name) {
    const std::string& text = name.name().text();
    void* copy = kSupportProcs.allocateMemory(text.size() + 1);
    // `allocateMemory` reports failure as null; throwing lets `entry` raise it as a shortage of
    // memory.
    if (!copy) throw std::bad_alloc();
    return static_cast<char*>(std::memcpy(copy, text.c_str(), text.size() + 1));
}

// A value that tests false is exchanged for a default `Value`, so absence has one form for the
// caller.
Value getValue(Value dictionary, Name key) {
    const Value value = dictionary.get(key);
    return value ? value : Value();
}

void putValue(Value dictionary, Name key, Value value) { dictionary.put(key, value); }
bool hasKey(Value dictionary, Name key) { return static_cast<bool>(dictionary.get(key)); }
// Puts null under the key, after which `hasKey` must find nothing there.
void removeKey(Value dictionary, Name key) { dictionary.put(key, {}); }

// Stops at the first entry for which the procedure returns false, and then returns false. An empty
// dictionary gives true.
bool enumerate(Value dictionary, HostEnumerateProc proc, void* context) {
    // The procedure may change the dictionary.
    const std::vector<Entry> entries = dictionary.dictionary().entries;
    // Runs over the copy, so entries added meanwhile are not visited, and a removed one is still
    // passed with its former value.
    return std::ranges::all_of(
        entries, [&](const Entry& entry) { return proc(dictionary.store().name(entry.key), entry.value, context); });
}

// Shared checks for putting and inserting. A null item belongs to no document and is accepted; any
// other must come from the array's own. The upper bound is left to the caller, since putting may
// grow the array.
std::vector<Value>& itemsTaking(Value array, std::int32_t index, Value item) {
    require(index >= 0, "an index is out of range");
    require(!item || &item.store() == &array.store(), "the object belongs to another document");
    return array.items();
}

void putItem(Value array, std::int32_t index, Value item) {
    std::vector<Value>& items = itemsTaking(array, index, item);
    // Putting past the end fills the gap with nulls: an array of 2 items given index 5 grows to 6,
    // with items 2 to 4 null. The sum is made in `size_t`, as the largest index plus one would
    // overflow an `int32_t`.
    if (index >= countOf(items)) items.resize(index + std::size_t{1});
    items[index] = item;
}

}  // namespace

// A number, a name or a string is written in place, whatever was asked for.
constinit const HostObjectProcs kObjectProcs{
    .newNull = []() noexcept { return HostObject{}; },
    .newInteger = entry([](Document& document, bool, std::int32_t value) { return document.integer(value); }),
    .newFixedNumber = entry([](Document& document, bool, HostFixed value) { return document.fixed(value); }),
    .newReal = entry([](Document& document, bool, float value) { return document.real(value); }),
    .newBoolean = entry([](Document& document, bool, bool value) { return document.boolean(value); }),
    .newName = entry([](Document& document, bool, Name name) { return document.name(name); }),
    .newNameFromString = entry([](Document& document, bool, Name name) { return document.name(name); }),
    .newString = entry([](Document& document, bool, const char* bytes, std::int32_t size) {
        return document.string(bytesAt(bytes, size));
    }),
    .newArray = entry([](Document& document, bool indirect, int) { return document.array().makeIndirect(indirect); }),
    .newDictionary =
        entry([](Document& document, bool indirect, int) { return document.dictionary().makeIndirect(indirect); }),
    .newStream = entry<newStream>(),
    .copyObject = entry([](Value object, Document& document, bool deep) { return document.copy(object, deep); }),
    .destroyObject = entry([](Value object) { object.destroy(); }),

    .getObjectType = typeOf,
    .objectsEqual = [](HostObject a, HostObject b) noexcept -> HostBool { return Value(a).equals(b); },
    .getOwnerDocument = entry([](Value object) { return &object.store(); }),
    .getCatalog = entry([](Document& document) { return document.catalog(); }),

    .getIntegerValue = entry([](Value number) { return number.integer(); }),
    .getFixedValue = entry([](Value number) { return toFixed(number.number()); }),
    .getNameAtom = entry([](Value name) { return name.name(); }),
    .getNameText = entry<copyOfNameText>(),
    .getStreamDictionary = entry([](Value stream) { return stream.stream().attributes; }),

    .getDictionaryValue = entry<getValue>(),
    .getDictionaryValueByName = entry<getValue>(),
    .putDictionaryValue = entry<putValue>(),
    .putDictionaryValueByName = entry<putValue>(),
    .dictionaryHasKey = entry<hasKey>(),
    .dictionaryHasKeyByName = entry<hasKey>(),
    .removeDictionaryKey = entry<removeKey>(),
    .removeDictionaryKeyByName = entry<removeKey>(),
    .enumerateDictionary = entry<enumerate>(),

    .getArrayLength = entry([](Value array) { return countOf(array.items()); }),
    .getArrayItem = entry([](Value array, std::int32_t index) {
        // Past the end the answer is null and not an error. A negative index still goes to
        // `itemAt`.
        return index < countOf(array.items()) ? itemAt(array.items(), index) : Value();
    }),
    .putArrayItem = entry<putItem>(),
    .insertArrayItem = entry([](Value array, std::int32_t index, Value item) {
        // `insertAfter` counts from the item before, so inserting at 0 passes -1 and at 3 passes
        // 2. The checks run first and refuse a negative index.
        insertAfter(itemsTaking(array, index, item), index - 1, item);
    }),
    .removeArrayItem = entry(
        [](Value array, Value item) { removeLastIf(array.items(), [&](Value other) { return other.equals(item); }); }),
};

}  // namespace addin::pdf
