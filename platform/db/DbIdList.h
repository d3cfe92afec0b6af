#pragma once
// Lists bound as one parameter: a JSON array, read in a statement by
// `IN (SELECT value FROM json_each(?n))`, so that a set read takes the whole
// list in one statement.

#include <cstdio>
#include <string>

// An array of numbers.
template <class Ids>
std::string dbIdList(const Ids& ids) {
    std::string list = "[";
    for (const auto id : ids) list += (list.size() > 1 ? "," : "") + std::to_string(id);
    return list + "]";
}

// `text` as a JSON string: quotes, backslashes and every control character
// escaped, the other bytes as they are.
inline std::string dbJsonText(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
            continue;
        }
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// An array of texts.
template <class Texts>
std::string dbTextList(const Texts& texts) {
    std::string list = "[";
    for (const std::string& text : texts) list += (list.size() > 1 ? "," : "") + dbJsonText(text);
    return list + "]";
}
