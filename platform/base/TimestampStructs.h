#pragma once
// Date-time records exchanged with the database layer.

#include <cstdint>
#include <cstring>

// The ODBC timestamp structure.
struct tagTIMESTAMP_STRUCT {
    int16_t year = 0;
    uint16_t month = 0;
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint32_t fraction = 0;
};

// The base library's 16-byte date-time record; all bytes zero when built.
struct KZTIMESTAMP_STRUCT {
    KZTIMESTAMP_STRUCT() { std::memset(bytes, 0, sizeof bytes); }
    unsigned char bytes[16];
};
static_assert(sizeof(KZTIMESTAMP_STRUCT) == 16, "KZTIMESTAMP_STRUCT is 16 bytes");
