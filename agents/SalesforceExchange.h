#pragma once
// One exchange of a Salesforce request with an access node: the request goes
// as a typed message over a direct session to the node's communications
// service, and the node's reply reaches the waiting request through the
// reply slot of its kind. Exchanges of one kind run one at a time, so a
// reply reaches only the exchange that waits for it.

#include <string>

enum class SalesforceKind { ConnectionCheck, SyncDbTest, Discovery };

enum class NodeExchange {
    Replied,
    Refused,      // the node takes no direct session (older than version 11)
    NotAttached,  // no session to the node
    NotSent,      // the request was not delivered
    NotReceived,  // the reader failed
    TimedOut,     // no reply within the wait
};

// Sends `request` to `node` and waits for its reply, given into `reply`.
// `sentLine` (with one %s), when given, logs the request's masked form.
NodeExchange exchangeWithAccessNode(SalesforceKind kind, unsigned long node, const std::string& request,
                                    const char* sentLine, const std::string& maskedRequest, std::string& reply);
