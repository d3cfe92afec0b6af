#pragma once
// The generic response of every message set (KZGui::GenericResp,
// App::GenericResp, ...): field 1 the error code, a signed 32-bit value, and
// field 2 the error text.

#include <string>

class FkMessageBase;

// Sets the code and, when given, the text.
void setGenericResponse(FkMessageBase& response, long code, const std::string* text);

// The code of a generic response read back, and its text into `text` when given.
long genericResponseCode(const FkMessageBase& response, std::string* text);

// `response` with the code and the text, encoded as XML.
std::string encodeGenericResponse(FkMessageBase&& response, long code, const std::string& text,
                                  bool omitDeclaration = true);
