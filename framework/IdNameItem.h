#pragma once
// A number and a NUL-terminated name in a buffer the caller owns and sizes.

#include <cstddef>
#include <cstdint>

struct IdNameItem {
    uint32_t id = 0;
    char* name = nullptr;
    // The bytes `name` may hold, its NUL included.
    size_t nameCapacity = 0;
};
