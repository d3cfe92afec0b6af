#pragma once
// The data paths of a subclient: its associations with the storage data
// paths, one record of six 64-bit words each, in the order they were made.

#include <cstdint>

class AppToDataPathItem {
public:
    uint64_t subclientId = 0;
    uint64_t dataPathId = 0;
    uint64_t kind = 0;
    uint64_t copyId = 0;
    uint64_t archGroupId = 0;
    uint64_t flags = 0;
};

static_assert(sizeof(AppToDataPathItem) == 48, "a data-path record is six 64-bit words");
