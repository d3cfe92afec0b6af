#pragma once
// One request message on a session to a client machine, answered by one
// status message: response type of the request + 1, an XDR message whose
// body starts with the status (32 bits, big-endian).

#include <cstdint>
#include <string>

class CKzNetwork;

// True with the peer's `status`; false with the reason in `error` when the
// session could not be opened, the message not sent or the answer not read.
bool exchangeStatus(CKzNetwork& session, const std::string& hostName, unsigned long type, const std::string& message,
                    int timeoutSeconds, uint32_t& status, std::string& error);
