#pragma once
// Records of custom calendars and job-control filters as the entity and
// server interfaces exchange them.

#include <cstdint>
#include <string>

struct CustomCalendarInfo {
    int64_t values[7] = {};
    std::string name;
};

struct CustomCalendarMonthInfo {
    int64_t values[7] = {};
};

struct JobCtrlFilterInfo {
    int64_t values[4] = {};
    std::string text1;
    std::string text2;
};
