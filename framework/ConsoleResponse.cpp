/*
 * Builds a failure answer with code 1 and a text, and runs the two steps that precede a console
 * request. The log gets the numeric code of a failed step, while the answer carries only the
 * localized text.
 */
#include "framework/ConsoleResponse.h"

#include "platform/event/EvEvent.h"

void ConsoleFailure::set(unsigned long messageId) {
    char text[1024] = {};
    m_event.evPrintf(messageId, text, sizeof text, 0);
    setText(text);
}

void ConsoleFailure::setText(const std::string& text) {
    m_response.setint64(1, 1, 1);
    m_response.setstring(text, 2, 2);
}

bool decodeConsoleRequest(const char* tag, FkMessageBase& request, const std::string& xml, ConsoleFailure& failure) {
    int code = FkMessageBase::Initialize();
    if (code != 0) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from FkMessageBase::Initialize.", code);
        failure.set(ConsoleText::kMessageLayerFailed);
        return false;
    }
    // Reached only once Initialize() has answered 0, so each failure has its own message id.
    code = request.unserialize(xml);
    if (code != 0) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from unserialize.", code);
        failure.set(ConsoleText::kRequestNotDecoded);
        return false;
    }
    return true;
}
