#include "platform/services/StorageArrayApi.h"

#include "platform/log/EvDebug.h"
#include "platform/net/CYulSocket.h"
#include "platform/net/ClientDirectory.h"
#include "platform/net/Frame.h"

#include <openssl/crypto.h>

#include <cstdlib>

namespace {

constexpr const char* kTag = "StorageArraySession";

void appendText(std::string& payload, const std::string& text) {
    payload += text;
    payload.push_back('\0');
}

// Reads the texts of an answer in order; false once one is missing.
class AnswerTexts {
public:
    explicit AnswerTexts(const std::string& payload) : m_payload(payload) {}
    bool next(std::string& text) {
        const size_t end = m_payload.find('\0', m_at);
        if (end == std::string::npos) return false;
        text = m_payload.substr(m_at, end - m_at);
        m_at = end + 1;
        return true;
    }
    bool number(int64_t& value) {
        std::string text;
        if (!next(text) || text.empty()) return false;
        char* end = nullptr;
        value = std::strtoll(text.c_str(), &end, 10);
        return *end == '\0';
    }

private:
    const std::string& m_payload;
    size_t m_at = 0;
};

bool decodeAnswer(const std::string& payload, ArrayAnswer& answer) {
    AnswerTexts in(payload);
    std::string result;
    int64_t count = 0;
    if (!in.next(result) || !in.number(answer.code) || !in.next(answer.message) || !in.number(count) || count < 0)
        return false;
    answer.done = result == "1";
    for (int64_t i = 0; i < count; ++i) {
        int64_t fields = 0;
        if (!in.number(fields) || fields < 0) return false;
        ArrayRecord record(static_cast<size_t>(fields));
        for (std::string& text : record)
            if (!in.next(text)) return false;
        answer.records.push_back(std::move(record));
    }
    return true;
}

}  // namespace

ArrayAnswer StorageArraySession::failed(const std::string& why) {
    EvDebug::DebugLvl(kTag, 1, "%s array [%s]: %s", m_vendor.c_str(), m_array.c_str(), why.c_str());
    ArrayAnswer answer;
    answer.code = kNotReached;
    answer.message = why;
    m_lastCode = answer.code;
    m_lastMessage = why;
    return answer;
}

ArrayAnswer StorageArraySession::open(const std::string& array, const std::vector<std::string>& arguments) {
    close();
    m_array = array;
    ClientEndpoint endpoint;
    std::string error;
    if (!ClientDirectory::lookupIn(kSection, array, endpoint, error))
        return failed(error.empty() ? "the array has no entry in the array directory" : error);
    m_fd = connectWithin(endpoint, scaledTimeoutMs(kCallTimeoutSeconds * 1000), error);
    if (m_fd < 0) return failed("the array cannot be reached: " + error);
    ArrayAnswer answer = call("Open", arguments);
    if (!answer.done && answer.code == kNotReached) close();
    return answer;
}

ArrayAnswer StorageArraySession::call(const std::string& name, const std::vector<std::string>& arguments) {
    if (m_fd < 0) return failed("no session is open for the call " + name);
    std::string payload;
    appendText(payload, m_vendor);
    appendText(payload, name);
    for (const std::string& argument : arguments) appendText(payload, argument);
    CYulSocket socket(m_fd);
    FrameHeader header;
    header.messageType = kCallType;
    const bool sent = writeFrame(socket, header, payload.data(), static_cast<uint32_t>(payload.size()));
    OPENSSL_cleanse(payload.data(), payload.size());
    std::string reply;
    FrameHeader answered;
    ArrayAnswer answer;
    const bool ok =
        sent &&
        readFrame(socket, answered, reply, scaledTimeoutMs(kCallTimeoutSeconds * 1000)) == FrameReadStatus::Ok &&
        answered.messageType == kAnswerType && decodeAnswer(reply, answer);
    if (!ok) {
        close();
        return failed("the array did not answer the call " + name);
    }
    if (!answer.done) {
        m_lastCode = answer.code;
        m_lastMessage = answer.message;
    }
    return answer;
}

void StorageArraySession::close() {
    if (m_fd < 0) return;
    std::string payload;
    appendText(payload, m_vendor);
    appendText(payload, "Close");
    CYulSocket socket(m_fd);
    FrameHeader header;
    header.messageType = kCallType;
    writeFrame(socket, header, payload.data(), static_cast<uint32_t>(payload.size()));
    socket.close();
    m_fd = -1;
}
