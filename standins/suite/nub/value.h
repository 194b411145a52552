// The seven kinds of value. Stand-ins read and make them directly; `vusk::cast` tests for a kind.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "standins/suite/vusk/object.h"

namespace nub {

class Value : public vusk::Object {
public:
    // Same kind and same contents.
    virtual bool equals(const Value& other) const = 0;

protected:
    Value();
};

struct ValueRef : vusk::Ref<Value> {
    using Ref::Ref;
    ValueRef(Ref other) : Ref(std::move(other)) {}

    friend bool operator==(const ValueRef& left, const ValueRef& right) {
        return left && right && left->equals(*right);
    }
};

template <class Contents>
class Kind : public Value {
public:
    explicit Kind(Contents initial = {}) : value(std::move(initial)) {}

    bool equals(const Value& other) const override {
        const auto* same = dynamic_cast<const Kind*>(&other);
        return same && (same == this || value == same->value);
    }

    Contents value;
};

struct TypedBytes {
    std::string typeName;
    std::string bytes;

    bool operator==(const TypedBytes&) const = default;
};

struct Pointer {
    void* address = nullptr;
    vorn::VUSKReleaseProc release = nullptr;

    bool operator==(const Pointer&) const = default;
};

using Number = Kind<double>;
using String = Kind<std::string>;
using UnicodeString = Kind<std::u16string>;
using BinData = Kind<TypedBytes>;
using Array = Kind<std::vector<ValueRef>>;

class RawPointer final : public Kind<Pointer> {
public:
    using Kind::Kind;
    ~RawPointer() override {
        if (value.release) value.release(value.address);
    }
};

class Dict final : public Kind<std::map<std::string, ValueRef, std::less<>>> {
public:
    // Null when the key is missing or holds another kind.
    template <class T = Value>
    T* find(std::string_view key) const {
        const auto entry = value.find(key);
        return entry == value.end() ? nullptr : dynamic_cast<T*>(entry->second.get());
    }
};

}  // namespace nub
