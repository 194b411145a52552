#include <unordered_map>

#include "standins/addin/pdf/objects/value.h"

namespace addin::pdf {

class Store::Copier {
public:
    Copier(Store& target, bool deep) : fTarget(target), fDeep(deep) {}

    Value copy(Value original) {
        const Value result = shellOf(original);
        while (!fUnfilled.empty()) {
            const Value next = fUnfilled.back();
            fUnfilled.pop_back();
            fill(fCopies.at(next.identity()), next);
        }
        return result;
    }

private:
    // Arrays, dictionaries and streams are filled later, so that cycles and long chains need no recursion.
    Value shellOf(Value original) {
        const Value::Kind kind = original.kind();
        if (kind == Value::Kind::Null) return {};
        if (kind == Value::Kind::String) return fTarget.string(original.string());
        if (kind < Value::Kind::String) return fTarget.handle(kind, original.index());

        Value& shell = fCopies[original.identity()];
        if (shell) return shell;
        fUnfilled.push_back(original);
        if (kind == Value::Kind::Stream) return shell = fTarget.stream({}, original.stream().data);
        shell = kind == Value::Kind::Array ? fTarget.array() : fTarget.dictionary();
        return shell.makeIndirect(original.isIndirect());
    }

    Value memberOf(Value original) { return original.isIndirect() && !fDeep ? original : shellOf(original); }

    void fill(Value shell, Value original) {
        if (original.is(Value::Kind::Array)) {
            for (const Value item : original.items()) shell.items().push_back(memberOf(item));
        } else {
            for (const auto& [key, value] : original.dictionary().entries) shell.put(key, memberOf(value));
        }
    }

    Store& fTarget;
    const bool fDeep;
    std::unordered_map<std::uint64_t, Value> fCopies;
    std::vector<Value> fUnfilled;
};

Value Store::copy(Value original, bool deep) {
    return Copier(*this, deep || (original && &original.store() != this)).copy(original);
}

}  // namespace addin::pdf
