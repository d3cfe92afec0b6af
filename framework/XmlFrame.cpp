#include "framework/XmlFrame.h"
#include "framework/XmlCall.h"

#include "catalogue/messages/Common.h"
#include "framework/FrameTrace.h"
#include "framework/FrameTransaction.h"
#include "framework/HandlerTable.h"
#include "framework/LegacyFrame.h"
#include "framework/RightsChecks.h"
#include "framework/XmlErrors.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/KzXMLContextInfo.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"

#include <cstring>
#include <memory>

namespace {

// One of the descriptor's lines, at the level of its set, with its code in
// place of the %d. A %s of the line takes `request`, when given, and a %zu
// its size. An empty line logs nothing.
void logFrameLine(const XmlFrame& frame, const char* frameLine, int code, const std::string* request = nullptr) {
    if (*frameLine == '\0') return;
    std::string line = frameLine;
    const size_t at = line.find("%d");
    if (at != std::string::npos) line.replace(at, 2, std::to_string(code));
    if (size_t size = line.find("%zu"); request && size != std::string::npos)
        line.replace(size, 3, std::to_string(request->size()));
    if (size_t text = line.find("%s"); request && text != std::string::npos) line.replace(text, 2, *request);
    EvDebug::DebugLvl(frame.tag, frame.logLines.level, "%s", line.c_str());
}

// An answer that could not be encoded: the frame's line, and no answer.
void dropUnencodedAnswer(const XmlFrame& frame, int code, std::string& xml) {
    logFrameLine(frame, frame.logLines.encode, code);
    xml.clear();
}

// The console answer: the encoded message, or empty with the frame's line;
// the encoder's code.
int encodeConsoleAnswer(const XmlFrame& frame, const FkMessageBase& message, std::string& xml) {
    const int code = message.serialize(xml, false);
    if (code != 0) dropUnencodedAnswer(frame, code, xml);
    return code;
}

// The KZGui answer on success carries no field at all.
int consoleAnswer(FkMessageBase&& response, const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    if (failure.code != 0 || !failure.text.empty())
        setGenericResponse(response, failure.code, failure.text.empty() ? nullptr : &failure.text);
    return encodeConsoleAnswer(frame, response, xml);
}

}  // namespace

int consoleFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    return consoleAnswer(KZGui::GenericResp(), frame, failure, xml);
}

int evGuiConsoleFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    EVGui::GenericResp response;
    setGenericResponse(response, failure.code, failure.text.empty() ? nullptr : &failure.text);
    return encodeConsoleAnswer(frame, response, xml);
}

int ownAnswerFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    const int code = frame.ownAnswer(failure.code, failure.text, xml);
    if (code != 0) dropUnencodedAnswer(frame, code, xml);
    return code;
}

int ownCodeFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    return ownAnswerFailure(frame, failure, xml);
}

int encodeCodeAnswerInto(FkMessageBase&& response, long code, const std::string& text, std::string& xml) {
    setGenericResponse(response, code, text.empty() ? nullptr : &text);
    return response.serialize(xml, false);
}

namespace {

template <class Generic>
void setNested(FkMessageBase& response, const FkField& field, long code, const std::string& text) {
    Generic generic;
    setGenericResponse(generic, code, text.empty() ? nullptr : &text);
    response.setObjectAccessor(field, generic);
}

}  // namespace

void setNestedGenericResponse(FkMessageBase& response, const FkField& field, long code, const std::string& text) {
    setNested<Api::GenericResp>(response, field, code, text);
}

void setNestedAppGenericResponse(FkMessageBase& response, const FkField& field, long code, const std::string& text) {
    setNested<App::GenericResp>(response, field, code, text);
}

void setNestedEVGuiGenericResponse(FkMessageBase& response, const FkField& field, long code, const std::string& text) {
    setNested<EVGui::GenericResp>(response, field, code, text);
}

int encodeNestedGenericAnswerInto(FkMessageBase&& response, GenericNesting nest, const FkField& field, NestedWhen when,
                                  long code, const std::string& text, std::string& xml) {
    if (when == NestedWhen::Always || code != 0) nest(response, field, code, text);
    return response.serialize(xml, false);
}

