#pragma once
// A session to a client machine over TCP, reached through the client
// directory. Every message is one Request frame (Frame.h):
//   to the client    messageType = the request's message type, payload = the data as given
//   from the client  messageType = the session message type, flushCode = the
//                    response type, payload = the XDR message (type, size, body)
// Time-outs are in seconds and scaled like every network wait.

#include "platform/base/CYulError.h"
#include "platform/net/CYulSocket.h"

#include <cstdint>
#include <string>
#include <vector>

class kzsDatabuf_v2;

class CKzNetwork {
public:
    enum AuthType_e { AUTH_NONE = 0, AUTH_PASSWORD = 1, AUTH_CERTIFICATE = 2 };

    // The message type of the replies of a client machine.
    static constexpr unsigned long kClientReplyType = 0x0900070B;
    // Largest message a session accepts.
    static constexpr uint32_t kMaxMessageSize = 1u << 20;

    CKzNetwork() = default;
    ~CKzNetwork();
    CKzNetwork(const CKzNetwork&) = delete;
    CKzNetwork& operator=(const CKzNetwork&) = delete;

    void SetAuthenticationMethod(AuthType_e method) { m_authType = method; }
    void setBypassFirewall(bool bypass) { m_bypassFirewall = bypass; }

    // Connects to the client machine that the directory names (a negative
    // time-out waits without limit).
    CYulError Connect(const std::string& clientHostName, int timeoutSeconds);
    bool isConnected() const { return m_socket.isValid(); }

    // Sends the buffer's bytes as one message of `messageType`. A client that
    // stops reading fails the send after 120 s (scaled); `timedOut` stays false.
    CYulError SendXDRMessage(unsigned long messageType, kzsDatabuf_v2* data, int flags, int timeoutSeconds,
                             bool& timedOut);
    // Waits up to `timeoutSeconds` (negative: without limit) for one message
    // and fills the receive record that `record` is bound to (kzsReceiveRecord). Nothing within the
    // time-out: an error with `noData` set. A broken, malformed or oversized
    // message is an error and closes the session.
    CYulError ReceiveXDRMessage(unsigned long* messageType, kzsDatabuf_v2* record, void* reserved, int flags,
                                int timeoutSeconds, bool& noData);
    // Releases the message of the last receive and clears the record.
    void FreeReceivedMessage(unsigned long messageType, kzsDatabuf_v2* record);
    CYulError Disconnect(int timeoutSeconds, bool& noData);

    // One request of `messageType` and its one reply, on a session of its
    // own to `hostName`: `replyBody` receives the reply's body (after its
    // type and size) when its response type is `replyType`.
    static CYulError Exchange(const std::string& hostName, unsigned long messageType, const std::string& payload,
                              unsigned long replyType, std::string& replyBody, int timeoutSeconds);

    // The message type of a program run on a client machine and of its answer.
    static constexpr unsigned long kRemoteExecuteType = 0x09000025;
    static constexpr unsigned long kRemoteExecuteReplyType = 0x09000026;
    // Runs a program on the client machine and waits up to `timeoutSeconds`
    // for it to end. The payload is the local machine's name and a NUL, then
    // the serialised request; `returnCode` receives the process's exit code,
    // the reply body's first word (big-endian).
    static CYulError ExecRemoteCmdAndWait(const std::string& clientHostName, const std::string& requestXml,
                                          const std::string& localMachine, int& returnCode, int timeoutSeconds,
                                          int flags);

private:
    CYulError fail(unsigned int code, const char* function, std::string text);

    bool m_bypassFirewall = false;
    AuthType_e m_authType = AUTH_NONE;
    CYulSocket m_socket;
    std::vector<unsigned char> m_received;
};
