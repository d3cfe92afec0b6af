#pragma once
// The frame of every legacy handler. A handler is a constant descriptor and a
// worker:
//
//   constexpr auto kGetAppTypes =
//       LegacyFrame<MsgGetAppTypes>::tagged("onMsgGetAppTypes").replies(ReplyCode::AgentList).defaults(defaultHalvorn);
//
//   long EntityBrowseHandlers::onMsgGetAppTypes(MessageInfo* info) {
//       return runLegacyFrame(*this, kGetAppTypes, info, [&](LegacyCall& call, const MsgGetAppTypes& r) {
//           return lookupAppTypes(info, r.halvornId, r.clientId, r.capOperationType1, r.capOperationType2);
//       });
//   }
//
// The road: the log context; a body shorter than the record is refused with
// one log line and a failure status; the record's defaults are written into
// the body; the browser-session check (a closed session gets no reply and one
// log line); the reply is begun with the descriptor's code, the worker adds
// its items, and the reply is ended whatever the worker returned, unless the
// worker failed the request.
//
// A descriptor's `.owned()` gives the handler a transaction of its own, as
// the XML frame's does: opened before the worker (one that cannot start
// fails the request with the database's text after the line "Failed to start
// transaction."), on the worker's call as `call.tran()`; committed after the
// worker unless the call failed or answered a failure status (0), which roll
// it back. The status of a request of kStatusReply waits for the commit: a
// commit that fails answers the database's text instead, after the line
// "Failed to commit transaction.". A worker whose audit or alert follows the
// commit commits with `call.commit()` and writes them after it. Without it,
// a worker whose transaction starts part-way runs it on
// `call.transaction()` (framework/FrameTransaction.h).
//
// A lookup appends to the reply its entry began, on the entry's call:
//
//   constexpr auto kLookupHalvorns =
//       LegacyLookup<MsgGetHalvorns>::tagged("lookupHalvorns").replies(ReplyCode::HalvornList).checksSession();
//
//   long EntityBrowseHandlers::lookupHalvorns(MessageInfo* info) {
//       return runLegacyLookup(*this, kLookupHalvorns, info, [&](LegacyCall& call, const MsgGetHalvorns& r) {
//           call.items().addRecord(...);
//           ...
//       });
//   }
//
// It gets the entry's event and record, a writer of its own on the entry's
// reply, and the session check, made once per request. Run alone (from the
// host), a lookup begins and ends a reply of its own with the descriptor's
// code.

#include "framework/FrameTrace.h"
#include "framework/LegacyItems.h"
#include "framework/MessageWalker.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class CYulSocket;
class DBtran;
class EvReturnData;
class FrameTransaction;

// The browser-session check of the legacy requests: false, after the error
// line "Browser session id [N] has been closed." under `tag`, when the
// request's session is closed.
bool browserSessionOpen(const MessageInfo* info, const char* tag);
// The same for a session known by its number.
bool browserSessionOpen(unsigned long browserSessionId, const char* tag);
// The same with the request's own line of a closed session, one %ld for its number.
bool browserSessionOpen(unsigned long browserSessionId, const char* tag, const char* closedLine);

// A status reply of `status` and `text`, outside any tagged reply: for the
// requests whose working state answers for itself (the subclient editor).
void sendLegacyStatus(long long requestValue, const CYulSocket* socket, unsigned long status, const std::string& text);
// A failure status to the caller, outside any tagged reply.
void sendLegacyFailure(const MessageInfo* info, const std::string& text);
// The same with the text of a message id in the request's locale.
void sendLegacyFailure(const MessageInfo* info, EvEvent& event, unsigned long messageId);
// The success status, for a request answered by no reply of its own.
void sendLegacySuccess(const MessageInfo* info);

// A request record: a struct of 32-bit words laid out as the record's bytes
// from the start of the body. Reads and writes never leave the body buffer.
template <class Record>
Record readRecord(const MessageInfo* info) {
    static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) <= MessageInfo::kBodySize);
    Record record;
    std::memcpy(&record, info->body, sizeof record);
    return record;
}

