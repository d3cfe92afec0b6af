/*
 * Stores and reads an error code and text through the KZGui::GenericResp field definitions,
 * whichever message object is passed in.
 */
#include "platform/msg/GenericResponse.h"

#include "msg/KZGui.h"
#include "platform/msg/FkMessageBase.h"

#include <cstdint>

void setGenericResponse(FkMessageBase& response, long code, const std::string* text) {
    // Only the low 32 bits are kept, signed: where long has 64 bits, 4294967295 is stored as -1.
    response.setint64(KZGui::GenericRespFields::errorCode, static_cast<int32_t>(code));
    if (text) response.setstring(KZGui::GenericRespFields::errorMessage, *text);
}

long genericResponseCode(const FkMessageBase& response, std::string* text) {
    if (text) *text = response.getstring(KZGui::GenericRespFields::errorMessage);
    return static_cast<int32_t>(response.getint64(KZGui::GenericRespFields::errorCode));
}

std::string encodeGenericResponse(FkMessageBase&& response, long code, const std::string& text, bool omitDeclaration) {
    setGenericResponse(response, code, &text);
    std::string xml;
    response.serialize(xml, omitDeclaration);
    return xml;
}
