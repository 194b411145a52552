#include "platform/calendar.h"

#include <windows.h>

namespace vorn::platform {

std::optional<int> timeZoneBias() {
    TIME_ZONE_INFORMATION zone;
    switch (GetTimeZoneInformation(&zone)) {
        case TIME_ZONE_ID_INVALID: return std::nullopt;
        case TIME_ZONE_ID_DAYLIGHT: return zone.Bias + zone.DaylightBias;
        default: return zone.Bias;
    }
}

CalendarTime localTimeNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace vorn::platform
