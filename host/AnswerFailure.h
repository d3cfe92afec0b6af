#pragma once
// Whether an XML handler's answer reports a failure: a generic response of
// any set with a code other than 0, a response whose generic response or
// error info field (kFailureFields, generated from the message definitions)
// carries one, or a response whose own errorCode or resultCode is not 0.

#include <cstddef>
#include <string>

struct FailureField {
    const char* response;  // the root element, "Set_Class"
    const char* field;     // the element of its generic response or error info
};
extern const FailureField kFailureFields[];
extern const size_t kFailureFieldCount;

// The failure's code (0: none, or not an XML answer) and its text.
long long answerFailure(const std::string& answer, std::string* text);
