#pragma once
// The legacy request header as the server-group operations take it: the
// request value (locale number in its top 16 bits) and the two numbers after it.

#include <cstdint>
#include <cstring>

struct MsgCDRData {
    uint32_t requestValueWords[2];
    uint32_t first, second;

    uint64_t requestValue() const {
        uint64_t value = 0;
        std::memcpy(&value, requestValueWords, sizeof value);
        return value;
    }
};
