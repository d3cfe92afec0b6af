#pragma once
// The frame of every XML handler. A handler is a constant descriptor and a
// worker:
//
//   constexpr XmlFrame kGetArray{"onMsgGetArray", {EVGui::RegisterSubsystem}, genericResponse<EVGui::GenericResp>,
//                                XmlFailureStyle::CodeAndText, XmlTransaction::Owned, mayViewArrays};
//   long EvAppMgr::onMsgGetArray(MessageInfo* info, std::string& xml) {
//       EVGui::GetArrayReq request;
//       return runXmlFrame(kGetArray, info, xml, &request, [&](XmlCall& call) {
//           EVGui::GetArrayResp response;
//           ...                                   // a failure: call.text = ...; return code;
//           return call.respond(response);
//       });
//   }
//
// The road, written once: the log context (in the request's locale unless the
// descriptor says otherwise); the transaction when the handler owns one; the
// message layer (0xB0001) and the sets; the decode (0xB0002); the rights
// check of the descriptor, which runs whatever the decode did (-1 with the
// security manager's text); the worker; commit, or roll back on failure, a
// failed commit being the handler's error; on failure the log lines and the
// generic response of the descriptor's set and style. The worker answers with
// respond(response) (0xB0008 when it cannot be encoded), or leaves `xml` as
// it wrote it.

#include "platform/msg/FkMessageBase.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

class DBtran;
class EvEvent;
class EvSecurityCheck;
struct MessageInfo;

enum class XmlFailureStyle {
    // The common road: the failure carries the result and its text, and the
    // handler returns the result.
    CodeAndText,
    // The console requests: the failure carries code 1 and a localized text
    // (or none); the message layer and the decode fail with the texts of
    // 0x23000451 and 0x23000452, a response that cannot be encoded leaves `xml`
    // empty, and the answer on success is logged at level 7.
    ConsoleText,
};

enum class XmlTransaction { Owned, None };

enum class XmlLocale { Request, Default };

struct XmlCall;

// The generic response of a set (field 1 the code, field 2 the text).
using XmlGenericResponse = FkMessageBase (*)();
template <class Response>
FkMessageBase genericResponse() {
    return Response();
}

struct XmlFrame {
    const char* tag;
    void (*registerSets[4])();
    XmlGenericResponse failure;
    XmlFailureStyle style;
    XmlTransaction transaction;
    // True when the caller may make the request; null for requests without one.
    bool (*rights)(XmlCall& call) = nullptr;
    XmlLocale locale = XmlLocale::Request;
    // ConsoleText: the error line of an answer that cannot be encoded, with
    // one %d for the encoder's code.
    const char* encodeFailureLine = "ErrorCode [%d] returned from respErr::serialize.";
};

// What a worker gets: the envelope, the caller, the request text (which the
// worker may replace with its answer), the error text of a failure and the
// request's transaction.
struct XmlCall {
    const XmlFrame& frame;
    EvEvent& event;
    EvSecurityCheck& security;
    MessageInfo* info;
    unsigned long userId;
    std::string& xml;
    std::string& text;
    DBtran* tran;

    // The response, encoded into `xml`; 0, or 0xB0008 when it cannot be
    // encoded (ConsoleText: 0 with `xml` empty).
    long respond(const FkMessageBase& response);
    // The generic response as the answer even on success: code 0 and no text.
    long respondGeneric();
    // A failure with the text of `messageId` in the event's locale; answers
    // the style's failure code.
    long fail(unsigned long messageId);
    long fail(const std::string& text);
    // A refused rights check: the security manager's text, logged.
    long refused();

    bool genericAnswer = false;
};

// Non-template core of runXmlFrame.
long runXmlFrameCore(const XmlFrame& frame, MessageInfo* info, std::string& xml, FkMessageBase* request,
                     long (*worker)(void* context, XmlCall& call), void* context);

// Returns 0 or the failure's code (CodeAndText: the result; ConsoleText: 1).
// A request of null is not decoded. A transaction that cannot be opened
// returns its code and leaves `xml` as it was.
template <class Worker>
long runXmlFrame(const XmlFrame& frame, MessageInfo* info, std::string& xml, FkMessageBase* request, Worker&& worker) {
    using W = std::remove_reference_t<Worker>;
    return runXmlFrameCore(
        frame, info, xml, request,
        [](void* context, XmlCall& call) -> long { return (*static_cast<W*>(context))(call); },
        const_cast<void*>(static_cast<const void*>(&worker)));
}
