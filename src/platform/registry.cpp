#include "platform/registry.h"

#include <algorithm>
#include <span>

namespace vorn::platform {

RegistryValue RegistryValue::ofDword(std::uint32_t number) {
    const auto bytes = std::as_bytes(std::span(&number, 1));
    return {Type::Dword, {bytes.begin(), bytes.end()}};
}

RegistryValue RegistryValue::ofText(std::u16string_view text) {
    const std::u16string terminated(text);
    const auto bytes = std::as_bytes(std::span(terminated.c_str(), terminated.size() + 1));
    return {Type::Text, {bytes.begin(), bytes.end()}};
}

std::optional<std::uint32_t> RegistryValue::asNumber() const {
    std::uint32_t number = 0;
    if (data.size() > sizeof number) return std::nullopt;
    std::ranges::copy(data, reinterpret_cast<std::byte*>(&number));
    return number;
}

std::u16string RegistryValue::asText() const {
    std::u16string text(data.size() / sizeof(char16_t), u'\0');
    std::copy_n(data.begin(), text.size() * sizeof(char16_t), reinterpret_cast<std::byte*>(text.data()));
    return text.c_str();
}

std::optional<std::uint32_t> RegistryKey::readDword(std::u16string_view name) const {
    const auto value = read(name);
    if (!value || value->type != RegistryValue::Type::Dword) return std::nullopt;
    return value->asNumber();
}

std::optional<std::u16string> RegistryKey::readText(std::u16string_view name) const {
    const auto value = read(name);
    if (!value || value->type != RegistryValue::Type::Text) return std::nullopt;
    return value->asText();
}

bool RegistryKey::writeDword(std::u16string_view name, std::uint32_t number) const {
    return write(name, RegistryValue::ofDword(number)) == WriteResult::Written;
}

bool RegistryKey::writeText(std::u16string_view name, std::u16string_view text) const {
    return write(name, RegistryValue::ofText(text)) == WriteResult::Written;
}

}  // namespace vorn::platform
