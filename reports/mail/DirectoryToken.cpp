#include "framework/DirectEntries.h"

#include <strings.h>

#include <cstring>

char* getAdUserTokenVal(char* token, char* text) {
    if (!token || !text) return nullptr;
    const size_t tokenLength = std::strlen(token);
    const size_t textLength = std::strlen(text);
    for (size_t at = 0; at + tokenLength <= textLength; ++at) {
        if (strncasecmp(text + at, token, tokenLength) != 0) continue;
        char* value = text + at + tokenLength;
        for (char* c = value; *c; ++c)
            if (*c == '/' && (c == text || c[-1] != '\\')) {
                *c = '\0';
                break;
            }
        return value;
    }
    return nullptr;
}
