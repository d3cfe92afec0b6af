#pragma once
// The event-manager relay of an access-node operation: the request block
// goes to the access node's event manager; its reply comes back as a
// message of its own, possibly to another process of the server, and is
// handed to the waiting requester directly or through the hand-over.

#include "virtualization/HandOver.h"

#include <string>
#include <thread>

class KzCriticalSection;
struct MessageInfo;

// One operation: its names, its lock, its collected reply text and its record.
struct RelayOperation {
    const char* tag;
    HandOverOperation names;
    KzCriticalSection& lock;
    std::string& collected;
    Interprocess& record;
    // The thread that reads the replies itself (a session relay): a reply
    // handled there only collects.
    std::thread::id collectingThread{};
};

// The requester: sends the first `size` bytes of `block` as `requestType` to
// the event manager of `clientId`, waits for the reply (the timeout setting
// in minutes, 15 by default) and leaves its text in the operation's
// collected text. The caller holds the operation's lock. False on failure.
bool relayThroughEventManager(RelayOperation& operation, unsigned int clientId, unsigned long requestType,
                              const void* block, unsigned long size);

// The pieces of a requester, for operations that also reach access nodes
// another way. The response event of `record` under `names`, made before
// the request leaves so that a quick reply finds it.
void openResponseEvent(Interprocess& record, const HandOverNames& names);
void closeResponseEvent(Interprocess& record);
enum class RelaySend { Sent, NoConnection, Failed };
// Sends the block to the event manager of `clientId` (logged on failure).
RelaySend sendThroughEventManager(const char* tag, unsigned int clientId, unsigned long requestType, const void* block,
                                  unsigned long size);
// Waits for the response event (the timeout setting in minutes, 15 by
// default) and closes it; false on a time-out. Then the texts of a
// hand-over from another process replace `first` and `second` (when given).
// `minutes` above 0 replaces the timeout setting.
bool awaitRelayReply(const char* tag, Interprocess& record, const HandOverNames& names, std::string* first,
                     std::string* second, int minutes = 0);

// Appends the text of every XML text item of a reply to `collected`, in
// order. A reply with a refused item (RequestItemCheck.h) appends nothing:
// false, the reason logged under `tag`.
bool appendTextItems(const char* tag, MessageInfo* info, std::string& collected);

// The reply handler: appends the reply's text items to the collected text
// and wakes the requester, in this process or through the hand-over (with
// `secondText`, when given, in the second slot). A refused reply is dropped.
void collectRelayReply(RelayOperation& operation, MessageInfo* info, std::string* secondText = nullptr);
