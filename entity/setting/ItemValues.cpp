#include "entity/setting/ItemValues.h"

#include <algorithm>
#include <cstring>

uint32_t itemNumber(const char* value, unsigned length) {
    uint32_t number = 0;
    std::memcpy(&number, value, std::min<size_t>(length, sizeof number));
    return number;
}

std::string itemText(const char* value, unsigned length) { return std::string(value, strnlen(value, length)); }

std::string itemTextAfterNumber(const char* value, unsigned length) {
    return length > sizeof(uint32_t) ? itemText(value + sizeof(uint32_t), length - sizeof(uint32_t)) : std::string();
}
