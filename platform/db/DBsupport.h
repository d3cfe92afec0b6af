#pragma once
// Support functions of the database layer: one error line, bounded copies.

#include "platform/log/EvDebug.h"

// One error line naming the source file and line.
void log_error(const char* file, int line, const char* format, ...) EV_PRINTF_LIKE(3, 4);

// Copy `source` into `dest` of `size` bytes; never writes past `size`, always
// terminates (an empty text when `size` is too small). 0 when the whole text fitted.
int strcpy_s(char* dest, unsigned long size, const char* source);
// At most `count` characters, and at most size-1; always terminates.
int strncpy_s(char* dest, unsigned long size, const char* source, unsigned long count);
// As strcpy_s, but truncates (between two UTF-8 characters) instead of
// clearing; answers `dest`.
char* kzstrcpy(char* dest, const char* source, unsigned long size);
