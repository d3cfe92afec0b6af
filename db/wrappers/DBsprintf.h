#pragma once
// Formatting of where clauses and update lists for the wrappers: an upper
// bound of the formatted length, and the text itself into a bounded buffer.
// Conversions are those of formatSql (SqlFormat.h): a %s value has its
// quotes doubled, so no argument can change the statement.

#include "platform/db/SqlFormat.h"

#include <cstddef>
#include <string>

// At least the length of the text that DBsprintf writes for these arguments.
size_t DBsizeof(const char* format, const SqlArg* args, size_t count);

// Formats into `buffer` of `capacity` bytes, terminated. Answers the length
// of the text, or -1 with `error` set (when given) and an empty buffer when
// an argument does not fit its conversion or the text does not fit `capacity`.
int DBsprintf(char* buffer, size_t capacity, const char* format, const SqlArg* args, size_t count,
              std::string* error = nullptr);