namespace {

template <class Response>
int encodeGenericAnswer(long code, const std::string& text, std::string& xml) {
    Response response;
    setGenericResponse(response, code, text.empty() ? nullptr : &text);
    return response.serialize(xml, false);
}

}  // namespace

int encodeAppGenericAnswer(long code, const std::string& text, std::string& xml) {
    return encodeGenericAnswer<App::GenericResp>(code, text, xml);
}

int encodeKZGuiGenericAnswer(long code, const std::string& text, std::string& xml) {
    return encodeGenericAnswer<KZGui::GenericResp>(code, text, xml);
}

int encodeEVGuiFailureAnswer(long code, const std::string& text, std::string& xml) {
    EVGui::GenericResp response;
    if (code != 0) setGenericResponse(response, code, &text);
    return response.serialize(xml, false);
}

void setNestedJovGenericResponse(FkMessageBase& response, const FkField& field, long code, const std::string& text) {
    setNested<Jov::GenericResp>(response, field, code, text);
}

int emptyAnswerFailure(const XmlFrame&, const XmlFailure&, std::string& xml) {
    xml.clear();
    return 0;
}

int unansweredFailure(const XmlFrame&, const XmlFailure&, std::string&) { return 0; }

int encodeEmptyResponse(FkMessageBase&& response, std::string& xml) { return response.serialize(xml, false); }

int encodeErrorInfoAnswerInto(FkMessageBase&& response, const FkField& field, ErrorInfoText textWhen, long code,
                              const std::string& text, std::string& xml) {
    EVGui::ErrorInfo error;
    error.setint64(EVGui::ErrorInfoFields::errorCode, code);
    if (textWhen == ErrorInfoText::Always || (code != 0 && !text.empty()))
        error.setstring(EVGui::ErrorInfoFields::errorString, text);
    response.setObjectAccessor(field, error);
    return response.serialize(xml, false);
}

int appGenericFailure(const XmlFrame&, const XmlFailure& failure, std::string& xml) {
    App::GenericResp response;
    setGenericResponse(response, failure.code, &failure.text);
    return response.serialize(xml);
}

int headerCallerFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    long code = failure.code;
    std::string text = failure.text;
    if (code == kXmlInitializeFailed) EvDebug::Error(frame.tag, "%s", "Error while Initializing XMLDecoder Object.");
    if (code == kXmlUnserializeFailed) {
        EvDebug::Error(frame.tag, "Unserialize Failed.Input XML[%s]", xml.c_str());
        code = Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR;
        text.clear();
    }
    if (text.empty() && code != 0) {
        char localized[1024] = {};
        EvEvent().evPrintf(static_cast<unsigned long>(code), localized, sizeof localized, 0);
        text = localized;
    }
    App::GenericResp response;
    setGenericResponse(response, code, &text);
    return response.serialize(xml, true);
}

namespace {

// What a worker's answer returns once the encoder answered `code`: a console
// frame's answer that cannot be encoded is empty, with the frame's line, and
// the failure of Msg::GUIMSG_XML_SERIAL_FAILED_ERR; another frame's fails.
long encodedAnswer(XmlCall& call, int code) {
    if (call.frame.console()) {
        if (code != 0) dropUnencodedAnswer(call.frame, code, call.xml);
        call.responseUnencoded = code != 0;
        if (call.responseUnencoded) call.fail(Msg::GUIMSG_XML_SERIAL_FAILED_ERR);
        return code;
    }
    if (code == 0) return 0;
    call.text = kSerializeFailedText;
    return kXmlSerializeFailed;
}

// The response encoded as the frame's road answers it: serialize() on a
// console road, serializeUTF8() on the others.
int encodeResponse(XmlCall& call, const FkMessageBase& response) {
    return call.frame.console() ? response.serialize(call.xml, false) : response.serializeUTF8(call.xml, false);
}

}  // namespace

