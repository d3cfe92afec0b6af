#pragma once
// The answer of the association writes: a Jov::EmailAssociationsResp with
// the code and the text.

#include "framework/XmlFrame.h"
#include "msg/Jov.h"

#include <string>

inline int emailAssociationsAnswer(long code, const std::string& text, std::string& xml) {
    Jov::EmailAssociationsResp reply;
    setNestedJovGenericResponse(reply, Jov::EmailAssociationsRespFields::response, code, text);
    return reply.serialize(xml);
}
