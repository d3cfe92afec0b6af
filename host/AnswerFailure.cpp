#include "host/AnswerFailure.h"

#include <pugixml.hpp>

#include <cstring>

namespace {

bool endsWith(const char* text, const char* end) {
    const size_t length = std::strlen(text), endLength = std::strlen(end);
    return length >= endLength && std::strcmp(text + length - endLength, end) == 0;
}

// The names of the code a response carries of its own.
const char* const kOwnCodes[] = {"errorCode", "resultCode"};

// The element of `root` that carries the answer's code, if any, and the field that names it.
pugi::xml_node codeCarrier(const pugi::xml_node& root, const FailureField** field) {
    *field = nullptr;
    if (endsWith(root.name(), "_GenericResp")) return root;
    for (size_t i = 0; i < kFailureFieldCount; ++i) {
        if (std::strcmp(kFailureFields[i].response, root.name()) != 0) continue;
        if (pugi::xml_node carrier = root.child(kFailureFields[i].field)) {
            *field = &kFailureFields[i];
            return carrier;
        }
    }
    return root;
}

}  // namespace

bool answerFailed(const std::string& answer, long long* code, std::string* text) {
    pugi::xml_document document;
    if (!document.load_buffer(answer.data(), answer.size())) return false;
    const FailureField* field = nullptr;
    const pugi::xml_node carrier = codeCarrier(document.document_element(), &field);
    pugi::xml_attribute said;
    for (const char* name : kOwnCodes)
        if ((said = carrier.attribute(name))) break;
    if (!said) return false;
    *code = said.as_llong();
    for (const char* name : {"errorMessage", "errorString", "errorText"})
        if (pugi::xml_attribute reason = carrier.attribute(name)) {
            *text = reason.value();
            break;
        }
    return field && field->doneIsOne ? *code == 0 : *code != 0;
}
