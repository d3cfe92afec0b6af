// The day of the next collection is today unless the frequency moves it: the
// last collection plus the frequency, when that is still to come. A daily
// collection whose last run came earlier today, before the collection time,
// keeps today's window.

#include "halvorn/metrics/MetricsWindow.h"

namespace {

constexpr long long kSecondsPerDay = 86400;

std::tm localAt(std::time_t when) {
    std::tm broken{};
    localtime_r(&when, &broken);
    return broken;
}

// Hour and minute of a Unix time as the minutes of its day.
int minutesOfDay(const std::tm& time) { return time.tm_hour * 60 + time.tm_min; }

}  // namespace

long long metricsWindowTimeAt(int timeOfDay, int lastTime, int frequencyDays, std::time_t now) {
    std::tm day = localAt(now);
    const std::time_t timeOfDayAsTime = timeOfDay;
    std::tm window{};
    gmtime_r(&timeOfDayAsTime, &window);
    if (lastTime > 0) {
        const std::tm last = localAt(lastTime);
        std::tm next = localAt(static_cast<std::time_t>(frequencyDays * kSecondsPerDay + lastTime));
        std::tm today = day;
        const double ahead = std::difftime(std::mktime(&next), std::mktime(&today));
        const bool keepsToday = frequencyDays == 1 && last.tm_mday == day.tm_mday &&
                                minutesOfDay(last) < minutesOfDay(window) && day.tm_hour <= window.tm_hour;
        if (ahead > 0 && !keepsToday) day = next;
    }
    window.tm_mday = day.tm_mday;
    window.tm_mon = day.tm_mon;
    window.tm_year = day.tm_year;
    window.tm_wday = day.tm_wday;
    window.tm_yday = day.tm_yday;
    window.tm_isdst = day.tm_isdst;
    long long result = std::mktime(&window);
    if (result < now) result += kSecondsPerDay;
    return result;
}

long long GetMetricsWindowTime(int timeOfDay, int lastTime, int frequencyDays) {
    return metricsWindowTimeAt(timeOfDay, lastTime, frequencyDays, std::time(nullptr));
}
