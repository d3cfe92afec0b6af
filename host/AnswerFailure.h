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
    bool doneIsOne;        // a status: 1 when done, 0 (with the reason as its text) when not
};
extern const FailureField kFailureFields[];
extern const size_t kFailureFieldCount;

// True for a failure, with its code and its text; false for any other
// answer, one that is no XML too (the tags are read as far as the code
// needs, without the whole document).
bool answerFailed(const std::string& answer, long long* code, std::string* text);
