#pragma once
// The frame of every XML handler. A handler is a constant descriptor and a
// worker:
//
//   constexpr auto kSetArray = XmlFrame::generic("onMsgSetArray").sets(EVGui::RegisterSubsystem).owned()
//                                  .rights(mayManageArrays);
//   long TopologyArraysHandlers::onMsgSetArray(MessageInfo* info, std::string& xml) {
//       EVGui::SetArrayReq request;
//       return runXmlFrame(kSetArray, info, xml, &request, [&](XmlCall& call) {
//           if (...) return call.answerFailure(code, text);   // rolls back, answers, returns 0
//           return call.respondGeneric();
//       });
//   }
//
// The road, written once: the log context (in the request's locale unless the
// descriptor says otherwise); the transaction when the handler owns one; the
// message layer (kXmlInitializeFailed) and the sets; the decode (kXmlUnserializeFailed); the rights
// check of the descriptor, which runs whatever the decode did (-1 with the
// security manager's text); the worker; commit, or roll back on failure, a
// failed commit being the handler's error. Every failure, a transaction that
// cannot be opened included, is answered once by the descriptor's failure
// writer. The worker answers with respond(response) (kXmlSerializeFailed when it cannot
// be encoded), respondGeneric(), answerFailure(...), or leaves `xml` as it
// wrote it. A descriptor may change single steps: no start of the message
// layer (startsNoLayer), the decode when the worker asks (decodesOnCall), what
// a layer that cannot start or a request that does not decode answers
// (onInitializeFailure, onDecodeFailure, onLayerFailure for both: an
// XmlStepAnswer), a request that does not decode read as it was made
// (readsUndecoded), a closed session answered (answersClosedSession), failures
// left unanswered (unanswered) and 0 once answered (zeroWhenAnswered).
//
// The worker's call is declared in framework/XmlCall.h.

#include "platform/msg/FkMessageBase.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

class DBtran;
class EvEvent;
class FrameTransaction;
class EvSecurityCheck;
class FkXmlListWriter;
struct MessageInfo;

// A failure as the frame hands it to the descriptor's writer.
struct XmlFailure {
    long code;
    const std::string& text;
    long detailCode;
    const std::string& detailText;
    // The worker answered it (answerFailure), not the frame's road.
    bool answered = false;
};

struct XmlFrame;

// Writes the answer of a failure (or of a generic answer on success, code 0)
// into `xml`, replacing what was there: 0, or the encoder's code of an answer
// that could not be encoded (the frame then leaves `xml` empty).
using XmlFailureWriter = int (*)(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);

// The answer of EvAppMgr::returnGenericResp: a KZGui::GenericResp with the code and the
// text on one line (no text with code 0); the text is logged under the tag,
// as an error when the code is not 0. The handler returns the result.
int genericFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);
// The same, but a success's generic answer carries its text too
// (respondGeneric(text): "Success").
int genericWithTextFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);
// The directory requests' generic response: the code and the text on one
// line, the detail code (3#6) and the detail text (4#7). The builder logs
// nothing; the frame's writer logs "Error [code] [text]" at level 1.
int directoryFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);
// The directory requests' dispatcher: a failure a handler answered itself
// (answerFailure) as directoryFailure answers it; any other, the handler's
// code or the frame's own, the dispatcher's generic failure: kXmlDispatchFailed with
// the text of Msg::RequestNotCompleted and no detail.
int directoryDispatchFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);
// The console requests: the frame's own failures answer code 1 and a
// localized text (or none); the message layer and the decode fail with the
// texts of Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR and Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR, an answer that cannot be
// encoded leaves `xml` empty, and the frame returns 1 on failure, else 0.
int consoleFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);
// The same road answered by an EVGui::GenericResp, which carries the code
// (0 on success) in every answer.
int evGuiConsoleFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);

// The console requests that answer in a response class of their own, their
// failures too: the descriptor's `ownAnswer` writes that response with the
// code and the text. The road is the console requests' (consoleFailure).
int ownAnswerFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);

