#include "entity/commit/OperationWindowTexts.h"

#include "catalogue/messages/EntityCommit.h"
#include "platform/event/EvEvent.h"

#include <cstdio>
#include <ctime>

namespace {

struct OperationName {
    unsigned int bit;
    unsigned int message;
};
constexpr OperationName kOperationNames[] = {
    {0x1, 0x3D00089A},
    {0x2, 0x3D00089B},
    {0x4, 0x3D000218},
    {0x8, 0x3D000219},
    {0x10, 0x3D00021A},
    {0x20, Msg::OperationBit20},
    {0x40, 0x3D00021C},
    {0x80, 0x3D00021D},
    {0x100, 0x3D00021E},
    {0x200, 0x3D0008A5},
    {0x400, 0x3D0008A4},
    {0x800, 0x3D0008A6},
    {0x1000, 0x3D0008A7},
    {0x4000, 0x3D0008A8},
    {0x8000, Msg::OperationBit8000},
    {0x10000, Msg::OperationBit10000},
    {0x20000, Msg::DataPruning},
    {0x40000, Msg::OperationBit40000},
};

constexpr unsigned int kFirstDay = 0x55000007;

}  // namespace

unsigned int GetOperationName(unsigned int bit) {
    for (const OperationName& name : kOperationNames)
        if (name.bit == bit) return name.message;
    return 0;
}

unsigned int GetWeekDaysName(unsigned int dayBit) {
    for (unsigned int day = 0; day < 7; ++day)
        if (dayBit == 1u << day) return kFirstDay + day;
    return 0;
}

unsigned int GetMonthName(unsigned int month) { return month >= 1 && month <= 12 ? Msg::January + month - 1 : 0; }

std::string GetDate(long long localeValue, long seconds) {
    const time_t when = seconds;
    struct tm parts {};
    if (!localtime_r(&when, &parts)) return "";
    EvEvent event;
    event.setLocaleId(localeValue);
    char month[256] = {};
    event.evPrintf(GetMonthName(static_cast<unsigned int>(parts.tm_mon + 1)), month, sizeof month);
    char text[320];
    std::snprintf(text, sizeof text, "%02d %s %04d", parts.tm_mday, month, parts.tm_year + 1900);
    return text;
}

std::string GetTime(long seconds) {
    const time_t when = seconds;
    struct tm parts {};
    if (!gmtime_r(&when, &parts)) return "";
    const int hour = parts.tm_hour > 12 ? parts.tm_hour - 12 : parts.tm_hour == 0 ? 12 : parts.tm_hour;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d %s", hour, parts.tm_min, parts.tm_hour < 12 ? "AM" : "PM");
    return text;
}
