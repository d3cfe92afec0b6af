#pragma once
// The values of legacy request items: a number is its first four bytes
// (zero-padded when shorter), a text ends at its NUL within the item, and a
// text after a number starts at byte 4.

#include <cstdint>
#include <string>

uint32_t itemNumber(const char* value, unsigned length);
std::string itemText(const char* value, unsigned length);
std::string itemTextAfterNumber(const char* value, unsigned length);