// For the failure writers of responses that carry their set's generic
// response in a field of their own, as the Api set's do: sets `field` of
// `response` to an Api::GenericResp with `code` and, when not empty, `text`.
void setNestedGenericResponse(FkMessageBase& response, const FkField& field, long code, const std::string& text);
// The same with an App::GenericResp, as the App set's responses carry it.
void setNestedAppGenericResponse(FkMessageBase& response, const FkField& field, long code, const std::string& text);
// The same with an EVGui::GenericResp, as some EVGui responses carry it.
void setNestedEVGuiGenericResponse(FkMessageBase& response, const FkField& field, long code, const std::string& text);
// The same with a Jov::GenericResp, as the Jov set's responses carry it.
void setNestedJovGenericResponse(FkMessageBase& response, const FkField& field, long code, const std::string& text);
// An App::GenericResp with `code` and, when not empty, `text` as a request's
// own answer (ownAnswer); the encoder's code.
int encodeAppGenericAnswer(long code, const std::string& text, std::string& xml);
// The same with a KZGui::GenericResp, the console's generic response.
int encodeKZGuiGenericAnswer(long code, const std::string& text, std::string& xml);
// An EVGui::GenericResp holding a failure's code and text (an empty text
// too), and no field on success (code 0).
int encodeEVGuiFailureAnswer(long code, const std::string& text, std::string& xml);

// An App::GenericResp with the code and the text, an empty text too, encoded
// with its declaration: the client-group requests and any family that
// answers so. The frame returns the code.
int appGenericFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);

// Requests that take no envelope and answer App::GenericResp: the code and
// the text, the code's localized text when the failure has none; a request
// that does not decode answers Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR, after the line "Unserialize
// Failed.Input XML[...]". The frame returns the code.
int headerCallerFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);

// Requests of the common road that answer a response of their own holding
// the code (field 1) and the text (field 2, set only when not empty): the
// descriptor's `ownAnswer` writes it, failures and the generic answer alike;
// an answer that cannot be encoded logs the descriptor's line and leaves
// `xml` empty. The frame returns the code.
int ownCodeFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);

// The `ownAnswer` of ownCodeFailure for a response class whose field 1 is
// the code and field 2 the text.
int encodeCodeAnswerInto(FkMessageBase&& response, long code, const std::string& text, std::string& xml);
template <class Response>
int encodeCodeAnswer(long code, const std::string& text, std::string& xml) {
    return encodeCodeAnswerInto(Response(), code, text, xml);
}

// An empty answer: the handler's result tells the outcome.
int emptyAnswerFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);

// No answer at all: `xml` keeps what the road left there, a request that
// does not decode the request itself (a handler that returns no status).
int unansweredFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml);

// A response of `Response` with no field set, failures and the generic
// answer alike; the encoder's code.
int encodeEmptyResponse(FkMessageBase&& response, std::string& xml);
template <class Response>
int emptyResponseFailure(const XmlFrame&, const XmlFailure&, std::string& xml) {
    return encodeEmptyResponse(Response(), xml);
}

// Sets a response's field to its set's generic response (setNested...GenericResponse).
using GenericNesting = void (*)(FkMessageBase& response, const FkField& field, long code, const std::string& text);

// When a response carries its nested generic response.
enum class NestedWhen {
    Always,     // every answer, code 0 too
    OnFailure,  // only with a code that is not 0
};

// The `ownAnswer` of a response that carries its set's generic response in
// `field`, set by `nest` with the code and, when not empty, the text; the
// encoder's code.
int encodeNestedGenericAnswerInto(FkMessageBase&& response, GenericNesting nest, const FkField& field, NestedWhen when,
                                  long code, const std::string& text, std::string& xml);
template <class Response, const FkField& field, GenericNesting nest = setNestedAppGenericResponse,
          NestedWhen when = NestedWhen::Always>
int encodeNestedGenericAnswer(long code, const std::string& text, std::string& xml) {
    return encodeNestedGenericAnswerInto(Response(), nest, field, when, code, text, xml);
}

// The failure writer of a response that carries its Api::GenericResp in
// `field`: failures and the generic answer alike, with the code and, when
// not empty, the text.
template <class Response, const FkField& field>
int nestedGenericFailure(const XmlFrame&, const XmlFailure& failure, std::string& xml) {
    return encodeNestedGenericAnswer<Response, field, setNestedGenericResponse>(failure.code, failure.text, xml);
}

// The `ownAnswer` of a response of `Response` with no field set, whatever
// the code and the text; the encoder's code.
template <class Response>
int encodeEmptyAnswer(long, const std::string&, std::string& xml) {
    return Response().serialize(xml, false);
}

// When an EVGui::ErrorInfo answer carries the text.
enum class ErrorInfoText {
    Always,     // the text, even empty
    OnFailure,  // only with a code that is not 0 and a text that is not empty
};

// The `ownAnswer` of a response whose field `field` is an EVGui::ErrorInfo
// holding the code and the text; the encoder's code.
int encodeErrorInfoAnswerInto(FkMessageBase&& response, const FkField& field, ErrorInfoText textWhen, long code,
                              const std::string& text, std::string& xml);
