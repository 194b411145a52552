#include "logging/log_config.h"

#include <atomic>
#include <utility>

#include "logging/process_identity.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace vorn::LumbLogManager {
namespace {

using platform::RegistryKey;
using platform::RegistryValue;
using WriteResult = RegistryKey::WriteResult;

constexpr std::u16string_view kEnableValue = u"uEnableLumbLogging";
constexpr std::u16string_view kConsentValue = u"iConsentLumbLogging";
constexpr std::size_t kMaxFilterBytes = 2048;

constexpr std::pair<std::u16string_view, std::uint32_t LumbLogConfig::*> kNumbers[] = {
    {u"LogLevel", &LumbLogConfig::LogLevel},         {u"MaxFileSize", &LumbLogConfig::MaxFileSize},
    {u"FlushPolicy", &LumbLogConfig::FlushPolicy},   {u"FlushLogLevel", &LumbLogConfig::FlushLogLevel},
    {u"FlushTimeout", &LumbLogConfig::FlushTimeout}, {u"RotatingFiles", &LumbLogConfig::RotatingFiles},
};

std::atomic<bool> gConsentForThisProcess = false;

RegistryKey loggingKey() {
    return {platform::Hive::CurrentUser, ProductName() == kFullProduct
                                             ? uR"(Software\Quennel\Quennel Lumbrel\Orv\LumbLogging)"
                                             : uR"(Software\Quennel\Lumbrel Pellow\Orv\LumbLogging)"};
}

}  // namespace

std::shared_ptr<LumbLogConfig> ReadLogConfig() {
    const RegistryKey key = loggingKey();
    LumbLogConfig config{.uEnableLumbLogging = ReadLoggingEnableValue()};
    for (const auto& [name, field] : kNumbers) config.*field = key.readDword(name).value_or(config.*field);
    if (const auto filter = key.read(u"LogFilteringStr"); filter && filter->data.size() <= kMaxFilterBytes) {
        config.LogFilteringStr = platform::toUtf8(filter->asText());
    }
    return std::make_shared<LumbLogConfig>(std::move(config));
}

std::uint32_t ReadLoggingEnableValue() {
    const auto value = loggingKey().read(kEnableValue);
    return value ? value->asNumber().value_or(0) : 0;
}

void WriteLoggingEnableValue(std::uint32_t mask) {
    if (loggingKey().write(kEnableValue, RegistryValue::ofDword(mask)) == WriteResult::Refused) {
        throw std::string("error setting key lumb logging key");
    }
}

void DeleteLoggingEnableValue() { loggingKey().erase(kEnableValue); }

std::uint32_t GetLoggingConsent() {
    if (gConsentForThisProcess) return kConsentForThisProcess;
    if (!loggingKey().exists()) SetLoggingConsent(0);
    return loggingKey().readDword(kConsentValue).value_or(0);
}

void SetLoggingConsent(std::uint32_t consent) {
    if (consent == kConsentForThisProcess) {
        gConsentForThisProcess = true;
        return;
    }
    const WriteResult result = loggingKey().write(kConsentValue, RegistryValue::ofDword(consent));
    if (result == WriteResult::Refused) throw std::string("error setting key consent status");
    if (result == WriteResult::NoKey && !loggingKey().exists()) {
        throw std::string("Error in creating registry key for lumblogging");
    }
}

}  // namespace vorn::LumbLogManager
