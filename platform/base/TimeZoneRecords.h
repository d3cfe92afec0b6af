#pragma once
// Time zones as the scheduler keeps them (TimeZoneData) and as the console
// receives them (TimeZoneItem: an 8-byte head, then the zone's text).

#include <cstddef>
#include <cstdint>

class TimeZoneData {
public:
    // An offset above a day's minutes marks a zone that is not set.
    static constexpr int64_t kMinutesPerDay = 1440;

    int64_t id = 0;
    int64_t offset = 0;  // minutes east of UTC
    char name[256] = {};
};

struct TimeZoneItem {
    int32_t id = 0;
    int32_t offset = 0;
    char text[1024] = {};

    // The head and the text without its NUL.
    size_t length() const;
};

// Both cut a name to the room of the record they fill, with its NUL.
void tzdTOtzi(const TimeZoneData* data, TimeZoneItem* item);
void tziTOtzd(const TimeZoneItem* item, TimeZoneData* data);
