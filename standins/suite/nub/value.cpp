#include "standins/suite/nub/value.h"

#include "interfaces/nub/objects.h"
#include "standins/suite/nub/text_form.h"

namespace nub {
namespace {

using vorn::VUSKAtom;
using vorn::VUSKContainer;
using vusk::cast;

template <class T, class... Arguments>
VUSKContainer unowned(Arguments&&... arguments) {
    return vusk::make<T>(std::forward<Arguments>(arguments)...).disown();
}

template <class T>
std::uint32_t isOfKind(VUSKContainer object) {
    return cast<T>(object) != nullptr;
}

// The contents of an object of that kind; for anything else, empty ones.
template <class T>
const auto& contentsOf(VUSKContainer object) {
    static const decltype(T::value) kEmpty{};
    const T* typed = cast<T>(object);
    return typed ? typed->value : kEmpty;
}

template <class T>
auto textOf(VUSKContainer object) {
    const T* text = cast<T>(object);
    return text ? text->value.c_str() : nullptr;
}

// Walks the keys that the dictionary has at Begin.
struct DictIterator : vusk::Object {
    explicit DictIterator(Dict* walked) : dictionary(walked) {}

    void begin() {
        keys.clear();
        position = 0;
        if (!dictionary) return;
        for (const auto& entry : dictionary->value) keys.push_back(entry.first);
    }

    const char* key() const { return position < keys.size() ? keys[position].c_str() : nullptr; }

