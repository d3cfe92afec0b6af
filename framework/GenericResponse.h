#pragma once
// The generic response of every message set: field 1 the error code (a
// signed 32-bit value), field 2 the error text.

#include <string>

class FkMessageBase;

// Sets the code and, when given, the text.
void setGenericResponse(FkMessageBase& response, long code, const std::string* text);
