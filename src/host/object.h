// Low-level PDF objects.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "host/atom.h"
#include "host/geometry.h"

namespace vorn::host {

using ObjectType = HostObjectType;

enum class Storage : HostBool { Direct, Indirect };

class ObjectDocument;

// A handle, copied by value; the object belongs to its document. Null unless given one.
class Object {
public:
    Object() = default;
    Object(HostObject object) : fObject(object) {}

    HostObject raw() const { return fObject; }
    ObjectType type() const { return objectProcs().getObjectType(fObject); }
    bool isNull() const { return type() == ObjectType::Null; }
    bool isInteger() const { return type() == ObjectType::Integer; }
    bool isName() const { return type() == ObjectType::Name; }
    bool isDictionary() const { return type() == ObjectType::Dictionary; }
    bool isArray() const { return type() == ObjectType::Array; }
    bool isStream() const { return type() == ObjectType::Stream; }
    explicit operator bool() const { return !isNull(); }

    bool operator==(const Object& other) const { return objectProcs().objectsEqual(fObject, other.fObject); }
    // An order for maps, which says nothing about the objects.
    bool operator<(const Object& other) const {
        return std::pair(fObject.first, fObject.second) < std::pair(other.fObject.first, other.fObject.second);
    }

    ObjectDocument owner() const;
    // A deep copy.
    Object copyInto(ObjectDocument document) const;
    void destroy() const { objectProcs().destroyObject(fObject); }

    int integerValue() const { return objectProcs().getIntegerValue(fObject); }
    Fixed fixedValue() const { return objectProcs().getFixedValue(fObject); }
    Atom nameAtom() const { return objectProcs().getNameAtom(fObject); }
    std::string nameText() const;
    Object streamDictionary() const { return objectProcs().getStreamDictionary(fObject); }

    // Dictionaries and streams. A missing key reads as null.
    Object get(Atom key) const { return objectProcs().getDictionaryValue(fObject, key.raw()); }
    Object get(const char* key) const { return objectProcs().getDictionaryValueByName(fObject, key); }
    bool has(Atom key) const { return objectProcs().dictionaryHasKey(fObject, key.raw()); }
    bool has(const char* key) const { return objectProcs().dictionaryHasKeyByName(fObject, key); }
    void put(Atom key, Object value) const { objectProcs().putDictionaryValue(fObject, key.raw(), value.fObject); }
    void put(const char* key, Object value) const {
        objectProcs().putDictionaryValueByName(fObject, key, value.fObject);
    }
    void remove(Atom key) const { objectProcs().removeDictionaryKey(fObject, key.raw()); }
    void remove(const char* key) const { objectProcs().removeDictionaryKeyByName(fObject, key); }

    // Calls `visit(name, value)` for each entry until it answers false.
    template <class Visit>
    void forEachEntry(Visit visit) const {
        const HostEnumerateProc forward = [](HostObject key, HostObject value, void* context) -> HostBool {
            return (*static_cast<Visit*>(context))(Object(key), Object(value));
        };
        objectProcs().enumerateDictionary(fObject, forward, &visit);
    }

    // Arrays. An item past the end reads as null.
    int length() const { return objectProcs().getArrayLength(fObject); }
    Object item(int index) const { return objectProcs().getArrayItem(fObject, index); }
    void putItem(int index, Object value) const { objectProcs().putArrayItem(fObject, index, value.fObject); }
    void insertItem(int index, Object value) const { objectProcs().insertArrayItem(fObject, index, value.fObject); }
    void append(Object value) const { insertItem(length(), value); }
    void removeItem(Object value) const { objectProcs().removeArrayItem(fObject, value.fObject); }

private:
    HostObject fObject;
};

// The low-level side of a document, in which objects are made. They are direct unless said otherwise.
class ObjectDocument {
public:
    ObjectDocument() = default;
    ObjectDocument(HostObjectDocument document) : fDocument(document) {}

    HostObjectDocument raw() const { return fDocument; }
    explicit operator bool() const { return fDocument != nullptr; }
    bool operator==(const ObjectDocument&) const = default;

    Object catalog() const { return objectProcs().getCatalog(fDocument); }

    Object newInteger(int value, Storage storage = Storage::Direct) const;
    Object newFixed(Fixed value) const { return objectProcs().newFixedNumber(fDocument, false, value); }
    Object newBoolean(bool value) const { return objectProcs().newBoolean(fDocument, false, value); }
    Object newName(Atom name) const { return objectProcs().newName(fDocument, false, name.raw()); }
    Object newName(const char* name) const { return objectProcs().newNameFromString(fDocument, false, name); }
    Object newString(std::string_view bytes, Storage storage = Storage::Direct) const;
    Object newArray(int capacity, Storage storage = Storage::Direct) const;
    Object newArrayOf(std::initializer_list<Object> items, Storage storage = Storage::Direct) const;
    // [left bottom right top]
    Object newRectArray(const Rect& rect) const;
    Object newDictionary(int capacity, Storage storage = Storage::Direct) const;
    Object newDictionaryOf(std::initializer_list<std::pair<Atom, Object>> entries,
                           Storage storage = Storage::Direct) const;
    // An indirect stream with the entries of `attributes`, whose Filter the host applies to the bytes.
    Object newStream(std::string_view bytes, Object attributes = {}) const;

private:
    HostObjectDocument fDocument = nullptr;
};

}  // namespace vorn::host
