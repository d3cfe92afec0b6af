#pragma once
// The one UTF-8 decoder of the server, strict: no overlong form, no encoded
// surrogate (unless asked to pass them), nothing past U+10FFFF.

#include <cstddef>

enum class Utf8Step {
    Decoded,    // a character of `length` bytes
    Truncated,  // the text ends inside a sequence well formed so far
    Illegal     // `length` bytes (at least 1) start no character
};

enum class Utf8Surrogates { Refused, Passed };

// The character that starts at `at`, before `end` (`at` < `end`): its code
// point and its length in bytes. An illegal sequence is as long as its
// longest well-formed start, so a decoder resumes at the next possible lead.
Utf8Step decodeUtf8(const unsigned char* at, const unsigned char* end, char32_t& codePoint, size_t& length,
                    Utf8Surrogates surrogates = Utf8Surrogates::Refused);