template <class Response, const FkField& field, ErrorInfoText textWhen = ErrorInfoText::Always>
int encodeErrorInfoAnswer(long code, const std::string& text, std::string& xml) {
    return encodeErrorInfoAnswerInto(Response(), field, textWhen, code, text, xml);
}

enum class XmlTransaction { Owned, None };

enum class XmlLocale { Request, Default };

// The browser-session check of the frame, before anything else: a closed
// session logs "Browser session id [N] has been closed." (or the
// descriptor's closedSessionLine), is not answered (unless the descriptor
// answersClosedSession) and the frame returns kXmlSessionClosed.
enum class XmlSession {
    None,
    Checked,    // skipped for requests of message type 16 (no browser session)
    EveryType,  // whatever the message type
};
constexpr long kXmlSessionClosed = -1;

enum class XmlEnvelope {
    Given,  // the host's envelope names the caller and the locale
    // The handler takes no envelope: the request header (0,0) names the
    // locale, and the user when the host gave no envelope of its own
    // (HostEnvelope, framework/HandlerTable.h); its user id is then 0 when
    // the header names none.
    FromHeader,
};

// What the handler returns.
enum class XmlResult {
    Code,  // 0 after an answer, else the failure's code (consoleFailure: 1)
    // 1 when the answer holds no failure and was encoded, else 0 (the
    // discovery requests, whose answers carry their outcome).
    OneOnSuccess,
    // 0 when an answer was written, a failure's too; the failure's code
    // when its answer could not be encoded (a worker's response that could
    // not be encoded on a console road: the encoder's code).
    ZeroWhenAnswered,
};

struct XmlCall;

// What a failure of a step of the message layer, its start or the decode,
// answers (XmlFrame::onInitializeFailure, onDecodeFailure, onLayerFailure).
// The code: kXmlRoadCode the road's own (the common road's
// kXmlInitializeFailed or kXmlUnserializeFailed, the console's 1),
// kXmlStepCode the step's own (the message layer's or the decoder's),
// kXmlStepMessageCode the id of the step's message
// (Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR),
// kXmlFailureCode or any other the code itself; the console road answers 1
// for a failure it answers. The text: kXmlRoadText the road's own (the common
// road's kInitializeFailedText or kUnserializeFailedText, the console's the
// step's message), kXmlStepText the localized text of the step's message,
// a message id its localized text, a text itself, kXmlNoText none. The step's
// line is logged first, but for the common road's own text.
//
// answered(): the failure stops the request and is answered as a failure
// the worker answered (answerFailure), by the descriptor's `answer` when it
// names one and with its code as it is; the frame then returns 0. Else the
// console road stops at the failure and the common road goes on: it decodes
// after a layer that cannot start and checks the rights after either, a
// later failure's code overwriting.
constexpr long kXmlRoadCode = 0;
constexpr long kXmlFailureCode = 1;
constexpr long kXmlStepCode = LONG_MIN;
constexpr long kXmlStepMessageCode = LONG_MIN + 1;
struct XmlRoadText {};
constexpr XmlRoadText kXmlRoadText{};
struct XmlStepText {};
constexpr XmlStepText kXmlStepText{};
struct XmlNoText {};
constexpr XmlNoText kXmlNoText{};

struct XmlStepAnswer {
    enum class Text { Road, Step, Message, Given };

    constexpr XmlStepAnswer() = default;
    constexpr XmlStepAnswer(long answerCode, XmlRoadText) : code(answerCode) {}
    constexpr XmlStepAnswer(long answerCode, XmlStepText) : code(answerCode), text(Text::Step) {}
    constexpr XmlStepAnswer(long answerCode, unsigned long messageId)
        : code(answerCode), text(Text::Message), message(messageId) {}
    constexpr XmlStepAnswer(long answerCode, const char* answerText)
        : code(answerCode), text(Text::Given), givenText(answerText) {}
    constexpr XmlStepAnswer(long answerCode, XmlNoText) : XmlStepAnswer(answerCode, "") {}

    constexpr XmlStepAnswer answered() const {
        XmlStepAnswer answer = *this;
        answer.asAnswered = true;
        return answer;
    }

    long code = kXmlRoadCode;
    Text text = Text::Road;
    unsigned long message = 0;
    const char* givenText = "";
    bool asAnswered = false;
};