template <class Record>
void writeRecord(MessageInfo* info, const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) <= MessageInfo::kBodySize);
    std::memcpy(info->body, &record, sizeof record);
}

// The record of a request that has none of its own: nothing is checked.
struct NoRecord {};

enum class LegacySession {
    // A frame checks it before the reply, except for requests of message type
    // 16; a lookup checks it once per request and adds nothing when closed.
    Checked,
    NotChecked,  // no check at all
    Always,      // checked by the frame whatever the message type
};

// The reply code of a request answered by a plain status reply, with no
// stream: the frame begins and ends nothing, and the worker answers with
// call.answerStatus(...).
constexpr unsigned long kStatusReply = 0;

// When the reply of the descriptor's code is begun: by the frame before the
// worker runs, or by the worker (call.beginReply()) once it knows that it
// answers with one. The frame ends the reply either way; a reply never begun
// writes nothing.
enum class LegacyReplyStart { ByFrame, ByWorker };

enum class LegacyTransaction { None, Owned };

// A copy of a legacy descriptor with `field` set to `value`: its modifiers.
template <class Descriptor, class Field, class Value>
constexpr Descriptor withLegacyField(Descriptor descriptor, Field Descriptor::*field, Value value) {
    descriptor.*field = value;
    return descriptor;
}

// A descriptor, written by name from its log tag:
//
//   constexpr auto kX = LegacyFrame<MsgX>::tagged("onMsgX").replies(ReplyCode::XList).checksSession();
//
// Everything not named keeps its default: a status reply (kStatusReply), no
// session check, no defaults, the reply begun by the frame, no transaction.
template <class Record>
struct LegacyFrame {
    static constexpr LegacyFrame tagged(const char* tag) { return LegacyFrame(tag); }

    // The reply the frame begins, of `code`.
    constexpr LegacyFrame replies(unsigned long code) const {
        return withLegacyField(*this, &LegacyFrame::replyCode, code);
    }
    // The browser-session check (LegacySession).
    constexpr LegacyFrame checksSession(LegacySession kind = LegacySession::Checked) const {
        return withLegacyField(*this, &LegacyFrame::session, kind);
    }
    // Defaults written into the record (and the body) before the worker runs.
    constexpr LegacyFrame defaults(void (*write)(Record&)) const {
        return withLegacyField(*this, &LegacyFrame::recordDefaults, write);
    }
    // The worker begins the reply (call.beginReply()).
    constexpr LegacyFrame beginsReplyOnCall() const {
        return withLegacyField(*this, &LegacyFrame::start, LegacyReplyStart::ByWorker);
    }
    // The handler owns a transaction.
    constexpr LegacyFrame owned() const {
        return withLegacyField(*this, &LegacyFrame::transaction, LegacyTransaction::Owned);
    }

    const char* tag;
    unsigned long replyCode = kStatusReply;
    LegacySession session = LegacySession::NotChecked;
    void (*recordDefaults)(Record&) = nullptr;
    LegacyReplyStart start = LegacyReplyStart::ByFrame;
    LegacyTransaction transaction = LegacyTransaction::None;

private:
    constexpr explicit LegacyFrame(const char* frameTag) : tag(frameTag) {}
};

// A lookup's descriptor, written as a frame's: by default its reply run alone
// is kStatusReply, the session is not checked and the scratch buffer is
// LegacyItems::kScratchSize bytes.
template <class Record = NoRecord>
struct LegacyLookup {
    static constexpr LegacyLookup tagged(const char* tag) { return LegacyLookup(tag); }