    vusk::Ref<Dict> dictionary;
    std::vector<std::string> keys;
    std::size_t position = 0;
};

const char* currentKey(VUSKContainer object) {
    const auto* iterator = cast<DictIterator>(object);
    return iterator ? iterator->key() : nullptr;
}

void setAt(VUSKContainer object, std::uint32_t index, VUSKContainer element) {
    Array* array = cast<Array>(object);
    Value* value = cast<Value>(element);
    if (!array || !value || index > array->value.size()) return;
    if (index == array->value.size()) array->value.emplace_back();
    array->value[index] = value;
}

// Under the key in the dictionary itself, else in the first of the dictionaries within it that has the key.
Value* deepFind(const Dict* dictionary, std::string_view key) {
    if (!dictionary) return nullptr;
    if (Value* own = dictionary->find(key)) return own;
    for (const auto& entry : dictionary->value) {
        if (Value* inner = deepFind(cast<Dict>(entry.second.get()), key)) return inner;
    }
    return nullptr;
}

void offerScalars() {
    vorn::_t_NUBNumberInterface numbers;
    numbers.NewNUBNumber = [](double value) { return unowned<Number>(value); };
    numbers.IsNUBNumber = isOfKind<Number>;
    numbers.Get = [](VUSKContainer object) { return contentsOf<Number>(object); };
    vusk::offer(numbers);

    vorn::_t_NUBStringInterface strings;
    strings.NewNUBString = [](const char* text) { return text ? unowned<String>(text) : nullptr; };
    strings.IsNUBString = isOfKind<String>;
    strings.Get = textOf<String>;
    vusk::offer(strings);

    vorn::_t_NUBUnicodeStringInterface unicode;
    unicode.NewNUBUnicodeString = [](const char16_t* text) { return text ? unowned<UnicodeString>(text) : nullptr; };
    unicode.IsNUBUnicodeString = isOfKind<UnicodeString>;
    unicode.Get = textOf<UnicodeString>;
    vusk::offer(unicode);
}

void offerOpaqueKinds() {
    vorn::_t_NUBBinDataInterface data;
    data.NewNUBBinData = [](const char* typeName, const void* bytes, std::uint32_t size) -> VUSKContainer {
        if (!typeName || (size > 0 && !bytes)) return nullptr;
        const auto* first = static_cast<const char*>(bytes);
        return unowned<BinData>(TypedBytes{typeName, {first, first + size}});
    };
    data.IsNUBBinData = isOfKind<BinData>;
    data.GetTypeName = [](VUSKContainer object) { return contentsOf<BinData>(object).typeName.c_str(); };
    data.GetBinData = [](VUSKContainer object) -> const void* { return contentsOf<BinData>(object).bytes.data(); };
    data.GetSize = [](VUSKContainer object) -> std::uint32_t { return contentsOf<BinData>(object).bytes.size(); };
    vusk::offer(data);

    vorn::_t_NUBRawPointerInterface pointers;
    pointers.NewNUBRawPointer = [](void* address, vorn::VUSKReleaseProc release) {
        return unowned<RawPointer>(Pointer{address, release});
    };
    pointers.IsNUBRawPointer = isOfKind<RawPointer>;
    pointers.GetRawPointer = [](VUSKContainer object) { return contentsOf<RawPointer>(object).address; };
    pointers.GetReleaseProc = [](VUSKContainer object) { return contentsOf<RawPointer>(object).release; };
    vusk::offer(pointers);
}

void offerArrays() {
    vorn::_t_NUBArrayInterface arrays;
    arrays.NewNUBArray = unowned<Array>;
    arrays.IsNUBArray = isOfKind<Array>;
    arrays.GetAt = [](VUSKContainer object, std::uint32_t index) -> VUSKContainer {
        const auto& elements = contentsOf<Array>(object);
        return index < elements.size() ? elements[index].get() : nullptr;
    };
    arrays.Count = [](VUSKContainer object) -> std::uint32_t { return contentsOf<Array>(object).size(); };
    arrays.SetAt = setAt;
    arrays.Append = [](VUSKContainer object, VUSKContainer element) {
        setAt(object, contentsOf<Array>(object).size(), element);
    };
    vusk::offer(arrays);
}

void offerDictionaries() {
    vorn::_t_NUBDictInterface dictionaries;
    dictionaries.NewNUBDict = unowned<Dict>;
    dictionaries.IsNUBDict = isOfKind<Dict>;
    dictionaries.Get = [](VUSKContainer object, VUSKAtom key) -> VUSKContainer {
        const Dict* dictionary = cast<Dict>(object);
        return dictionary && key ? dictionary->find(vusk::textOf(key)) : nullptr;
    };
    dictionaries.DeepGet = [](VUSKContainer object, VUSKAtom key) -> VUSKContainer {
        return key ? deepFind(cast<Dict>(object), vusk::textOf(key)) : nullptr;
    };
    dictionaries.Put = [](VUSKContainer object, VUSKAtom key, VUSKContainer value) {
        Dict* dictionary = cast<Dict>(object);
        Value* stored = cast<Value>(value);
        if (dictionary && key && stored) dictionary->value[std::string(vusk::textOf(key))] = stored;
    };
    dictionaries.Remove = [](VUSKContainer object, VUSKAtom key) {
        if (Dict* dictionary = cast<Dict>(object)) dictionary->value.erase(std::string(vusk::textOf(key)));
    };
    vusk::offer(dictionaries);

    vorn::_t_NUBDictIteratorInterface iterators;
    iterators.NewNUBDictIterator = [](VUSKContainer object) { return unowned<DictIterator>(cast<Dict>(object)); };
    iterators.Begin = [](VUSKContainer object) {
        if (auto* iterator = cast<DictIterator>(object)) iterator->begin();
    };
    iterators.Next = [](VUSKContainer object) {
        if (auto* iterator = cast<DictIterator>(object)) ++iterator->position;
    };
    iterators.IsDone = [](VUSKContainer object) -> std::uint32_t { return currentKey(object) == nullptr; };
    iterators.CurKey = currentKey;
    vusk::offer(iterators);
}

const vusk::OnLoad gOffer([] {
    vorn::_t_NUBObjectStatics statics;
    statics.CreateFromText = [](const char* text, void*) -> VUSKContainer {
        return text ? parse(text).value.disown() : nullptr;
    };
    vusk::offer(statics);

    offerScalars();
    offerOpaqueKinds();
    offerArrays();
    offerDictionaries();
});

const vusk::Class& valueClass() {
    static const vusk::Class value = [] {
        vorn::_t_NUBObjectInterface methods;
        methods.IsEqual = [](VUSKContainer left, VUSKContainer right) -> std::uint32_t {
            const Value* one = cast<Value>(left);
            const Value* other = cast<Value>(right);
            return one && other && one->equals(*other);
        };
        return vusk::Class("NUBObject", methods);
    }();
    return value;
}

}  // namespace

Value::Value() : Object(valueClass()) {}

}  // namespace nub
