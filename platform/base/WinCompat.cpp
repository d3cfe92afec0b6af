#include "platform/base/WinCompat.h"

#include <pthread.h>
#include <strings.h>
#include <cerrno>

int _stricmp(const char* left, const char* right) { return strcasecmp(left, right); }

uint32_t StringValidateDestA(char* destination, unsigned long capacity, unsigned long maximum) {
    return capacity == 0 || capacity > maximum ? kStrSafeInvalidParameter : 0;
}

uint32_t StringCopyWorkerA(char* destination, unsigned long capacity, unsigned long* copied, const char* source,
                           unsigned long sourceLimit) {
    unsigned long count = 0;
    while (count < capacity && count < sourceLimit && source[count] != '\0') {
        destination[count] = source[count];
        ++count;
    }
    uint32_t result = 0;
    if (count == capacity) {
        --count;
        result = kStrSafeInsufficientBuffer;
    }
    destination[count] = '\0';
    if (copied) *copied = count;
    return result;
}

uint32_t StringCchCopyA(char* destination, unsigned long capacity, const char* source) {
    if (uint32_t invalid = StringValidateDestA(destination, capacity, 0x7FFFFFFF)) return invalid;
    return StringCopyWorkerA(destination, capacity, nullptr, source, 0x7FFFFFFE);
}

long GetCurrentThreadId() { return static_cast<long>(pthread_self()); }

unsigned long GetLastError() { return static_cast<unsigned long>(static_cast<unsigned int>(errno)); }
