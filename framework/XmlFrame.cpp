#include "framework/XmlFrame.h"

#include "framework/GenericResponse.h"
#include "framework/XmlErrors.h"
#include "platform/db/TranWrapper.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/msg/KzXMLContextInfo.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"

namespace {

constexpr unsigned long kMessageLayerFailed = 0x23000451;
constexpr unsigned long kRequestNotDecoded = 0x23000452;

bool consoleStyle(const XmlFrame& frame) { return frame.style == XmlFailureStyle::ConsoleText; }

// ConsoleText: the answer is the encoded message, or empty with the frame's line.
void encodeConsoleAnswer(const XmlFrame& frame, const FkMessageBase& message, std::string& xml) {
    const int code = message.serialize(xml, false);
    if (code == 0) return;
    std::string line = frame.encodeFailureLine;
    const size_t at = line.find("%d");
    if (at != std::string::npos) line.replace(at, 2, std::to_string(code));
    EvDebug::Error(frame.tag, "%s", line.c_str());
    xml.clear();
}

}  // namespace

long XmlCall::respond(const FkMessageBase& response) {
    if (consoleStyle(frame)) {
        encodeConsoleAnswer(frame, response, xml);
        return 0;
    }
    if (response.serializeUTF8(xml, false) == 0) return 0;
    text = kSerializeFailedText;
    return kXmlSerializeFailed;
}

long XmlCall::respondGeneric() {
    genericAnswer = true;
    return 0;
}

long XmlCall::fail(unsigned long messageId) {
    char localized[1024] = {};
    event.evPrintf(messageId, localized, sizeof localized, 0);
    return fail(std::string(localized));
}

long XmlCall::fail(const std::string& failureText) {
    text = failureText;
    return 1;
}

long XmlCall::refused() {
    text = security.getResponseString();
    if (consoleStyle(frame)) {
        EvDebug::Error(frame.tag, "%s", text.c_str());
        return 1;
    }
    event.Error(frame.tag, "User [%lu] may not make this request: %s", userId, text.c_str());
    return -1;
}

long runXmlFrameCore(const XmlFrame& frame, MessageInfo* info, std::string& xml, FkMessageBase* request,
                     long (*worker)(void* context, XmlCall& call), void* context) {
    EvDebugFlushGuard flushLog;
    const bool console = consoleStyle(frame);
    EvEvent event;
    if (frame.locale == XmlLocale::Request) event.setLocaleId(static_cast<long long>(info->requestValue()));
    std::string text;
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    TranWrapper tran(nullptr, frame.tag);
    if (frame.transaction == XmlTransaction::Owned)
        if (long opened = tran.ensureTran(&text)) return opened;
    XmlCall call{frame, event, security, info, info->userId, xml, text, tran};

    long result = 0;
    if (int code = FkMessageBase::Initialize()) {
        if (console) {
            EvDebug::Error(frame.tag, "ErrorCode [%d] returned from FkMessageBase::Initialize.", code);
            result = call.fail(kMessageLayerFailed);
        } else {
            text = kInitializeFailedText;
            result = kXmlInitializeFailed;
        }
    }
    for (auto registerSet : frame.registerSets)
        if (registerSet) registerSet();
    // The console requests stop at a message layer that cannot start; the
    // common road decodes anyway, and a later failure overwrites the code.
    if (request && !(console && result != 0)) {
        XMLDecoder decoder;
        KzXMLContextInfo decodeContext;
        decodeContext.addParam("MessageInfo", info);
        if (int code = decoder.unSerialize(*request, xml, &decodeContext)) {
            if (console) {
                EvDebug::Error(frame.tag, "ErrorCode [%d] returned from unserialize.", code);
                result = call.fail(kRequestNotDecoded);
            } else {
                text = kUnserializeFailedText;
                result = kXmlUnserializeFailed;
            }
        }
    }
    if (frame.rights && !(console && result != 0) && !frame.rights(call)) result = call.refused();
    if (result == 0) result = worker(context, call);

    if (result != 0) {
        if (!console) event.DebugLvl(frame.tag, 1, "Error [%ld] [%s]", result, text.c_str());
        std::string rollbackText;
        tran.rollbackIfOwnTran(&rollbackText);
    } else {
        result = tran.commitIfOwnTran(&text);
    }

    if (result == 0 && !call.genericAnswer) return 0;
    FkMessageBase failure = frame.failure();
    if (console) {
        if (result != 0) setGenericResponse(failure, 1, text.empty() ? nullptr : &text);
        encodeConsoleAnswer(frame, failure, xml);
        return result != 0 ? 1 : 0;
    }
    event.DebugLvl(frame.tag, 7, "%s", text.c_str());
    setGenericResponse(failure, result, &text);
    failure.serializeUTF8(xml, false);
    return result;
}
