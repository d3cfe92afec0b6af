#include "platform/net/ClientStatusExchange.h"

#include "catalogue/messages/Common.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/kzsDatabuf.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <utility>

namespace {

uint32_t be32At(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

constexpr size_t kXdrHeader = 8;  // message type and size

}  // namespace

namespace ClientStatusExchange {

void appendNumber(std::string& message, uint64_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) message.push_back(static_cast<char>(value >> shift));
}

void appendText(std::string& message, const std::string& text) {
    message += text;
    message.push_back('\0');
}

std::string requestOf(std::initializer_list<uint64_t> numbers, std::initializer_list<std::string> texts) {
    std::string message;
    for (const uint64_t number : numbers) appendNumber(message, number, 8);
    for (const std::string& text : texts) appendText(message, text);
    return message;
}

bool ask(CKzNetwork& session, const std::string& hostName, unsigned long requestType, std::string message,
         int timeoutSeconds, uint32_t& status, std::string& error) {
    std::string rest;
    return ask(session, hostName, requestType, std::move(message), timeoutSeconds, status, rest, error);
}

bool ask(CKzNetwork& session, const std::string& hostName, unsigned long requestType, std::string message,
         int timeoutSeconds, uint32_t& status, std::string& rest, std::string& error) {
    error.clear();
    rest.clear();
    if (!session.isConnected())
        if (CYulError connected = session.Connect(hostName, timeoutSeconds); connected.IsError()) {
            error = connected.GetErrorText();
            return false;
        }
    kzsDatabuf_v2 request;
    request.setExternalBuffer(message.data(), message.size());
    bool timedOut = false;
    CYulError sent = session.SendXDRMessage(requestType, &request, 0, timeoutSeconds, timedOut);
    OPENSSL_cleanse(message.data(), message.size());  // it may carry a secret
    if (sent.IsError()) {
        error = sent.GetErrorText();
        return false;
    }
    kzsReceiveRecord record{};
    kzsDatabuf_v2 reply;
    reply.setExternalBuffer(&record, sizeof record);
    unsigned long type = 0;
    bool noData = false;
    if (CYulError received = session.ReceiveXDRMessage(&type, &reply, nullptr, 0, timeoutSeconds, noData);
        received.IsError()) {
        error = noData ? "it did not answer" : received.GetErrorText();
        return false;
    }
    const bool answered = record.responseType == requestType + 1 && record.length >= kXdrHeader + 4;
    if (answered) {
        status = be32At(record.message + kXdrHeader);
        rest.assign(reinterpret_cast<const char*>(record.message) + kXdrHeader + 4, record.length - kXdrHeader - 4);
    } else
        error = "its answer is not a status of the request";
    session.FreeReceivedMessage(type, &reply);
    return answered;
}

bool askService(const char* service, unsigned long requestType, std::initializer_list<uint64_t> numbers,
                std::initializer_list<std::string> texts, int timeoutSeconds, uint32_t& status, std::string& answer) {
    CKzNetwork session;
    std::string error;
    if (!ask(session, service, requestType, requestOf(numbers, texts), timeoutSeconds, status, answer, error)) {
        answer = std::string("The ") + service + " service was not reached: " + error;
        return false;
    }
    if (const size_t end = answer.find('\0'); end != std::string::npos) answer.resize(end);
    return true;
}

long exchangeText(const char* service, unsigned long requestType, std::initializer_list<uint64_t> numbers,
                  std::string& text, std::string& errorText, int timeoutSeconds) {
    errorText.clear();
    uint32_t status = 0;
    std::string answer;
    if (!askService(service, requestType, numbers, {text}, timeoutSeconds, status, answer)) {
        errorText = answer;
        return Msg::AgentPropertiesNotSet;
    }
    if (status != 0) {
        errorText = answer;
        return static_cast<long>(status);
    }
    text = answer;
    return 0;
}

bool exchangeReply(const char* service, unsigned long requestType, std::initializer_list<uint64_t> numbers,
                   std::string& text, uint32_t& status, std::string& errorText, int timeoutSeconds) {
    return exchangeReply(service, requestType, numbers, {}, text, status, errorText, timeoutSeconds);
}

bool exchangeReply(const char* service, unsigned long requestType, std::initializer_list<uint64_t> numbers,
                   std::initializer_list<std::string> texts, std::string& text, uint32_t& status,
                   std::string& errorText, int timeoutSeconds) {
    CKzNetwork session;
    std::string answer, error;
    std::string request = requestOf(numbers, texts);
    appendText(request, text);
    if (!ask(session, service, requestType, std::move(request), timeoutSeconds, status, answer, error)) {
        text.clear();
        errorText = std::string("The ") + service + " service was not reached: " + error;
        return false;
    }
    const size_t replyEnd = std::min(answer.find('\0'), answer.size());
    text = answer.substr(0, replyEnd);
    errorText = replyEnd < answer.size() ? answer.substr(replyEnd + 1) : "";
    errorText.resize(std::min(errorText.find('\0'), errorText.size()));
    return true;
}

}  // namespace ClientStatusExchange
