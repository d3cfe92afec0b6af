#pragma once
// The job operation types the event manager knows, named in a locale.

#include <cstdint>
#include <vector>

// One operation type and its name.
struct IdName {
    uint32_t id;
    char name[1024];
};

// Fills `types` with every operation type and its name in locale `localeId`,
// in the table's order.
void getOpTypesList(std::vector<IdName>& types, unsigned long localeId);
