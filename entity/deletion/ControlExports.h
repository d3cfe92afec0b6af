#pragma once
// Exported data of the control requests, for whoever links against the library.

#include <cstdint>

// Names the catalogue messages of the application manager (top byte 0x23)
// by their low bits; ends with a null key.
struct GuimsgKey {
    int64_t number;
    const char* key;
};
extern const GuimsgKey Guimsg_KeyList[];

// Set once when the library loads; nothing here reads it.
struct ControlFlagsRecord {
    bool flag1, flag2, flag3;
    int32_t value1, value2, value3;
    bool flag4, flag5, flag6, flag7;
    int64_t value4;
};
extern ControlFlagsRecord flags;
