#include "platform/services/KZValidateClient.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr int kTimeoutSeconds = 30;

bool readSigned(const std::string& bytes, size_t& at, int64_t& value) {
    if (bytes.size() < at + 4) return false;
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word = (word << 8) | static_cast<unsigned char>(bytes[at + i]);
    at += 4;
    value = static_cast<int32_t>(word);
    return true;
}

bool readName(const std::string& bytes, size_t& at, char (&name)[257]) {
    const size_t end = bytes.find('\0', at);
    if (end == std::string::npos || end - at >= sizeof name) return false;
    std::memcpy(name, bytes.data() + at, end - at);
    name[end - at] = '\0';
    at = end + 1;
    return true;
}

}  // namespace

bool KZValidateClient::getClientTimeZoneInfo(SIM_TimeZoneInfo_t& zone) {
    m_error.clear();
    if (m_hostName.empty()) {
        m_error = "No host name to ask for its time zone";
        return false;
    }
    std::string message;
    ClientStatusExchange::appendNumber(message, m_platformType, 4);
    CKzNetwork session;
    uint32_t status = 0;
    std::string answer, reason;
    if (!ClientStatusExchange::ask(session, m_hostName, kTimeZoneRequest, std::move(message), kTimeoutSeconds, status,
                                   answer, reason)) {
        m_error = "The client [" + m_hostName + "] was not reached: " + reason;
        return false;
    }
    if (status != 0) {
        m_error = "The client [" + m_hostName + "] could not read its time zone: status " + std::to_string(status);
        return false;
    }
    SIM_TimeZoneInfo_t read;
    size_t at = 0;
    if (!readSigned(answer, at, read.bias) || !readSigned(answer, at, read.standardBias) ||
        !readSigned(answer, at, read.daylightBias) || !readName(answer, at, read.standardName) ||
        !readName(answer, at, read.daylightName)) {
        m_error = "The client [" + m_hostName + "] answered a malformed time zone";
        return false;
    }
    zone = read;
    return true;
}
