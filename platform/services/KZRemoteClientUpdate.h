#pragma once
// Tells a client machine its new names: one request on a session to the
// client, answered by the client's status (see ClientStatusExchange):
//   request   client id (32 bits), then the texts remote host name, old
//             client name, new client name, new client name of the server,
//             server host name, server GUID (each NUL-terminated; empty:
//             unchanged)
//   answer    0 when the client took the names, else its error code
// or, when a new network password was given, its own request:
//   request   client id (32 bits), then the password (NUL-terminated; the
//             message's bytes are wiped once sent)
//   answer    0 when the client took the password, else its error code
// or, when new JVM limits of its search server were given, its own request:
//   request   client id (32 bits), then the texts client name and the
//             registry values as name and decimal value: "JvmMx" and the
//             maximum, "JvmMs" and the minimum
//   answer    0 when the client took the values, else its error code

#include "catalogue/messages/Common.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class KZRemoteClientUpdate {
public:
    static constexpr unsigned long kUpdateNames = 0x0900A011;
    static constexpr unsigned long kUpdateNetworkPassword = 0x0900A013;
    static constexpr unsigned long kUpdateJvmMemory = 0x0900A019;
    // Seconds to connect and to wait for the answer.
    static constexpr int kTimeoutSeconds = 60;
    // The last error when the client could not be reached or its answer
    // could not be read.
    static constexpr uint64_t kNotReached = Msg::AgentPropertiesNotSet;

    // The client reached through the client directory under `hostName`.
    explicit KZRemoteClientUpdate(std::string hostName);
    ~KZRemoteClientUpdate();

    void setRemoteHostName(const std::string& name) { m_remoteHostName = name; }
    void setOldClientName(const std::string& name) { m_oldClientName = name; }
    void setNewClientName(const std::string& name) { m_newClientName = name; }
    void setNewRarazizeClientName(const std::string& name) { m_newServerClientName = name; }
    void setOQHostName(const std::string& name) { m_serverHostName = name; }
    void setOQGUID(const std::string& guid) { m_serverGuid = guid; }
    void setClientID(uint64_t id) { m_clientId = id; }
    // The client's new network password, in clear text (an empty one too):
    // update() then tells the client this password instead of names.
    void setNewNetworkPassword(std::string password) {
        m_networkPassword = std::move(password);
        m_newNetworkPassword = true;
    }

    // The search server's JVM limits: update() then tells the client both
    // (one not given as 0) instead of names.
    void setNewJvmMax(long maximum) { m_jvmMax = maximum; }
    void setNewJvmMin(long minimum) { m_jvmMin = minimum; }

    // True when the client accepted the new names; else getLastError says
    // why and lastErrorText how.
    bool update();
    uint64_t getLastError() const { return m_lastError; }
    const std::string& lastErrorText() const { return m_lastErrorText; }

private:
    std::string m_hostName;
    std::string m_remoteHostName, m_oldClientName, m_newClientName, m_newServerClientName, m_serverHostName,
        m_serverGuid;
    std::string m_networkPassword;
    bool m_newNetworkPassword = false;
    std::optional<long> m_jvmMax, m_jvmMin;
    uint64_t m_clientId = 0;
    uint64_t m_lastError = 0;
    std::string m_lastErrorText;
};
