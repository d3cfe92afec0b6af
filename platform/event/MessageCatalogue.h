#pragma once
// The library's message catalogue: message id -> English text with places
// ^N%c for the N-th argument. Texts render without ever being a format.

#include "platform/event/ArgumentInfo.h"

#include <string>

class MessageCatalogue {
public:
    // The text of `messageId`, or null when the catalogue has none.
    static const std::string* find(unsigned long messageId);
    // The message with its places filled from `arguments`. An unknown id
    // renders as its number followed by its arguments.
    static std::string render(unsigned long messageId, const ArgumentInfo& arguments);
    // A text with places filled from `arguments`.
    static std::string fill(const std::string& text, const ArgumentInfo& arguments);
};
