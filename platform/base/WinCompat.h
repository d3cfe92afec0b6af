#pragma once
// Windows-style helpers answered from their POSIX counterparts.

#include <cstdint>

// Result codes of the bounded copy.
constexpr uint32_t kStrSafeInvalidParameter = 0x80070057;
constexpr uint32_t kStrSafeInsufficientBuffer = 0x8007007A;

// Case-insensitive comparison (strcasecmp).
int _stricmp(const char* left, const char* right);

// 0x80070057 for a capacity of 0 or above `maximum`, else 0.
uint32_t StringValidateDestA(char* destination, unsigned long capacity, unsigned long maximum);
// Copies at most `sourceLimit` characters of `source` while room remains and
// always terminates; 0x8007007A when the text was cut. `copied` (may be null)
// receives the characters copied, without the terminator.
uint32_t StringCopyWorkerA(char* destination, unsigned long capacity, unsigned long* copied, const char* source,
                           unsigned long sourceLimit);
// Bounded copy into a fixed buffer of `capacity` characters.
uint32_t StringCchCopyA(char* destination, unsigned long capacity, const char* source);

// The calling thread's pthread_self value.
long GetCurrentThreadId();
// The calling thread's errno.
unsigned long GetLastError();
