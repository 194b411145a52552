// The registry. Where the system has none, it lives in the process's memory and starts empty.
// Key paths and value names are compared without regard to case; the empty name is a key's default value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::platform {

enum class Hive { CurrentUser, LocalMachine };

struct RegistryValue {
    enum class Type : std::uint32_t { None = 0, Text = 1, ExpandableText = 2, Binary = 3, Dword = 4 };

    static RegistryValue ofDword(std::uint32_t number);
    static RegistryValue ofText(std::u16string_view text);

    // The data, whatever its type. A number needs at most four bytes; a text ends at its first NUL.
    std::optional<std::uint32_t> asNumber() const;
    std::u16string asText() const;

    Type type = Type::None;
    std::vector<std::byte> data;
};

// Names a key, which need not exist.
struct RegistryKey {
    enum class WriteResult { Written, NoKey, Refused };

    bool exists() const;
    std::optional<RegistryValue> read(std::u16string_view name = {}) const;
    // Nothing unless the value is a REG_DWORD, or a REG_SZ.
    std::optional<std::uint32_t> readDword(std::u16string_view name) const;
    std::optional<std::u16string> readText(std::u16string_view name = {}) const;

    // Creates the key when it is missing; NoKey when it can be neither opened nor created.
    WriteResult write(std::u16string_view name, const RegistryValue& value) const;
    bool writeDword(std::u16string_view name, std::uint32_t number) const;
    bool writeText(std::u16string_view name, std::u16string_view text) const;
    void erase(std::u16string_view name) const;

    Hive hive;
    std::u16string_view path;
};

// While it lives, every module of this process sees both hives empty and writable, and other processes see no change.
// One at a time. Throws std::runtime_error when the system refuses.
class PrivateRegistry {
public:
    PrivateRegistry();
    ~PrivateRegistry();

private:
    struct State;
    std::unique_ptr<State> fState;
};

}  // namespace vorn::platform
