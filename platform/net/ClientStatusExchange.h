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

// One request of numbers and texts to the service named `service` in the
// client directory, on a session of its own. False when no answer came
// (`answer` says why); else the service's status and the answer's text, up
// to its first NUL.
bool askService(const char* service, unsigned long requestType, std::initializer_list<uint64_t> numbers,
                std::initializer_list<std::string> texts, int timeoutSeconds, uint32_t& status, std::string& answer);
// A service that answers a request text with a reply text: 0 with the reply
// in `text`, else the service's result (kServiceNotReached when it did not
// answer) with the reason in `errorText`.
long exchangeText(const char* service, unsigned long requestType, std::initializer_list<uint64_t> numbers,
                  std::string& text, std::string& errorText, int timeoutSeconds);

// A service that answers its status, then a reply text and an error text
// (each up to its NUL): true with the status, the reply in `text` (empty when
// it gave none) and the error text in `errorText`; false when the service did
// not answer, `text` then empty and `errorText` saying why.
bool exchangeReply(const char* service, unsigned long requestType, std::initializer_list<uint64_t> numbers,
                   std::string& text, uint32_t& status, std::string& errorText, int timeoutSeconds);
// The same with further texts sent between the numbers and `text`.
bool exchangeReply(const char* service, unsigned long requestType, std::initializer_list<uint64_t> numbers,
                   std::initializer_list<std::string> texts, std::string& text, uint32_t& status,
                   std::string& errorText, int timeoutSeconds);

}  // namespace ClientStatusExchange
