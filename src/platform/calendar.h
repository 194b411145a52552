#pragma once

#include <optional>

namespace vorn::platform {

struct CalendarTime {
    int year, month, day;  // January is 1.
    int hour, minute, second;

    bool operator==(const CalendarTime&) const = default;
};

// An OLE date counts days from 30 December 1899. Both give nothing outside the years 100 to 9999.
std::optional<CalendarTime> fromOleDate(double date);
std::optional<double> toOleDate(const CalendarTime& time);

// UTC minus local time at this moment, in minutes, daylight time included.
std::optional<int> timeZoneBias();

CalendarTime localTimeNow();

}  // namespace vorn::platform
