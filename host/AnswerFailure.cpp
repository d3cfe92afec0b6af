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

// The element of `root` that carries the answer's code, if any.
pugi::xml_node codeCarrier(const pugi::xml_node& root) {
    if (endsWith(root.name(), "_GenericResp")) return root;
    for (size_t i = 0; i < kFailureFieldCount; ++i) {
        if (std::strcmp(kFailureFields[i].response, root.name()) != 0) continue;
        if (pugi::xml_node field = root.child(kFailureFields[i].field)) return field;
    }
    return root;
}

}  // namespace

long long answerFailure(const std::string& answer, std::string* text) {
    pugi::xml_document document;
    if (!document.load_buffer(answer.data(), answer.size())) return 0;
    const pugi::xml_node carrier = codeCarrier(document.document_element());
    long long code = 0;
    for (const char* name : kOwnCodes)
        if (pugi::xml_attribute said = carrier.attribute(name)) {
            code = said.as_llong();
            break;
        }
    for (const char* name : {"errorMessage", "errorString", "errorText"})
        if (pugi::xml_attribute said = carrier.attribute(name)) {
            *text = said.value();
            break;
        }
    return code;
}
