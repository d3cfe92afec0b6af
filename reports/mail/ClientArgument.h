#pragma once
// One argument of a command line run on a client, quoted so that the client
// splits it back to `text`: backslashes before the closing quote are doubled.
// `text` must hold no quote.

#include <string>

inline std::string quotedClientArgument(const std::string& text) {
    const size_t trailing = text.size() - (text.find_last_not_of('\\') + 1);
    return "\"" + text + std::string(trailing, '\\') + "\"";
}
