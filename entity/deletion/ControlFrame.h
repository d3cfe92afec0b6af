#pragma once
// The frame of the legacy control requests (delete, reconfigure, configure
// an entity): the session and focus checks, the item loop that fills the
// request's ids and runs each operation item, and the replies — one status
// with its text per operation, per unaccepted item or operation.
//
//   constexpr ControlFrame kControlAppType{"::onControlAppType", Msg::GUIMSG_APPMGR_DEL_APPTYPE, "Invalid item
//   [%d-%s]",
//                                          "Invalid operation [%lu]", {...}};
//   void EvAppMgr::onControlAppType(MessageInfo* info) {
//       runControlFrame(kControlAppType, info, [&](ControlCall& call) { return ...; });
//   }

#include "framework/FrameTransaction.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"

#include <functional>
#include <string>
#include <vector>

// Operation codes of the operation item.
constexpr unsigned long OPERATION_ADD = 1;
constexpr unsigned long OPERATION_DELETE = 2;
constexpr unsigned long OPERATION_UPDATE = 3;
constexpr unsigned long OPERATION_RECONFIGURE = 37;
constexpr unsigned long OPERATION_CONFIGURE = 48;
constexpr unsigned long OPERATION_DECONFIGURE = 49;

// What a handler does with an id item.
enum class ControlItem { Invalid, Kept, Named, Ignored };

struct ControlItems {
    ControlItem client, instance, backupSet, subclient, appType, consistencyPoints;
};

struct ControlFrame {
    const char* tag;
    unsigned long genericMessage;  // the reply to an unaccepted item or operation
    const char* invalidItemLine;   // with the item id and its name
    const char* invalidOperationLine;
    ControlItems items;
};

// The ids the item loop has filled so far, and the names looked up for them.
struct ControlIds {
    static constexpr size_t kFieldSize = 128;

    unsigned long halvornId = 0, clientId = 0, instanceId = 0, backupSetId = 0, subclientId = 0, appType = 0;
    unsigned long operation = 0;
    bool removeConsistencyPoints = false;
    // Each id item as it came, cut to the field: the id, then the item's name text.
    char clientField[kFieldSize] = {};
    std::string clientName, instanceName, backupSetName, subclientName, appTypeName;
    // Every client item with a non-zero id, in order, with its name.
    struct ListedClient {
        unsigned long id;
        std::string name;
    };
    std::vector<ListedClient> listedClients;

    // The name text the client item carried after its id.
    std::string clientItemName() const;
};

enum class ControlOutcome { NextItem, EndRequest };

class ControlCall {
public:
    ControlCall(const ControlFrame& frame, MessageInfo* info);
    // An operation of another service on `ids`, as `userId`: its answers go
    // to `answer` (a failure's text; emptied on success) instead of a console.
    ControlCall(const ControlFrame& frame, const ControlIds& ids, unsigned long userId, std::string& answer);

    const ControlFrame& frame() const { return m_frame; }
    EvEvent& event() { return m_event; }
    MessageInfo* info() const { return m_info; }
    long long requestValue() const { return m_info ? static_cast<long long>(m_info->requestValue()) : 0; }
    unsigned long userId() const { return m_info ? m_info->userId : m_userId; }
    const ControlIds& ids() const { return m_ids; }

    // Status 1 without a text.
    void succeed();
    // Status 0 with the text of `messageId` formatted with the event's pending arguments.
    void fail(unsigned long messageId);
    void failText(const std::string& text);
    // The handler's reply to an operation it does not accept (after its log line).
    ControlOutcome invalidOperation();
    // The rights check of an operation: true, or false after the refusal was
    // logged and answered with the checker's text.
    bool mayManage(unsigned long instanceId, unsigned long backupSetId, unsigned long subclientId);
    // The operation's transaction; one it leaves open is rolled back when it
    // returns.
    FrameTransaction& transaction() { return m_transaction; }
    // Starts it; false after the start failure was logged (at `logLevel`,
    // 1 an error line) and answered with `messageId`.
    bool startTransaction(unsigned long messageId, int logLevel = 1);
    // Rolls it back when the operation's steps failed (they answered
    // already), else commits it; a failed commit is logged and answered with
    // `messageId`. True when committed.
    bool endTransaction(bool stepsDone, unsigned long messageId);
    // A step's refusal: logs the line when `format` is given, answers
    // `messageId` and answers false.
    bool refuse(unsigned long messageId, const char* format, ...) EV_PRINTF_LIKE(3, 4);

    // The frame's own steps.
    bool focusSet();
    // True when the items ran out, false when an operation ended the request.
    bool walk(const std::function<ControlOutcome(ControlCall&)>& operation);

private:
    // false for an item the handler does not accept.
    bool takeId(unsigned int id, const char* data, unsigned int length);
    void lookUpNames(ControlItem use, unsigned int id);

    const ControlFrame& m_frame;
    MessageInfo* m_info;
    EvEvent m_event;
    ControlIds m_ids;
    unsigned long m_userId = 0;
    std::string* m_answer = nullptr;
    FrameTransaction m_transaction{m_frame.tag};
};

// Runs the frame and `operation` for each operation item; `afterLastItem`,
// when given, once the items ran out.
void runControlFrame(const ControlFrame& frame, MessageInfo* info,
                     const std::function<ControlOutcome(ControlCall&)>& operation,
                     const std::function<void(ControlCall&)>& afterLastItem = {});

// The log names of operation codes and item ids.
std::string getDBOperationName(unsigned long operation);
std::string getMessageName(unsigned int itemId);