// The step's own code with the road's text (the common road logs no line).
constexpr XmlStepAnswer kXmlStepCodes{kXmlStepCode, kXmlRoadText};
// The step's own code with its message's text, answered as the worker's failure.
constexpr XmlStepAnswer kXmlAnsweredStepCodes = XmlStepAnswer{kXmlStepCode, kXmlStepText}.answered();
// The step's message id as the code with its text, answered as the worker's failure.
constexpr XmlStepAnswer kXmlAnsweredMessageIds = XmlStepAnswer{kXmlStepMessageCode, kXmlStepText}.answered();

// The console road's log lines, each with one %d for the code: a message
// layer that cannot start, a request that does not decode (its %s, when it
// has one, the request text, its %zu the text's size) and an answer that
// cannot be encoded. A descriptor names a whole set (kErrorLines), a set with
// a line of its own (kDefaultLines.withDecode("...")) or the three lines
// ({init, decode, encode}), logged as errors unless the set names another
// level (.at(level)); an empty line logs nothing.
struct XmlLines {
    const char* initialize = nullptr;
    const char* decode = nullptr;
    const char* encode = nullptr;
    int level = 1;

    constexpr XmlLines withInitialize(const char* line) const { return {line, decode, encode, level}; }
    constexpr XmlLines withDecode(const char* line) const { return {initialize, line, encode, level}; }
    constexpr XmlLines withEncode(const char* line) const { return {initialize, decode, line, level}; }
    // The same lines at `level` (EvDebug::kUnlevelled: plain debug lines).
    constexpr XmlLines at(int lineLevel) const { return {initialize, decode, encode, lineLevel}; }
};

// The frame's own lines, "ErrorCode [%d] returned from ...".
constexpr XmlLines kDefaultLines{"ErrorCode [%d] returned from FkMessageBase::Initialize.",
                                 "ErrorCode [%d] returned from unserialize.",
                                 "ErrorCode [%d] returned from respErr::serialize."};
// The same lines as "Error [%d] returned from ...".
constexpr XmlLines kErrorLines{"Error [%d] returned from FkMessageBase::Initialize.",
                               "Error [%d] returned from unserialize.", "Error [%d] returned from respErr::serialize."};
// The same lines as "Errorcode [%d] returned from ...".
constexpr XmlLines kErrorcodeLines{"Errorcode [%d] returned from FkMessageBase::Initialize.",
                                   "Errorcode [%d] returned from unserialize.",
                                   "Errorcode [%d] returned from respErr::serialize."};

// A descriptor, written by name from its failure writer:
//
//   constexpr auto kX = XmlFrame::console("EvAppMgr::X").sets(EVGui::RegisterSubsystem).owned().rights(mayX);
//
// Everything not named keeps its default: no sets, no transaction, no rights
// check, the request's locale, the host's envelope, the result `Code` and
// kDefaultLines.
struct XmlFrame {
private:
    // Defined first: the named starts and the modifiers below use them in
    // constant expressions.
    constexpr XmlFrame(const char* frameTag, XmlFailureWriter writer) : tag(frameTag), failure(writer) {}

    template <class Field, class Value>
    constexpr XmlFrame with(Field XmlFrame::*field, Value value) const {
        XmlFrame frame = *this;
        frame.*field = value;
        return frame;
    }

public:
    // The common road, answered as EvAppMgr::returnGenericResp answers.
    static constexpr XmlFrame generic(const char* tag) { return {tag, genericFailure}; }
    // The directory requests' generic response, with the detail code and text.
    static constexpr XmlFrame directory(const char* tag) { return {tag, directoryFailure}; }
    // The console requests, answered by a KZGui::GenericResp.
    static constexpr XmlFrame console(const char* tag) { return {tag, consoleFailure}; }
    // The console requests answered by an EVGui::GenericResp.
    static constexpr XmlFrame evGuiConsole(const char* tag) { return {tag, evGuiConsoleFailure}; }
    // Requests without an envelope that answer App::GenericResp.
    static constexpr XmlFrame headerCaller(const char* tag) { return {tag, headerCallerFailure}; }
    // The console requests that answer in a response of their own, written by `answer`.
    static constexpr XmlFrame ownResponse(const char* tag, int (*answer)(long, const std::string&, std::string&)) {
        return XmlFrame{tag, ownAnswerFailure}.answer(answer);
    }
    // The common road answered in a response holding the code and the text, written by `answer`.
    static constexpr XmlFrame ownCode(const char* tag, int (*answer)(long, const std::string&, std::string&)) {
        return XmlFrame{tag, ownCodeFailure}.answer(answer);
    }
    // The App::GenericResp of the code and the text.
    static constexpr XmlFrame appGeneric(const char* tag) { return {tag, appGenericFailure}; }
    // Failures left unanswered (unansweredFailure): the handler returns no status.
    static constexpr XmlFrame unanswered(const char* tag) { return {tag, unansweredFailure}; }
    // Failures answered by a writer of the request's own.
    static constexpr XmlFrame answeredBy(const char* tag, XmlFailureWriter writer) { return {tag, writer}; }

