/*
 * Converts between OLE dates and calendar fields by way of chrono's day count. Both directions
 * treat the whole part as signed days and the fraction as an unsigned time of day, and refuse what
 * lies outside the same range of years.
 */
#include "platform/calendar.h"

#include <chrono>
#include <cmath>

namespace vorn::platform {
namespace {

using namespace std::chrono;

constexpr sys_days kOleEpoch = 1899y / December / 30;
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr double kFirstDay = (sys_days(year(kFirstYear) / January / 1) - kOleEpoch).count();
constexpr double kLastDay = (sys_days(year(kLastYear) / December / 31) - kOleEpoch).count();
constexpr double kSecondsInDay = 86400;

constexpr bool within(int value, int least, int most) { return value >= least && value <= most; }

}  // namespace

// The fraction is the time of day even in a negative date: -1.25 is 29 December 1899 at 06:00.
std::optional<CalendarTime> fromOleDate(double date) {
    const double wholeDays = std::trunc(date);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(wholeDays >= kFirstDay && wholeDays <= kLastDay)) return std::nullopt;
    const seconds sinceMidnight(std::lround(std::abs(date - wholeDays) * kSecondsInDay));
    const sys_seconds moment = kOleEpoch + days(static_cast<int>(wholeDays)) + sinceMidnight;

    // Split again because rounding can reach the next midnight: 0.999999 gives 86400 seconds, so
    // 31 December 1899 at 00:00. On the last day of 9999 this leads to the year 10000, refused
    // below.
    const sys_days midnight = floor<days>(moment);
    const year_month_day day(midnight);
    if (day.year() > year(kLastYear)) return std::nullopt;
    const hh_mm_ss clock(moment - midnight);
    return CalendarTime{static_cast<int>(day.year()),
                        static_cast<int>(static_cast<unsigned>(day.month())),
                        static_cast<int>(static_cast<unsigned>(day.day())),
                        static_cast<int>(clock.hours().count()),
                        static_cast<int>(clock.minutes().count()),
                        static_cast<int>(clock.seconds().count())};
}

std::optional<double> toOleDate(const CalendarTime& time) {
    const bool inRange = within(time.year, kFirstYear, kLastYear) && within(time.month, 1, 12) &&
                         within(time.day, 1, 31) && within(time.hour, 0, 23) && within(time.minute, 0, 59) &&
                         within(time.second, 0, 59);
    const year_month_day day = year(time.year) / time.month / time.day;
    // The range test catches values that chrono's narrow fields would wrap, as month 257 to 1;
    // ok() catches days such as 30 February.
    if (!inRange || !day.ok()) return std::nullopt;

    const auto wholeDays = static_cast<double>((sys_days(day) - kOleEpoch).count());
    const double fraction = (time.hour * 3600 + time.minute * 60 + time.second) / kSecondsInDay;
    // The time is added away from zero: 28 December 1899 at 18:00 is -2 - 0.75 = -2.75.
    return wholeDays < 0 ? wholeDays - fraction : wholeDays + fraction;
}

}  // namespace vorn::platform
