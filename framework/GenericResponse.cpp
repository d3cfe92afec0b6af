#include "framework/GenericResponse.h"

#include "framework/EvAppMgr.h"
#include "framework/XmlErrors.h"

#include "msg/KZGui.h"
#include "platform/log/EvDebug.h"

#include <algorithm>
#include <cstdint>

void setGenericResponse(FkMessageBase& response, long code, const std::string* text) {
    response.setint64(KZGui::GenericRespFields::errorCode, static_cast<int32_t>(code));
    if (text) response.setstring(KZGui::GenericRespFields::errorMessage, *text);
}

long EvAppMgr::returnGenericResp(const char* tag, std::string& out, long code, const char* text) {
    KZGui::GenericResp response;
    const std::string message = text ? text : "";
    if (!message.empty()) {
        if (code != 0)
            EvDebug::Error(tag, "%s", message.c_str());
        else
            EvDebug::Debug(tag, "%s", message.c_str());
    }
    std::string oneLine;
    if (code != 0) {
        oneLine = message;
        std::replace_if(
            oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    }
    setGenericResponse(response, code, &oneLine);
    response.serializeUTF8(out, false);
    return 0;
}

long EvAppMgr::handle_GenericResp(const char* tag, std::string& xml, std::string& text) {
    KZGui::GenericResp response;
    long result = 0;
    if (response.unserialize(xml) != 0) {
        text = kUnserializeFailedText;
        result = kXmlUnserializeFailed;
    } else {
        text = response.getstring(KZGui::GenericRespFields::errorMessage);
    }
    if (result != 0)
        EvDebug::Error(tag, "generic Response handler detected an error, errorCode[%ld], errorString[%s]", result,
                       text.c_str());
    return result;
}