    // Up to four message sets to register.
    template <class... Sets>
    constexpr XmlFrame sets(Sets... registerSet) const {
        static_assert(sizeof...(registerSet) <= 4, "a frame registers at most four sets");
        XmlFrame frame = *this;
        void (*given[])() = {registerSet...};
        for (size_t k = 0; k < sizeof...(registerSet); ++k) frame.registerSets[k] = given[k];
        return frame;
    }
    // The handler owns a transaction.
    constexpr XmlFrame owned() const { return with(&XmlFrame::transaction, XmlTransaction::Owned); }
    // The caller's rights, checked once the request is decoded.
    constexpr XmlFrame rights(bool (*check)(XmlCall& call)) const { return with(&XmlFrame::rightsCheck, check); }
    // The rights check runs first, before the message layer starts: a refused
    // request is not decoded (the check reads no request).
    constexpr XmlFrame rightsFirst() const { return with(&XmlFrame::rightsBeforeDecode, true); }
    // A caller whose account is disabled is refused where the rights are
    // checked, with the rights model's text: for a request that changes the
    // caller's own objects, or stores what it reads, which no right covers.
    constexpr XmlFrame refusesDisabledCaller() const { return with(&XmlFrame::enabledCallerOnly, true); }
    // The browser session checked first.
    constexpr XmlFrame checksSession(XmlSession kind = XmlSession::Checked) const {
        return with(&XmlFrame::session, kind);
    }
    // A closed session logs the request's own `line` (one %ld for its number).
    constexpr XmlFrame closedSessionLine(const char* line) const { return with(&XmlFrame::sessionClosedLine, line); }
    // A closed session is a failure of the road, after its line: answered
    // with no text and kXmlSessionClosed (the console road: 1), the frame
    // returning what the road returns for a failure.
    constexpr XmlFrame answersClosedSession() const { return with(&XmlFrame::closedSessionAnswered, true); }
    // A message layer that cannot start answers `answer` (XmlStepAnswer).
    constexpr XmlFrame onInitializeFailure(XmlStepAnswer answer) const {
        return with(&XmlFrame::initializeAnswer, answer);
    }
    // A request that does not decode answers `answer`, after the decode line.
    constexpr XmlFrame onDecodeFailure(XmlStepAnswer answer) const { return with(&XmlFrame::decodeAnswer, answer); }
    // Both steps answer `answer`.
    constexpr XmlFrame onLayerFailure(XmlStepAnswer answer) const {
        return onInitializeFailure(answer).onDecodeFailure(answer);
    }
    // The message layer is not started (its failure cannot stop the request):
    // for a request that reads no text, or whose decode needs only its sets.
    constexpr XmlFrame startsNoLayer() const { return with(&XmlFrame::layerStarted, false); }
    // The request is decoded when the worker asks (XmlCall::decode), after
    // steps of its own, not before the worker runs.
    constexpr XmlFrame decodesOnCall() const { return with(&XmlFrame::decodeOnCall, true); }
    // A request that does not decode is no failure: nothing is logged and the
    // worker reads the request as it was made (a decode changes nothing or
    // all of it).
    constexpr XmlFrame readsUndecoded() const { return with(&XmlFrame::undecodedRead, true); }
    // The log context in the default locale, not the request's.
    constexpr XmlFrame defaultLocale() const { return with(&XmlFrame::locale, XmlLocale::Default); }
    // No envelope: the request header names the caller.
    constexpr XmlFrame fromHeader() const { return with(&XmlFrame::envelope, XmlEnvelope::FromHeader); }
    // The request's own response: the answer of every failure and of the
    // generic answer on the ownResponse and ownCode roads; on any other start
    // the answer of the failures the worker answered (answerFailure), the
    // frame's own keeping the start's writer.
    constexpr XmlFrame answer(int (*write)(long, const std::string&, std::string&)) const {
        return with(&XmlFrame::ownAnswer, write);
    }
    // The handler returns 1 when the answer holds no failure and was encoded.
    constexpr XmlFrame oneOnSuccess() const { return with(&XmlFrame::result, XmlResult::OneOnSuccess); }
    // The handler returns 0 once an answer was written, a failure's too.
    constexpr XmlFrame zeroWhenAnswered() const { return with(&XmlFrame::result, XmlResult::ZeroWhenAnswered); }
    // The console road's log lines; a line the set leaves null keeps the descriptor's.
    constexpr XmlFrame lines(const XmlLines& set) const {
        XmlFrame frame = *this;
        if (set.initialize) frame.logLines.initialize = set.initialize;
        if (set.decode) frame.logLines.decode = set.decode;
        if (set.encode) frame.logLines.encode = set.encode;
        frame.logLines.level = set.level;
        return frame;
    }
    // Every failure, the frame's and the worker's, logs `line` at `level` (1
    // as an error, EvDebug::kUnlevelled as a plain debug line) before it is
    // answered; a %s of the line takes the failure's text.
    constexpr XmlFrame failureLine(int level, const char* line) const {
        return with(&XmlFrame::failureLogLevel, level).with(&XmlFrame::failureLogLine, line);
    }
    // An owned transaction whose commit fails logs `line` at `level` after
    // the frame's own line, before the failure is answered; a %s of the line
    // takes the database's text.
    constexpr XmlFrame commitFailureLine(int level, const char* line) const {
        return with(&XmlFrame::commitFailureLogLevel, level).with(&XmlFrame::commitFailureLogLine, line);
    }
    // The console road: a transaction that cannot start or commit fails with
    // the localized text of `messageId` after the line "Failed to start
    // transaction." or "Failed to commit transaction.", not the database's text.
    constexpr XmlFrame transactionFailure(unsigned long messageId) const {
        return with(&XmlFrame::transactionFailureMessage, messageId);
    }

