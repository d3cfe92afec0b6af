#pragma once
// The test the XML decoder applies to every text value: well-formed UTF-8,
// with no overlong form, no surrogate and nothing past U+10FFFF.

#include <cstddef>
#include <string>
#include <string_view>

bool isWellFormedUtf8(std::string_view text);

// The size of the text the XML decoder reads back of `text` as replies are
// written: U+FFFD for each character XML 1.0 does not allow and each longest
// start of a UTF-8 character that does not go on as one.
size_t xmlTextSizeAsRead(std::string_view text);
// That text: `text` itself when XML holds it as it is, else the text made in `changed`.
std::string_view xmlTextAsRead(std::string_view text, std::string& changed);
