#pragma once
// What an XML handler's worker gets from its frame (framework/XmlFrame.h):
// the call it answers through. A file that runs a frame includes both; one
// that only works on a call, a rights check or a helper of workers, this one.

#include <string>

class DBtran;
class EvEvent;
class EvSecurityCheck;
class FkMessageBase;
class FkXmlListWriter;
class FrameTransaction;
struct MessageInfo;
struct XmlFrame;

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
    // The owned transaction, else null.
    DBtran* tran;
    // The request as decoded (null for a request without one); a rights
    // check of the descriptor may read it.
    FkMessageBase* request;
    FrameTransaction* heldTransaction;

    // The request's transaction, the owned one too
    // (framework/FrameTransaction.h); one left open when the worker returns
    // is rolled back.
    FrameTransaction& transaction() const { return *heldTransaction; }

    template <class Request>
    Request& requestAs() const {
        return static_cast<Request&>(*request);
    }

    // The response, encoded into `xml`; 0, or a failure when it cannot be
    // encoded: kXmlSerializeFailed with kSerializeFailedText; on a console
    // road, after the frame's encode line, answered as code 1 with the text
    // of Msg::GUIMSG_XML_SERIAL_FAILED_ERR, the frame returning the encoder's
    // code.
    long respond(const FkMessageBase& response);
    // The response, encoded into `xml` as respond() encodes it; one that
    // cannot be encoded leaves `xml` empty after `failureLine` (its %d the
    // encoder's code). Answers 0 either way.
    long respondOrLeaveEmpty(const FkMessageBase& response, const char* failureLine);
    // The same with the items `list` wrote as the response's list (a list too
    // long to hold as messages).
    long respond(FkXmlListWriter& list, const FkMessageBase& response);
    // The generic response as the answer even on success: code 0 and no text.
    long respondGeneric();
    // The same carrying `successText`, for the writers that answer a
    // success's text (genericWithTextFailure).
    long respondGeneric(const std::string& successText);
    // The generic response of `code` and `outcomeText` as the answer, the
    // transaction committed: an outcome the request's procedure reported.
    long respondGeneric(long code, const std::string& outcomeText);
    // The failure {code, text} answered by the descriptor's writer: the
    // transaction rolls back, the answer is written once and the frame
    // returns 0. Returns 0, for `return call.answerFailure(...);`.
    long answerFailure(long code, const std::string& failureText);
    // The same with the directory requests' detail code and text.
    long answerFailure(long code, const std::string& failureText, long detailCode, const std::string& detailText);
    // A failure with the text of `messageId` in the event's locale; answers
    // the style's failure code (consoleFailure: 1).
    long fail(unsigned long messageId);
    long fail(const std::string& failureText);
    // A refused rights check: the security manager's text, logged.
    long refused();
    // The same with the refusal's own text.
    long refused(const std::string& refusal);
    // The decode of a descriptor that decodesOnCall: 0, or the failure's code
    // with its text, after the decode line; the worker answers it.
    long decode();
    // The message layer's start, for a worker of a descriptor that
    // startsNoLayer whose request starts it part-way: 0, or
    // kXmlInitializeFailed; the worker answers it.
    long startLayer();

    bool genericAnswer = false;
    long genericCode = 0;
    bool failureAnswered = false;
    long failureCode = 0;
    long detailCode = 0;
    std::string detailText{};
    bool responseUnencoded = false;
};
