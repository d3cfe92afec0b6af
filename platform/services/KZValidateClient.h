#pragma once
// Questions about a client machine asked of the machine itself, one request
// message on a session to its host per call (ClientStatusExchange.h):
//   kTimeZoneRequest  request: the remote platform type (32 bits); answer:
//                     the status (0: read), then the bias, the standard and
//                     the daylight bias (signed 32 bits, minutes), the
//                     standard and the daylight name (texts with a NUL).

#include "platform/services/DatabaseAgentRecords.h"

#include <string>

class KZPlatformInfo;

class KZValidateClient {
public:
    static constexpr unsigned long kTimeZoneRequest = 0x0900E063;

    explicit KZValidateClient(KZPlatformInfo& platform) { (void)platform; }
    void setRemoteHostName(const std::string& hostName) { m_hostName = hostName; }
    void setRemotePlatformType(unsigned long type) { m_platformType = type; }

    // True with the client's zone; false with the reason in lastError(),
    // `zone` untouched.
    bool getClientTimeZoneInfo(SIM_TimeZoneInfo_t& zone);
    const std::string& lastError() const { return m_error; }

private:
    std::string m_hostName;
    unsigned long m_platformType = 0;
    std::string m_error;
};
