#include "platform/calendar.h"

#include <ctime>

namespace vorn::platform {
namespace {

std::optional<std::tm> now() {
    tzset();
    const std::time_t moment = std::time(nullptr);
    std::tm local;
    if (!localtime_r(&moment, &local)) return std::nullopt;
    return local;
}

}  // namespace

std::optional<int> timeZoneBias() {
    const auto local = now();
    if (!local) return std::nullopt;
    return static_cast<int>(-local->tm_gmtoff / 60);
}

CalendarTime localTimeNow() {
    const std::tm local = now().value_or(std::tm{});
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace vorn::platform
