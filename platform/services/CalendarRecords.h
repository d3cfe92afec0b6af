#pragma once
// Records of custom calendars as the entity interfaces exchange them.

#include <cstdint>
#include <string>

struct CustomCalendarInfo {
    int64_t values[7] = {};
    std::string name;
};

struct CustomCalendarMonthInfo {
    int64_t values[7] = {};
};
