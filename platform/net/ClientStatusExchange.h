#pragma once
// One request message to a client machine, answered by one status message:
// response type request type + 1, an XDR message whose body starts with the
// client's status (32 bits, big-endian; 0 done). Numbers in requests are
// big-endian, texts end with a NUL.

#include <cstdint>
#include <initializer_list>
#include <string>

class CKzNetwork;

namespace ClientStatusExchange {

void appendNumber(std::string& message, uint64_t value, int bytes);
void appendText(std::string& message, const std::string& text);
// A request of 64-bit numbers, then texts.
std::string requestOf(std::initializer_list<uint64_t> numbers, std::initializer_list<std::string> texts);

// Sends `message` on `session`, connected to `hostName` first when it is not,
// and waits for the status; the message's bytes are wiped once sent. False
// when no status arrived: `error` says why.
bool ask(CKzNetwork& session, const std::string& hostName, unsigned long requestType, std::string message,
         int timeoutSeconds, uint32_t& status, std::string& error);
// The same, keeping in `rest` the answer's bytes after the status.
bool ask(CKzNetwork& session, const std::string& hostName, unsigned long requestType, std::string message,
         int timeoutSeconds, uint32_t& status, std::string& rest, std::string& error);

}  // namespace ClientStatusExchange
