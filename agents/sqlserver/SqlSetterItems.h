#pragma once
// The values of the request items that the older SQL Server agent's setters
// read: 32-bit numbers, texts within their item, and command lines.

#include <cstdint>
#include <cstring>
#include <string>

namespace sql_setter_items {

// The item's first four bytes as a number; a shorter item gives what it holds.
inline uint32_t numberOf(const char* value, unsigned length) {
    uint32_t number = 0;
    std::memcpy(&number, value, length < sizeof number ? length : sizeof number);
    return number;
}

// The text up to its NUL, never beyond the item.
inline std::string textOf(const char* value, unsigned length) { return std::string(value, strnlen(value, length)); }

// A command line of a command item (4 bytes, then the text), and whether it came.
struct Command {
    std::string text;
    bool came = false;
};
inline Command commandOf(const char* value, unsigned length) {
    return {length > 4 ? textOf(value + 4, length - 4) : std::string(), true};
}

}  // namespace sql_setter_items
