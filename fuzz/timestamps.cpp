// The stored form of a timestamp read back: whatever reads must be a real
// date and time, and format to a text that reads back to the same value
// (to the millisecond the stored form keeps).

#include "platform/db/KZDBDataType.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    tagTIMESTAMP_STRUCT value{};
    if (!parseTimestamp(text.c_str(), &value)) return 0;
    if (value.month < 1 || value.month > 12 || value.day < 1 || value.day > 31 || value.hour > 23 ||
        value.minute > 59 || value.second > 59)
        std::abort();
    tagTIMESTAMP_STRUCT again{};
    if (!parseTimestamp(formatTimestamp(value).c_str(), &again)) std::abort();
    if (again.year != value.year || again.month != value.month || again.day != value.day || again.hour != value.hour ||
        again.minute != value.minute || again.second != value.second ||
        again.fraction != value.fraction / 1000000u * 1000000u)
        std::abort();
    return 0;
}
