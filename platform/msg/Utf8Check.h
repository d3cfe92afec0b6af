#pragma once
// The test the XML decoder applies to every text value: well-formed UTF-8,
// with no overlong form, no surrogate and nothing past U+10FFFF.

#include <string_view>

bool isWellFormedUtf8(std::string_view text);
