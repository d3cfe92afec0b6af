/*
 * Encodes failures and plain answers as a generic response, and decodes one to get its text. The
 * frame's failure writers and returnGenericResp() share one builder, which logs the text and then
 * encodes it. The directory forms log at a debug level instead and add a detail code and text.
 */
#include "framework/GenericResponse.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"

#include "catalogue/messages/Common.h"
#include "msg/KZGui.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"

#include <algorithm>
#include <cstdint>

namespace {

// The text with every carriage return and line feed turned into a blank.
std::string oneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

// The one builder of the generic answer of returnGenericResp; the encoder's code.
int writeGenericResponse(const char* tag, std::string& out, long code, const std::string& text) {
    if (!text.empty()) {
        if (code != 0)
            EvDebug::Error(tag, "%s", text.c_str());
        else
            EvDebug::Debug(tag, "%s", text.c_str());
    }
    KZGui::GenericResp response;
    // Code 0 logs its text but answers an empty one. With code 5, "a\r\nb" is logged as it is and
    // answered with two blanks between a and b.
    const std::string answered = code != 0 ? oneLine(text) : std::string();
    setGenericResponse(response, code, &answered);
    return response.serializeUTF8(out, false);
}

}  // namespace

int genericFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    return writeGenericResponse(frame.tag, xml, failure.code, failure.text);
}

int genericWithTextFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    // A code of 0 skips the shared builder, which would drop the text. Here the text is answered
    // unlogged and with its line breaks kept.
    if (failure.code != 0) return writeGenericResponse(frame.tag, xml, failure.code, failure.text);
    KZGui::GenericResp response;
    setGenericResponse(response, 0, &failure.text);
    return response.serializeUTF8(xml, false);
}

int directoryFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    EvDebug::DebugLvl(frame.tag, 1, "Error [%ld] [%s]", failure.code, failure.text.c_str());
    KZGui::GenericResp response;
    const std::string text = oneLine(failure.text);
    setGenericResponse(response, failure.code, &text);
    // The cast keeps the low 32 bits as a signed number, so 0x80004005 goes out as -2147467259.
    response.setint64(KZGui::GenericRespFields::f3_6, static_cast<int32_t>(failure.detailCode));
    response.setstring(KZGui::GenericRespFields::f4_7, failure.detailText);
    return response.serializeUTF8(xml, false);
}

int directoryDispatchFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    // A failure already answered keeps its own code, text and details. Any other is replaced by
    // kXmlDispatchFailed with a localized text, a detail code of 0 and no detail text.
    if (failure.answered) return directoryFailure(frame, failure, xml);
    char text[1024] = {};
    EvEvent().evPrintf(Msg::RequestNotCompleted, text, sizeof text, 0);
    static const std::string kNoDetail;
    return directoryFailure(frame, {kXmlDispatchFailed, text, 0, kNoDetail}, xml);
}

long returnGenericResp(const char* tag, std::string& out, long code, const char* text) {
    // Null becomes an empty text, which also means that nothing is logged. The 0 returned does not
    // depend on the encoder's status, whereas genericFailure() returns that status.
    writeGenericResponse(tag, out, code, text ? text : "");
    return 0;
}

long handle_GenericResp(const char* tag, std::string& xml, std::string& text) {
    KZGui::GenericResp response;
    long result = 0;
    if (response.unserialize(xml) != 0) {
        text = kUnserializeFailedText;
        result = kXmlUnserializeFailed;
    } else {
        // The code inside the response is not looked at, so a decoded failure still gives 0 and
        // only its text tells of it.
        text = response.getstring(KZGui::GenericRespFields::errorMessage);
    }
    if (result != 0)
        EvDebug::Error(tag, "generic Response handler detected an error, errorCode[%ld], errorString[%s]", result,
                       text.c_str());
    return result;
}
