#include "platform/registry.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/text.h"

namespace vorn::platform {
namespace {

using KeyName = std::pair<Hive, std::u16string>;
using Values = std::map<std::u16string, RegistryValue>;
using Keys = std::map<KeyName, Values>;

struct Store {
    std::mutex lock;
    Keys keys;
};

// Never destroyed, so that the destructors of other statics may still use it.
Store& store() {
    static Store* const instance = new Store;
    return *instance;
}

// Ends with a backslash, so that a key's name begins the names of its subkeys and of no others.
KeyName nameOf(const RegistryKey& key) {
    std::u16string path = lowerAscii(key.path);
    if (!path.ends_with(u'\\')) path += u'\\';
    return {key.hive, path};
}

Values* valuesOf(const RegistryKey& key) {
    const auto found = store().keys.find(nameOf(key));
    return found == store().keys.end() ? nullptr : &found->second;
}

}  // namespace

bool RegistryKey::exists() const {
    const std::scoped_lock guard(store().lock);
    const KeyName name = nameOf(*this);
    const auto first = store().keys.lower_bound(name);
    return first != store().keys.end() && first->first.first == hive && first->first.second.starts_with(name.second);
}

std::optional<RegistryValue> RegistryKey::read(std::u16string_view name) const {
    const std::scoped_lock guard(store().lock);
    const Values* values = valuesOf(*this);
    if (!values) return std::nullopt;
    const auto found = values->find(lowerAscii(name));
    if (found == values->end()) return std::nullopt;
    return found->second;
}

RegistryKey::WriteResult RegistryKey::write(std::u16string_view name, const RegistryValue& value) const {
    const std::scoped_lock guard(store().lock);
    store().keys[nameOf(*this)][lowerAscii(name)] = value;
    return WriteResult::Written;
}

void RegistryKey::erase(std::u16string_view name) const {
    const std::scoped_lock guard(store().lock);
    if (Values* values = valuesOf(*this)) values->erase(lowerAscii(name));
}

struct PrivateRegistry::State {
    Keys setAside;
};

PrivateRegistry::PrivateRegistry() : fState(std::make_unique<State>()) {
    const std::scoped_lock guard(store().lock);
    store().keys.swap(fState->setAside);
}

PrivateRegistry::~PrivateRegistry() {
    const std::scoped_lock guard(store().lock);
    store().keys.swap(fState->setAside);
}

}  // namespace vorn::platform
