#include "platform/base/KZDate.h"

#include <ctime>

void KZDate::compute() {
    std::tm fields{};
    const std::time_t value = m_time;
    if (!localtime_r(&value, &fields)) fields = std::tm{};
    m_year = fields.tm_year + 1900;
    m_month = fields.tm_mon + 1;
    m_day = fields.tm_mday;
    m_hour = fields.tm_hour;
    m_minute = fields.tm_min;
    m_second = fields.tm_sec;
    m_weekDay = fields.tm_wday;
    m_yearDay = fields.tm_yday;
}