    const char* tag;
    void (*registerSets[4])() = {};
    XmlFailureWriter failure;
    XmlTransaction transaction = XmlTransaction::None;
    // True when the caller may make the request; null for requests without one.
    bool (*rightsCheck)(XmlCall& call) = nullptr;
    bool rightsBeforeDecode = false;
    bool enabledCallerOnly = false;
    XmlLocale locale = XmlLocale::Request;
    XmlEnvelope envelope = XmlEnvelope::Given;
    // ownAnswerFailure: encodes the request's own response holding `code`
    // and `text` into `xml`; the encoder's code, 0 on success.
    int (*ownAnswer)(long code, const std::string& text, std::string& xml) = nullptr;
    XmlResult result = XmlResult::Code;
    XmlLines logLines = kDefaultLines;
    XmlStepAnswer initializeAnswer{};
    XmlStepAnswer decodeAnswer{};
    // A transaction that cannot start or commit fails with this message's
    // text (0: the database's).
    unsigned long transactionFailureMessage = 0;
    // The line of every failure (null: none) and its level.
    const char* failureLogLine = nullptr;
    int failureLogLevel = 1;
    // The line of a failed commit (null: none) and its level.
    const char* commitFailureLogLine = nullptr;
    int commitFailureLogLevel = 1;
    XmlSession session = XmlSession::None;
    const char* sessionClosedLine = "Browser session id [%lu] has been closed.";
    bool closedSessionAnswered = false;
    bool layerStarted = true;
    bool decodeOnCall = false;
    bool undecodedRead = false;

    bool console() const {
        return failure == consoleFailure || failure == evGuiConsoleFailure || failure == ownAnswerFailure;
    }
    // The writer of a failure the worker answered.
    XmlFailureWriter answeredFailure() const {
        return ownAnswer && failure != ownCodeFailure ? ownAnswerFailure : failure;
    }
};

// Non-template core of runXmlFrame.
long runXmlFrameCore(const XmlFrame& frame, MessageInfo* info, std::string& xml, FkMessageBase* request,
                     long (*worker)(void* context, XmlCall& call), void* context);

// Returns 0 after an answer, also one of answerFailure; else the failure's
// code (consoleFailure: 1), kXmlSessionClosed for a closed session. A
// request of null is not decoded.
template <class Worker>
long runXmlFrame(const XmlFrame& frame, MessageInfo* info, std::string& xml, FkMessageBase* request, Worker&& worker) {
    using W = std::remove_reference_t<Worker>;
    return runXmlFrameCore(
        frame, info, xml, request,
        [](void* context, XmlCall& call) -> long { return (*static_cast<W*>(context))(call); },
        const_cast<void*>(static_cast<const void*>(&worker)));
}
