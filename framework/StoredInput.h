#pragma once
// What a writer may store from a request: an id that can name an entity (an
// id column holds a signed 32-bit number, so -1 and 2^32-1 name nothing, as
// the message fields of range "id" hold), and a text that is UTF-8 and fits
// the width its column or record gives.

#include <cstddef>
#include <string_view>

bool isEntityId(long long id);
// `width` counts the text's terminator, as a column's width does.
bool isStorableText(std::string_view text, size_t width);
