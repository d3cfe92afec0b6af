#pragma once
// Cutting UTF-8 text to a limit without splitting a character. A byte that
// is not a continuation byte starts a character, so even text that is not
// valid UTF-8 is never cut inside a sequence.

#include <cstddef>
#include <string_view>

// The longest front of `text` that holds at most `characters` characters.
std::string_view utf8Prefix(std::string_view text, size_t characters);

// The longest front of `text` of at most `bytes` bytes that ends between two
// characters (a fixed-width field that counts bytes).
std::string_view utf8PrefixWithin(std::string_view text, size_t bytes);

// Copies into the fixed-width field `field` of `size` bytes the longest front
// of `text` that fits with its terminating zero and ends between two
// characters; nothing for a size of 0.
void utf8CopyWithin(char* field, size_t size, std::string_view text);