    // The reply of the lookup run alone, of `code`.
    constexpr LegacyLookup replies(unsigned long code) const {
        return withLegacyField(*this, &LegacyLookup::replyCode, code);
    }
    // The browser session checked once per request.
    constexpr LegacyLookup checksSession() const {
        return withLegacyField(*this, &LegacyLookup::session, LegacySession::Checked);
    }
    // The scratch buffer of the lookup's records.
    constexpr LegacyLookup scratch(size_t size) const {
        return withLegacyField(*this, &LegacyLookup::scratchSize, size);
    }

    const char* tag;
    unsigned long replyCode = kStatusReply;
    LegacySession session = LegacySession::NotChecked;
    size_t scratchSize = LegacyItems::kScratchSize;

private:
    constexpr explicit LegacyLookup(const char* lookupTag) : tag(lookupTag) {}
};

// What a worker gets: the request, its caller, the item writer of the reply
// and the walker over the request's own tagged items.
class LegacyCall {
public:
    static constexpr unsigned long kCopyBufferSize = 4104;

    LegacyCall(EvReturnData& reply, const char* tag, MessageInfo* info);
    ~LegacyCall();
    LegacyCall(const LegacyCall&) = delete;
    LegacyCall& operator=(const LegacyCall&) = delete;

    // The innermost call of this thread on `info`, or null.
    static LegacyCall* enclosing(const MessageInfo* info);
    // The innermost call of this thread, or null.
    static LegacyCall* innermost();

    EvEvent& event() { return m_event; }
    const char* tag() const { return m_tag; }
    MessageInfo* info() const { return m_info; }
    long long requestValue() const { return static_cast<long long>(m_info->requestValue()); }
    unsigned long userId() const { return m_info->userId; }
    std::string userName() const;
    // The writer of the running lookup, else the call's own.
    LegacyItems& items() { return *m_writer; }

    // The request's tagged items, copied into a buffer of `copyBufferSize` bytes.
    // A request with an item that is refused (RequestItemCheck.h) hands out
    // none: the call fails with the reason.
    char* firstItem(unsigned int* id, unsigned int* length, unsigned long copyBufferSize = kCopyBufferSize);
    char* nextItem(unsigned int* id, unsigned int* length) { return m_walker.getNext(id, length); }

    // Ends the request with a failure status instead of the reply; once
    // failed, a call answers nothing more.
    void fail(unsigned long messageId);
    // The same with `text` as the failure's text.
    void fail(const std::string& text);
    // Ends the request with no answer at all: a reply begun and not yet
    // flushed is dropped.
    void abandon() { m_failed = true; }
    // The answer of a request of kStatusReply: `status` (0 failure, 1
    // success, or the request's own code) and its text; on a frame that owns
    // a transaction, sent once it has ended.
    void answerStatus(unsigned long status, const std::string& text);

    // The transaction of a frame that owns one, else null.
    DBtran* tran();
    // Commits it now (the frame's end then has none to end): false after the
    // failure answer.
    bool commit();
    // The request's transaction, the owned one too; one left open when the
    // worker returns is rolled back.
    FrameTransaction& transaction() { return *m_transaction; }

    // A reply of its own, begun with `replyCode`, written by `write` on the
    // call's item writer and ended: for a request of kStatusReply whose items
    // ask for one reply each.
    template <class Writer>
    void sendReply(unsigned long replyCode, Writer&& write) {
        if (m_failed) return;
        beginOwnReply(replyCode);
        std::forward<Writer>(write)(items());
        endOwnReply();
    }

    // The browser session checked anew, for a lookup's later steps: false,
    // after the line under `tag`, when it has been closed since.
    bool sessionStillOpen(const char* tag) { return browserSessionOpen(m_info, tag); }

    // The request record of the frame's type, else `Record` read from the body.
    template <class Record>
    Record record() const {
        if constexpr (std::is_empty_v<Record>) {
            return Record{};
        } else {
            if (m_recordType == recordType<Record>()) return *static_cast<const Record*>(m_record);
            return readRecord<Record>(m_info);
        }
    }

