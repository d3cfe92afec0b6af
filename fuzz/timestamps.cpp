// The stored form of a timestamp read back: whatever reads must be a real
// date and time, and format to a text that reads back to the same value.

#include "platform/db/KZDBDataType.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    tagTIMESTAMP_STRUCT value{};
    if (!parseTimestamp(text.c_str(), &value)) return 0;
    if (value.month < 1 || value.month > 12 || value.day < 1 || value.day > 31 || value.hour > 23 ||
        value.minute > 59 || value.second > 60)
        std::abort();
    tagTIMESTAMP_STRUCT again{};
    if (!parseTimestamp(formatTimestamp(value).c_str(), &again)) std::abort();
    if (formatTimestamp(again) != formatTimestamp(value)) std::abort();
    return 0;
}
