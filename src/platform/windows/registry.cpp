#include "platform/registry.h"

#include <windows.h>

#include <stdexcept>

#include "platform/windows/wide.h"

namespace vorn::platform {
namespace {

struct CloseKey {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using OpenKey = std::unique_ptr<HKEY__, CloseKey>;

HKEY rootOf(Hive hive) { return hive == Hive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE; }

OpenKey open(const RegistryKey& key, REGSAM access) {
    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExW(rootOf(key.hive), toWide(key.path).c_str(), 0, access, &opened);
    return OpenKey(status == ERROR_SUCCESS ? opened : nullptr);
}

OpenKey create(HKEY parent, const std::wstring& path, REGSAM access) {
    HKEY created = nullptr;
    const LSTATUS status = RegCreateKeyExW(parent, path.c_str(), 0, nullptr, 0, access, nullptr, &created, nullptr);
    return OpenKey(status == ERROR_SUCCESS ? created : nullptr);
}

}  // namespace

bool RegistryKey::exists() const { return open(*this, KEY_QUERY_VALUE) != nullptr; }

std::optional<RegistryValue> RegistryKey::read(std::u16string_view name) const {
    const OpenKey key = open(*this, KEY_QUERY_VALUE);
    if (!key) return std::nullopt;

    std::vector<std::byte> data(sizeof(DWORD));
    DWORD type = REG_NONE;
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        auto size = static_cast<DWORD>(data.size());
        status = RegQueryValueExW(key.get(), toWide(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                                  &size);
        data.resize(size);
    }
    if (status != ERROR_SUCCESS) return std::nullopt;
    return RegistryValue{static_cast<RegistryValue::Type>(type), std::move(data)};
}

RegistryKey::WriteResult RegistryKey::write(std::u16string_view name, const RegistryValue& value) const {
    const OpenKey key = create(rootOf(hive), toWide(path), KEY_SET_VALUE);
    if (!key) return WriteResult::NoKey;
    const LSTATUS status =
        RegSetValueExW(key.get(), toWide(name).c_str(), 0, static_cast<DWORD>(value.type),
                       reinterpret_cast<const BYTE*>(value.data.data()), static_cast<DWORD>(value.data.size()));
    return status == ERROR_SUCCESS ? WriteResult::Written : WriteResult::Refused;
}

void RegistryKey::erase(std::u16string_view name) const {
    if (const OpenKey key = open(*this, KEY_SET_VALUE)) RegDeleteValueW(key.get(), toWide(name).c_str());
}

// The two hives are redirected into a key of the user's own, named for the process, so no privilege is needed.
struct PrivateRegistry::State {
    ~State() {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        discard();
    }

    void discard() const { RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str()); }

    const std::wstring path = L"Software\\VornEngine private registry " + std::to_wstring(GetCurrentProcessId());
};

PrivateRegistry::PrivateRegistry() : fState(std::make_unique<State>()) {
    fState->discard();  // A process that had this id may have crashed.
    const OpenKey user = create(HKEY_CURRENT_USER, fState->path + L"\\User", KEY_ALL_ACCESS);
    const OpenKey machine = create(HKEY_CURRENT_USER, fState->path + L"\\Machine", KEY_ALL_ACCESS);
    if (!user || !machine || RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine.get()) != ERROR_SUCCESS ||
        RegOverridePredefKey(HKEY_CURRENT_USER, user.get()) != ERROR_SUCCESS) {
        throw std::runtime_error("the registry cannot be redirected for this process");
    }
}

PrivateRegistry::~PrivateRegistry() = default;

}  // namespace vorn::platform
