#pragma once
// The routes of the console's legacy property request: which item (and, for
// the sub-coded item, which kind of change) hands the request to which
// handler, and what the dispatcher answers after the handler's result.
//
// The handlers of client, agent-type, backup-set and instance properties
// return 1 (done, nothing written), 0 (failed, nothing written: the route
// answers) or 100 (the handler has answered). The others return a boolean and
// answer their failures themselves.

#include <cstdint>

class EvEvent;
class EvMessageContainer;
class EvSubClient;
struct MessageInfo;

enum class PropertyHandler {
    SubclientItems,
    SqlBackupSet,
    SqlInstance,
    SqlSubclient,
    SqlAppType,
    CleanClient,
    ClientProperties,
    AppTypeProperties,
    BackupSetProperties,
    InstanceProperties,
};

// What the route answers when the handler returns 0.
enum class RouteFailure {
    None,                // the handler answers itself
    Pending,             // the subclient object's pending reply, whatever the result
    Message,             // the route's message
    PendingThenMessage,  // the pending reply, else the route's message
    Instance,            // the container's message, else the pending reply, else pendingErrorMessageId
};

// When the dispatcher returns true.
enum class RouteSuccess {
    HandlerResult,    // a boolean handler's own result
    UnlessZeroOr100,  // any result but 0 and 100
    OnlyOne,          // result 1 only
};

struct PropertyRoute {
    uint32_t item;
    uint32_t subCode;  // 0: the item carries none
    PropertyHandler handler;
    RouteFailure failure;
    // The route's message (for the instance route, the first pendingErrorMessageId).
    unsigned long failureMessage;
    RouteSuccess success;
};

// The route of an item with its value, or null when the item routes nowhere.
const PropertyRoute* findPropertyRoute(uint32_t item, const char* value, unsigned length);
// The route of an item and sub-code, or null.
const PropertyRoute* findPropertyRoute(uint32_t item, uint32_t subCode);

// What a route's answer works on.
struct RouteAnswer {
    MessageInfo* info;
    EvEvent& event;
    EvSubClient& subclient;
    const EvMessageContainer& container;
    unsigned long pendingErrorMessageId;
};

// Answers a handler's `result` as its route says; the dispatcher's boolean.
bool answerPropertyRoute(const PropertyRoute& route, long result, const RouteAnswer& answer);
