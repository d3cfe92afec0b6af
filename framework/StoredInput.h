#pragma once
// What a writer may store from a request: an id that can name an entity (an
// id column holds a signed 32-bit number, so -1 and 2^32-1 name nothing, as
// the message fields of range "id" hold), and a text that fits the column it
// goes to, as the generated row description gives its width.

#include "platform/db/DbObjectDesc.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

bool isEntityId(long long id);
// True for a column of no width (a heap text); false for a column `table`
// does not describe.
bool fitsColumn(const DbObjectDesc& table, std::string_view column, std::string_view text);

// A text a writer stores: what its refusal calls it, and the width of its
// column with the terminator (sizeof of the record's field).
struct ColumnText {
    const char* what;
    std::string_view text;
    size_t width;
};
// "The WHAT is longer than N characters." for the first text its column
// cannot hold; empty when every one fits.
std::string widthRefusal(std::initializer_list<ColumnText> texts);
