#include "platform/db/DBsupport.h"

#include "platform/base/Utf8Cut.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

void log_error(const char* file, int line, const char* format, ...) {
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    EvDebug::Error("DB", "%s:%d %s", file ? file : "", line, text);
}

int strcpy_s(char* dest, unsigned long size, const char* source) {
    if (!dest || size == 0) return -1;
    size_t length = source ? std::strlen(source) : 0;
    if (length >= size) {
        dest[0] = 0;
        return -1;
    }
    std::memcpy(dest, source, length);
    dest[length] = 0;
    return 0;
}

int strncpy_s(char* dest, unsigned long size, const char* source, unsigned long count) {
    if (!dest || size == 0) return -1;
    size_t length = source ? strnlen(source, count) : 0;
    if (length >= size) length = size - 1;
    std::memcpy(dest, source, length);
    dest[length] = 0;
    return 0;
}

char* kzstrcpy(char* dest, const char* source, unsigned long size) {
    if (dest) utf8CopyWithin(dest, size, source ? source : "");
    return dest;
}