long XmlCall::respond(const FkMessageBase& response) { return encodedAnswer(*this, encodeResponse(*this, response)); }

long XmlCall::respondOrLeaveEmpty(const FkMessageBase& response, const char* failureLine) {
    if (const int rc = encodeResponse(*this, response)) {
        event.Error(frame.tag, failureLine, rc);
        xml.clear();
    }
    return 0;
}

long XmlCall::respond(FkXmlListWriter& list, const FkMessageBase& response) {
    return encodedAnswer(*this, list.finish(response, xml));
}

long XmlCall::respondGeneric() {
    genericAnswer = true;
    return 0;
}

long XmlCall::respondGeneric(const std::string& successText) {
    text = successText;
    return respondGeneric();
}

long XmlCall::respondGeneric(long code, const std::string& outcomeText) {
    genericCode = code;
    return respondGeneric(outcomeText);
}

long XmlCall::answerFailure(long code, const std::string& failureText) {
    return answerFailure(code, failureText, 0, std::string());
}

long XmlCall::answerFailure(long code, const std::string& failureText, long detail, const std::string& detailMessage) {
    failureAnswered = true;
    failureCode = code;
    text = failureText;
    detailCode = detail;
    detailText = detailMessage;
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

long XmlCall::refused() { return refused(security.getResponseString()); }

long XmlCall::refused(const std::string& refusal) {
    text = refusal;
    if (frame.console()) {
        // A check that refused before asking the security manager (a closed
        // session) has logged its own line.
        if (!text.empty()) EvDebug::Error(frame.tag, "%s", text.c_str());
        return 1;
    }
    event.Error(frame.tag, "User [%lu] may not make this request: %s", userId, text.c_str());
    return -1;
}

namespace {

// A request without an envelope: the caller's locale, and the user when the
// host gave none, from the decoded request's header.
void takeCallerFromHeader(XmlCall& call, FkMessageBase& request) {
    namespace Header = KzEntities::ProcessingInstructionInfoFields;
    FkMessageBase* header = request.getObjectAccessor(false, 0, 0);
    FkMessageBase* user = header ? header->getObjectAccessor(false, Header::user) : nullptr;
    FkMessageBase* locale = header ? header->getObjectAccessor(false, Header::locale) : nullptr;
    if (!HostEnvelope::current()) {
        call.userId = user ? static_cast<unsigned long>(user->getint64(KzEntities::UserEntityFields::id)) : 0;
        call.info->userId = static_cast<uint32_t>(call.userId);
    }
    const auto localeId = static_cast<uint16_t>(locale ? locale->getint64(KzEntities::LocaleEntityFields::locale) : 0);
    call.info->setRequestValue(MessageInfo::makeRequestValue(localeId, 0));
    if (call.frame.locale == XmlLocale::Request)
        call.event.setLocaleId(static_cast<long long>(call.info->requestValue()));
    call.security.setLocaleID(localeId);
}

// One step of the message layer as the frame runs it: its start or the decode.
struct LayerStep {
    const XmlStepAnswer& answer;  // the descriptor's
    const char* line;             // its line of a failure, one %d for the code
    unsigned long message;        // the step's message
    long roadCode;                // the common road's code and text
    const char* roadText;
};

// The result of a failed step whose own code is `code`; `request`, when
// given, takes the %s of the step's line.
long layerFailure(const XmlFrame& frame, XmlCall& call, const LayerStep& step, int code, const std::string* request) {
    const XmlStepAnswer& answer = step.answer;
    const bool roadText = answer.text == XmlStepAnswer::Text::Road;
    if (frame.console() || !roadText) logFrameLine(frame, step.line, code, request);
    if (roadText && !frame.console())
        call.text = step.roadText;
    else if (answer.text == XmlStepAnswer::Text::Given)
        call.text = answer.givenText;
    else
        call.fail(answer.text == XmlStepAnswer::Text::Message ? answer.message : step.message);
    long result = answer.code;
    if (answer.code == kXmlRoadCode) result = frame.console() ? 1 : step.roadCode;
    if (answer.code == kXmlStepCode) result = code;
    if (answer.code == kXmlStepMessageCode) result = static_cast<long>(step.message);
    if (answer.asAnswered) {
        call.failureAnswered = true;
        call.failureCode = result;
    }
    return result;
}

// The request decoded from the call's text: 0, or the failure's result.
long decodeRequest(const XmlFrame& frame, XmlCall& call, FkMessageBase& request) {
    XMLDecoder decoder;
    KzXMLContextInfo decodeContext;
    decodeContext.addParam("MessageInfo", call.info);
    if (int code = decoder.unSerialize(request, call.xml, &decodeContext)) {
        if (frame.undecodedRead) return 0;
        const LayerStep decode{frame.decodeAnswer, frame.logLines.decode, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR,
                               kXmlUnserializeFailed, kUnserializeFailedText};
        return layerFailure(frame, call, decode, code, &call.xml);
    }
    if (frame.envelope == XmlEnvelope::FromHeader) takeCallerFromHeader(call, request);
    return 0;
}

// The road up to the worker's result: the message layer, the sets, the
// decode, the rights check (first when the descriptor says so) and the worker.
long decodeAndWork(const XmlFrame& frame, XmlCall& call, FkMessageBase* request,
                   long (*worker)(void* context, XmlCall& call), void* context) {
    std::string refusal;
    const auto callerRefused = [&] { return frame.enabledCallerOnly && !callerServed(call.userId, refusal); };
    if (frame.rightsBeforeDecode && callerRefused()) return call.refused(refusal);
    if (frame.rightsBeforeDecode && frame.rightsCheck && !frame.rightsCheck(call)) return call.refused();
    // The console road stops at a failure of the message layer or of the
    // decode, either road at one answered as the worker's; the common road
    // decodes anyway, and a later failure overwrites the code.
    long result = 0;
    const auto stops = [&] { return result != 0 && (frame.console() || call.failureAnswered); };
    if (int code = frame.layerStarted ? FkMessageBase::Initialize() : 0) {
        const LayerStep start{frame.initializeAnswer, frame.logLines.initialize,
                              Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR, kXmlInitializeFailed, kInitializeFailedText};
        result = layerFailure(frame, call, start, code, nullptr);
    }
    for (auto registerSet : frame.registerSets)
        if (registerSet) registerSet();
    if (request && !frame.decodeOnCall && !stops())
        if (long decoded = decodeRequest(frame, call, *request)) result = decoded;
    if (!frame.rightsBeforeDecode && !stops() && callerRefused()) return call.refused(refusal);
    if (frame.rightsCheck && !frame.rightsBeforeDecode && !stops() && !frame.rightsCheck(call)) result = call.refused();
    if (result == 0) result = worker(context, call);
    return result;
}

// A descriptor's line at `level`, its %s the text.
void logDescriptorLine(const XmlFrame& frame, int level, const char* format, const std::string& text) {
    std::string line = format;
    if (size_t at = line.find("%s"); at != std::string::npos) line.replace(at, 2, text);
    EvDebug::DebugLvl(frame.tag, level, "%s", line.c_str());
}

// The descriptor's line of a failure, its %s the failure's text.
void logFailureLine(const XmlFrame& frame, const std::string& text) {
    logDescriptorLine(frame, frame.failureLogLevel, frame.failureLogLine, text);
}

// The descriptor's browser-session check: true when the request may go on.
bool sessionOpen(const XmlFrame& frame, const MessageInfo* info) {
    if (frame.session == XmlSession::None) return true;
    if (frame.session == XmlSession::Checked && info->messageType == MessageInfo::kNoBrowserSessionType) return true;
    return browserSessionOpen(info->browserSessionId, frame.tag, frame.sessionClosedLine);
}

// A failure of the database layer (the transaction's start or its commit):
// the console road logs the text, and answers the descriptor's message after
// its `line` when it names one; the writers of the other roads log it.
long databaseFailure(const XmlFrame& frame, long code, const char* line, EvEvent& event, std::string& text) {
    if (!frame.console()) return code;
    EvDebug::Error(frame.tag, "%s", text.c_str());
    if (frame.transactionFailureMessage != 0) {
        EvDebug::Error(frame.tag, "%s", line);
        char localized[1024] = {};
        event.evPrintf(frame.transactionFailureMessage, localized, sizeof localized, 0);
        text = localized;
    }
    return 1;
}

}  // namespace

long XmlCall::decode() { return request ? decodeRequest(frame, *this, *request) : 0; }

long XmlCall::startLayer() { return FkMessageBase::Initialize() != 0 ? kXmlInitializeFailed : 0; }

long runXmlFrameCore(const XmlFrame& frame, MessageInfo* info, std::string& xml, FkMessageBase* request,
                     long (*worker)(void* context, XmlCall& call), void* context) {
    EvDebugFlushGuard flushLog;
    FrameTrace::note(frame);
    const bool sessionClosed = !sessionOpen(frame, info);
    if (sessionClosed && !frame.closedSessionAnswered) return kXmlSessionClosed;
    // A handler without an envelope gets one of its own, which names the
    // host's caller when there is one.
    std::unique_ptr<MessageInfo> ownEnvelope;
    if (frame.envelope == XmlEnvelope::FromHeader) {
        ownEnvelope = std::make_unique<MessageInfo>();
        if (const MessageInfo* host = HostEnvelope::current()) {
            ownEnvelope->userId = host->userId;
            std::memcpy(ownEnvelope->userName, host->userName, sizeof ownEnvelope->userName);
        }
        info = ownEnvelope.get();
    }
    EvEvent event;
    if (frame.locale == XmlLocale::Request) event.setLocaleId(static_cast<long long>(info->requestValue()));
    std::string text;
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    FrameTransaction tran(frame.tag);
    const bool owned = frame.transaction == XmlTransaction::Owned;
    long result = sessionClosed ? kXmlSessionClosed : 0;
    if (result == 0 && owned)
        if (long opened = tran.startOwned(&text))
            result = databaseFailure(frame, opened, "Failed to start transaction.", event, text);
    DBtran* ownedTran = owned && result == 0 ? static_cast<DBtran*>(tran) : nullptr;
    XmlCall call{frame, event, security, info, info->userId, xml, text, ownedTran, request, &tran};
    if (result == 0) result = decodeAndWork(frame, call, request, worker, context);

    if (result != 0 || call.failureAnswered) {
        if (owned) tran.rollback();
    } else if (owned) {
        if (long committed = tran.commitOwned(&text)) {
            if (frame.commitFailureLogLine)
                logDescriptorLine(frame, frame.commitFailureLogLevel, frame.commitFailureLogLine, text);
            result = databaseFailure(frame, committed, "Failed to commit transaction.", event, text);
        }
    }

    static const std::string kNoText;
    const bool failed = call.failureAnswered || result != 0;
    const long failureCode = call.failureAnswered ? call.failureCode : result;
    if (failed && frame.failureLogLine) logFailureLine(frame, text);
    int unencoded = 0;
    if (call.failureAnswered) {
        unencoded =
            frame.answeredFailure()(frame, {call.failureCode, text, call.detailCode, call.detailText, true}, xml);
        result = 0;
    } else if (result != 0) {
        // The console road answers code 1 and returns it, but the encoder's
        // code for a response that could not be encoded.
        const long answeredCode = frame.console() ? 1 : result;
        if (!call.responseUnencoded) result = answeredCode;
        unencoded = frame.failure(frame, {answeredCode, text, 0, kNoText}, xml);
    } else if (call.genericAnswer) {
        unencoded = frame.failure(frame, {call.genericCode, text, 0, kNoText}, xml);
    }
    // An answer that could not be encoded leaves `xml` empty.
    if (unencoded != 0) xml.clear();
    if (frame.result == XmlResult::OneOnSuccess) return !failed && !xml.empty() ? 1 : 0;
    if (frame.result == XmlResult::ZeroWhenAnswered) return unencoded != 0 ? failureCode : 0;
    return result;
}
