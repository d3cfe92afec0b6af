#pragma once
// One message to the event manager of a client: through the product's
// session when the client is reached so (its replies are read on the sending
// thread and handed to their return handlers before the push returns), else
// through a socket to the client's "EvMgrC" service (the host hands the reply
// over on a thread of its own).

#include <string>

enum class PushResult {
    Sent,
    NotReached,  // the session could not be attached, or the connection not set up
    NotSent,
};

// `throughSession` tells which way was taken, for the caller's log lines.
PushResult pushToEventManager(unsigned long clientId, const char* service, unsigned long messageType,
                              const std::string& body, bool& throughSession);