    // The lookup's road on this call: the session check, made once per
    // request, and a writer of its own on the reply.
    template <class Record, class Worker>
    long runLookup(const LegacyLookup<Record>& lookup, Worker&& worker) {
        if (lookup.session == LegacySession::Checked && !lookupSessionOpen(lookup.tag)) return 0;
        LegacyItems writer(m_reply, lookup.scratchSize);
        LegacyItems* outer = std::exchange(m_writer, &writer);
        const long result = std::forward<Worker>(worker)(*this, record<Record>());
        m_writer = outer;
        return result;
    }

    // The frame's steps.
    bool recordComplete(size_t recordSize);
    bool sessionOpen(LegacySession session);
    template <class Record>
    void holdRecord(const Record& record) {
        m_record = &record;
        m_recordType = recordType<Record>();
    }
    // Opens the frame's transaction; false after the failure answer.
    bool openTransaction();
    void begin(unsigned long replyCode, LegacyReplyStart start = LegacyReplyStart::ByFrame);
    // Begins the reply of a frame whose worker begins it; once only.
    void beginReply();
    void finish();

private:
    template <class Record>
    static const void* recordType() {
        static const char type = 0;
        return &type;
    }
    bool lookupSessionOpen(const char* tag);
    void beginOwnReply(unsigned long replyCode);
    void endOwnReply();
    // Commits the frame's transaction, or rolls it back after a failure.
    void endTransaction();

    EvReturnData& m_reply;
    EvEvent m_event;
    const char* m_tag;
    MessageInfo* m_info;
    LegacyItems m_items;
    std::vector<char> m_copyBuffer;
    MessageWalker m_walker;
    LegacyItems* m_writer = &m_items;
    const void* m_record = nullptr;
    const void* m_recordType = nullptr;
    enum class Session { Unchecked, Open, Closed } m_lookupSession = Session::Unchecked;
    LegacyCall* m_outer;
    bool m_failed = false;
    bool m_streamed = false;
    unsigned long m_replyCode = kStatusReply;
    bool m_begun = false;
    std::unique_ptr<FrameTransaction> m_transaction;
    // The frame owns the transaction, until it has ended.
    bool m_owned = false;
    // The status answered on a frame that owns a transaction, until it ends.
    std::unique_ptr<std::pair<unsigned long, std::string>> m_heldStatus;
};

template <class Record, class Worker>
long runLegacyFrame(EvReturnData& reply, const LegacyFrame<Record>& frame, MessageInfo* info, Worker&& worker) {
    FrameTrace::note(HandlerRole::Legacy, frame.replyCode);
    EvDebugFlushGuard flushLog;
    LegacyCall call(reply, frame.tag, info);
    Record record{};
    if constexpr (!std::is_empty_v<Record>) {
        if (!call.recordComplete(sizeof(Record))) return 0;
        record = readRecord<Record>(info);
        if (frame.recordDefaults) {
            frame.recordDefaults(record);
            writeRecord(info, record);
        }
        call.holdRecord(record);
    }
    if (!call.sessionOpen(frame.session)) return 0;
    if (frame.transaction == LegacyTransaction::Owned && !call.openTransaction()) return 0;
    call.begin(frame.replyCode, frame.start);
    const long result = std::forward<Worker>(worker)(call, std::as_const(record));
    call.finish();
    return result;
}

// Runs a lookup on the call of its entry, or alone in a reply of its own.
template <class Record, class Worker>
long runLegacyLookup(EvReturnData& reply, const LegacyLookup<Record>& lookup, MessageInfo* info, Worker&& worker) {
    if (LegacyCall* caller = LegacyCall::enclosing(info)) return caller->runLookup(lookup, worker);
    FrameTrace::note(HandlerRole::Lookup, lookup.replyCode);
    const auto alone = LegacyFrame<Record>::tagged(lookup.tag).replies(lookup.replyCode);
    return runLegacyFrame(reply, alone, info,
                          [&](LegacyCall& call, const Record&) { return call.runLookup(lookup, worker); });
}
