#include "platform/net/CKzNetwork.h"

#include "platform/msg/FkMessageBase.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/msg/XMLEncoder.h"
#include "platform/net/AgentRecords.h"
#include "platform/net/ClientDirectory.h"
#include "platform/net/FXErrorUtil.h"
#include "platform/net/Frame.h"
#include "platform/net/kzsDatabuf.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstring>

namespace {

// Windows-style error numbers of the session library.
constexpr unsigned int kInvalidParameter = 87;
constexpr unsigned int kNotConnected = 10057;
constexpr unsigned int kConnectionReset = 10054;
constexpr unsigned int kTimedOut = 10060;
constexpr unsigned int kConnectionRefused = 10061;
constexpr unsigned int kInvalidData = 13;
// A client machine that stops reading fails a send after this long.
constexpr int kSendTimeoutSeconds = 120;

// A time-out in seconds as milliseconds: negative waits without limit, and a
// time-out beyond what an int holds in milliseconds is cut to that.
int timeoutMilliseconds(int seconds) {
    if (seconds < 0) return -1;
    constexpr int kLongest = INT_MAX / 1000;
    return (seconds > kLongest ? kLongest : seconds) * 1000;
}

uint32_t be32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

// The payload of a program start: the requester's name and a NUL, then the
// serialised command, whose arguments keep their control characters.
std::string requesterPayload(const std::string& requester, const FkMessageBase& message) {
    std::string payload = requester;
    payload.push_back('\0');
    std::string text;
    XMLEncoder().serializeCommand(message, text);
    return payload + text;
}

}  // namespace

int connectWithin(const ClientEndpoint& endpoint, int timeoutMs, std::string& error, int* errorNumber) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(endpoint.port);
    inet_pton(AF_INET, endpoint.address.c_str(), &address.sin_addr);
    int reason = 0;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        reason = errno;
        error = std::strerror(reason);
        if (errorNumber) *errorNumber = reason;
        return -1;
    }
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (rc != 0 && errno == EINPROGRESS) {
        pollfd pfd{fd, POLLOUT, 0};
        rc = ::poll(&pfd, 1, timeoutMs);
        int soError = 0;
        socklen_t length = sizeof soError;
        if (rc == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length) == 0 && soError == 0) {
            rc = 0;
        } else {
            reason = rc == 0 ? ETIMEDOUT : (soError ? soError : errno);
            error = rc == 0 ? "time-out" : std::strerror(reason);
            rc = -1;
        }
    } else if (rc != 0) {
        reason = errno;
        error = std::strerror(reason);
    }
    if (rc != 0) {
        ::close(fd);
        if (errorNumber) *errorNumber = reason;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    const int sendMs = scaledTimeoutMs(kSendTimeoutSeconds * 1000);
    timeval sendTimeout{sendMs / 1000, (sendMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    return fd;
}

CKzNetwork::~CKzNetwork() { m_socket.close(); }

CYulError CKzNetwork::fail(unsigned int code, const char* function, std::string text) {
    m_lastErrorNumber = code;
    m_lastErrorText = text;
    return FXErrorUtil::ErrorWin32(FXCodeLocation("CKzNetwork", function, __LINE__), code, std::move(text));
}

CYulError CKzNetwork::Connect(const std::string& clientHostName, int timeoutSeconds) {
    m_socket.close();
    ClientEndpoint endpoint;
    std::string error;
    const ClientRoute route = m_bypassFirewall ? ClientRoute::Direct : ClientRoute::Firewall;
    if (!ClientDirectory::lookup(clientHostName, endpoint, error, route))
        return fail(kInvalidParameter, "Connect", error);
    int fd = connectWithin(endpoint, scaledTimeoutMs(timeoutMilliseconds(timeoutSeconds)), error);
    if (fd < 0)
        return fail(kConnectionRefused, "Connect",
                    "cannot connect to client machine '" + clientHostName + "' at " + endpoint.address + ":" +
                        std::to_string(endpoint.port) + ": " + error);
    m_socket.attach(fd);
    m_peerName = clientHostName;
    return CYulError::Success();
}

CYulError CKzNetwork::SendXDRMessage(unsigned long messageType, kzsDatabuf_v2* data, int /*flags*/,
                                     int /*timeoutSeconds*/, bool& timedOut) {
    timedOut = false;
    if (!m_socket.isValid()) return fail(kNotConnected, "SendXDRMessage", "the session is not connected");
    if (!data || (data->size() && !data->data()) || data->size() > kMaxMessageSize)
        return fail(kInvalidParameter, "SendXDRMessage", "no data, or more than a session message holds");
    std::string encoded;
    const void* payload = data->data();
    size_t length = data->size();
    // XML messages travel as their text on every session.
    if (m_agentSession && messageType != kXmlMessageType) {
        const AgentRecordLayout* layout = AgentRecords::find(messageType);
        if (!layout || data->size() < AgentRecords::recordSize(*layout))
            return fail(kInvalidParameter, "SendXDRMessage",
                        "no record of message type " + std::to_string(messageType) + " is bound");
        std::string error;
        if (!AgentRecords::encode(*layout, data->data(), encoded, error))
            return fail(kInvalidParameter, "SendXDRMessage", error);
        if (encoded.size() > kMaxMessageSize)
            return fail(kInvalidParameter, "SendXDRMessage", "the record is larger than a session message holds");
        payload = encoded.data();
        length = encoded.size();
    }
    FrameHeader header;
    header.kind = FrameKind::Request;
    header.messageType = static_cast<uint32_t>(messageType);
    if (!writeFrame(m_socket, header, payload, static_cast<uint32_t>(length))) {
        m_socket.close();
        return fail(kConnectionReset, "SendXDRMessage", "the client machine closed the session or stopped reading");
    }
    return CYulError::Success();
}

CYulError CKzNetwork::ReceiveXDRMessage(unsigned long* messageType, kzsDatabuf_v2* record, void* /*reserved*/,
                                        int /*flags*/, int timeoutSeconds, bool& noData) {
    noData = false;
    if (!messageType || !record || record->size() < sizeof(kzsReceiveRecord) || !record->data())
        return fail(kInvalidParameter, "ReceiveXDRMessage", "no receive record");
    if (!m_socket.isValid()) return fail(kNotConnected, "ReceiveXDRMessage", "the session is not connected");
    if (timeoutSeconds < 0) timeoutSeconds = kReceiveLimitSeconds;
    FrameHeader header;
    std::string payload;
    const FrameReadStatus status =
        readFrame(m_socket, header, payload, timeoutMilliseconds(timeoutSeconds), kMaxMessageSize);
    switch (status) {
    case FrameReadStatus::Ok: break;
    case FrameReadStatus::TimedOut:
        noData = true;
        return fail(kTimedOut, "ReceiveXDRMessage",
                    "no message from the client machine within " + std::to_string(timeoutSeconds) + " s");
    case FrameReadStatus::Closed:
        m_socket.close();
        return fail(kConnectionReset, "ReceiveXDRMessage", "the client machine closed the session");
    case FrameReadStatus::Stalled:
    case FrameReadStatus::Malformed:
    case FrameReadStatus::TooLarge:
        m_socket.close();
        return fail(kInvalidData, "ReceiveXDRMessage",
                    status == FrameReadStatus::TooLarge  ? "message larger than a session accepts"
                    : status == FrameReadStatus::Stalled ? "the client machine stopped half-way through a message"
                                                         : "not a session message");
    }
    if (header.kind != FrameKind::Request) {
        m_socket.close();
        return fail(kInvalidData, "ReceiveXDRMessage", "not a session message");
    }
    const bool xmlMessage =
        payload.size() >= 8 && be32(reinterpret_cast<const unsigned char*>(payload.data())) == kXmlMessageType;
    if (m_agentSession && !xmlMessage) return receiveRecord(payload, messageType, record);
    m_received.assign(payload.begin(), payload.end());
    kzsReceiveRecord filled{header.flushCode, m_received.size(), m_received.data()};
    std::memcpy(record->data(), &filled, sizeof filled);
    *messageType = header.messageType;
    return CYulError::Success();
}

CYulError CKzNetwork::receiveRecord(const std::string& payload, unsigned long* messageType, kzsDatabuf_v2* record) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(payload.data());
    std::memset(record->data(), 0, record->size());
    if (payload.size() < 8 || be32(bytes + 4) != payload.size() - 8) {
        m_socket.close();
        return fail(kInvalidData, "ReceiveXDRMessage", "the agent's message is not an XDR message");
    }
    *messageType = be32(bytes);
    const AgentRecordLayout* layout = AgentRecords::find(*messageType);
    if (!layout) return CYulError::Success();
    if (record->size() < AgentRecords::recordSize(*layout))
        return fail(kInvalidParameter, "ReceiveXDRMessage", "the bound record is smaller than the reply's");
    std::string error;
    if (!AgentRecords::decode(*layout, bytes + 8, payload.size() - 8, record->data(), m_recordTexts, error)) {
        m_socket.close();
        return fail(kInvalidData, "ReceiveXDRMessage", error);
    }
    return CYulError::Success();
}

void CKzNetwork::FreeReceivedMessage(unsigned long /*messageType*/, kzsDatabuf_v2* record) {
    m_received.clear();
    m_received.shrink_to_fit();
    if (record && record->data() && record->size() >= sizeof(kzsReceiveRecord))
        std::memset(record->data(), 0, sizeof(kzsReceiveRecord));
}

CYulError CKzNetwork::Disconnect(int /*timeoutSeconds*/, bool& noData) {
    noData = false;
    m_socket.close();
    m_received.clear();
    m_recordTexts.clear();
    m_agentSession = false;
    m_portAttached = false;
    return CYulError::Success();
}

CYulError CKzNetwork::ReplyDisconnect(int timeoutSeconds) {
    bool noData = false;
    return Disconnect(timeoutSeconds, noData);
}

CYulError CKzNetwork::roundTrip(const std::string& hostName, unsigned long messageType, const std::string& payload,
                                unsigned long replyType, std::string& replyBody, int timeoutSeconds) {
    constexpr size_t kXdrHeader = 8;  // message type and size
    kzsDatabuf_v2 request;
    request.setExternalBuffer(const_cast<char*>(payload.data()), payload.size());
    bool timedOut = false;
    if (CYulError sent = SendXDRMessage(messageType, &request, 0, timeoutSeconds, timedOut); sent.IsError())
        return sent;
    kzsReceiveRecord record{};
    kzsDatabuf_v2 reply;
    reply.setExternalBuffer(&record, sizeof record);
    unsigned long type = 0;
    bool noData = false;
    if (CYulError received = ReceiveXDRMessage(&type, &reply, nullptr, 0, timeoutSeconds, noData); received.IsError())
        return received;
    const bool expected = record.responseType == replyType && record.length >= kXdrHeader;
    if (expected)
        replyBody.assign(reinterpret_cast<const char*>(record.message) + kXdrHeader, record.length - kXdrHeader);
    FreeReceivedMessage(type, &reply);
    if (!expected)
        return fail(kInvalidData, "Exchange",
                    "the client machine '" + hostName + "' answered with another kind of message");
    return CYulError::Success();
}

CYulError CKzNetwork::Exchange(const std::string& hostName, unsigned long messageType, const std::string& payload,
                               unsigned long replyType, std::string& replyBody, int timeoutSeconds) {
    CKzNetwork session;
    if (CYulError connected = session.Connect(hostName, timeoutSeconds); connected.IsError()) return connected;
    return session.roundTrip(hostName, messageType, payload, replyType, replyBody, timeoutSeconds);
}

namespace {
thread_local std::string lastRemoteCommandFailure;
}

std::string CKzNetwork::GetLastErrorGenericText() { return lastRemoteCommandFailure; }

CYulError CKzNetwork::ExecRemoteCmdAndWait(const std::string& hostName, const FkMessageBase& request,
                                           const std::string& requester, kzsRemoteExecuteResponseType& response,
                                           int timeoutSeconds, int /*flags*/) {
    response = kzsRemoteExecuteResponseType();
    lastRemoteCommandFailure.clear();
    std::string body;
    if (CYulError exchanged = Exchange(hostName, kRemoteExecuteType, requesterPayload(requester, request),
                                       kRemoteExecuteReplyType, body, timeoutSeconds);
        exchanged.IsError()) {
        lastRemoteCommandFailure = "The program could not be run on the machine '" + hostName + "'.";
        return exchanged;
    }
    if (body.size() < 4) {
        lastRemoteCommandFailure = "The program on the machine '" + hostName + "' sent no return code.";
        CKzNetwork reporter;
        return reporter.fail(kInvalidData, "ExecRemoteCmdAndWait",
                             "the machine '" + hostName + "' sent no return code");
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    response.returnCode = static_cast<int32_t>(be32(bytes));
    if (body.size() >= 8) {
        response.word = be32(bytes + 4);
        response.errorText.assign(body, 8, std::string::npos);
        response.errorText.resize(strnlen(response.errorText.c_str(), response.errorText.size()));
    }
    return CYulError::Success();
}

CYulError CKzNetwork::attachSession(const std::string& hostName, unsigned long messageType, const std::string& payload,
                                    unsigned long replyType, const char* function, int timeoutSeconds, size_t factWords,
                                    std::string* facts) {
    bool unused = false;
    Disconnect(0, unused);
    if (CYulError connected = Connect(hostName, timeoutSeconds); connected.IsError()) return connected;
    std::string body;
    if (CYulError answered = roundTrip(hostName, messageType, payload, replyType, body, timeoutSeconds);
        answered.IsError()) {
        m_socket.close();
        return answered;
    }
    const size_t textStart = 4 * (1 + factWords);
    if (body.size() < textStart) {
        m_socket.close();
        return fail(kInvalidData, function, "the machine '" + hostName + "' did not answer the attach");
    }
    const uint32_t status = be32(reinterpret_cast<const unsigned char*>(body.data()));
    std::string reason = body.substr(textStart);
    reason.resize(strnlen(reason.c_str(), reason.size()));
    if (status != 0) {
        m_socket.close();
        return fail(status, function,
                    "the machine '" + hostName + "' refused the attach" + (reason.empty() ? "" : ": " + reason));
    }
    if (facts) *facts = body.substr(4, textStart - 4);
    return CYulError::Success();
}

CYulError CKzNetwork::Attach_RemoteCommand(const std::string& hostName, const FkMessageBase& command,
                                           const char* /*reserved*/, const std::string& requester, int timeoutSeconds,
                                           int /*flags*/) {
    CYulError attached = attachSession(hostName, kAttachType, requesterPayload(requester, command), kAttachReplyType,
                                       "Attach_RemoteCommand", timeoutSeconds);
    m_agentSession = !attached.IsError();
    return attached;
}

CYulError CKzNetwork::Attach_RemoteDLL(const std::string& hostName, const kzsExecuteRemoteDllType& library,
                                       const std::string& requester, int timeoutSeconds, int /*flags*/) {
    std::string payload = requester;
    payload.push_back('\0');
    payload.append(library.libraryName, strnlen(library.libraryName, sizeof library.libraryName));
    payload.push_back('\0');
    payload.append(library.entryName, strnlen(library.entryName, sizeof library.entryName));
    payload.push_back('\0');
    for (int shift = 24; shift >= 0; shift -= 8) payload.push_back(static_cast<char>(library.flags >> shift));
    return attachSession(hostName, kAttachLibraryType, payload, kAttachLibraryReplyType, "Attach_RemoteDLL",
                         timeoutSeconds);
}

CYulError CKzNetwork::Attach_RemoteService(const std::string& hostName, const std::string& serviceName,
                                           const std::string& requester, int timeoutSeconds, int /*flags*/) {
    std::string payload = requester;
    payload.push_back('\0');
    payload += serviceName;
    payload.push_back('\0');
    return attachSession(hostName, kAttachServiceType, payload, kAttachServiceReplyType, "Attach_RemoteService",
                         timeoutSeconds);
}

CYulError CKzNetwork::Attach_RemotePort(const std::string& address, const CSessionPort& port,
                                        const std::string& requester, int timeoutSeconds, bool& /*cancel*/) {
    std::string payload = requester;
    payload.push_back('\0');
    for (uint32_t value : {uint32_t{port.first}, uint32_t{port.second}})
        for (int shift = 24; shift >= 0; shift -= 8) payload.push_back(static_cast<char>(value >> shift));
    std::string facts;
    if (CYulError done = attachSession(address, kAttachPortType, payload, kAttachPortReplyType, "Attach_RemotePort",
                                       timeoutSeconds, 2, &facts);
        done.IsError())
        return done;
    const auto* bytes = reinterpret_cast<const unsigned char*>(facts.data());
    m_protocolVersion = be32(bytes);
    m_servicePackLevel = static_cast<int>(be32(bytes + 4));
    m_portAttached = true;
    return CYulError::Success();
}

CYulError CKzNetwork::GetProtocolVersion(unsigned int& version) const {
    if (!m_portAttached)
        return FXErrorUtil::ErrorWin32(FXCodeLocation("CKzNetwork", "GetProtocolVersion", __LINE__), kNotConnected,
                                       "the session is not attached to a session port");
    version = m_protocolVersion;
    return CYulError::Success();
}

CYulError CKzNetwork::GetRemoteServicePackVersion(int& level) const {
    if (!m_portAttached)
        return FXErrorUtil::ErrorWin32(FXCodeLocation("CKzNetwork", "GetRemoteServicePackVersion", __LINE__),
                                       kNotConnected, "the session is not attached to a session port");
    level = m_servicePackLevel;
    return CYulError::Success();
}

void CKzNetwork::GetLastErrorGenericText(unsigned long& number, std::string& text, int /*flags*/) const {
    number = m_lastErrorNumber;
    text = m_lastErrorText;
}

namespace {

// XML messages travel as they are, also on an agent's session of typed records.
class UntypedMessages {
public:
    explicit UntypedMessages(bool& agentSession) : m_agentSession(agentSession), m_saved(agentSession) {
        m_agentSession = false;
    }
    ~UntypedMessages() { m_agentSession = m_saved; }
    UntypedMessages(const UntypedMessages&) = delete;
    UntypedMessages& operator=(const UntypedMessages&) = delete;

private:
    bool& m_agentSession;
    bool m_saved;
};

}  // namespace

CYulError CKzNetwork::SendXMLMessage(const FkMessageBase& message, int flags, int timeoutSeconds, bool& timedOut) {
    timedOut = false;
    std::string text;
    if (message.serialize(text, true) != 0)
        return fail(kInvalidParameter, "SendXMLMessage", "the message does not serialise");
    return SendXMLMessage(text, flags, timeoutSeconds, timedOut);
}

CYulError CKzNetwork::SendXMLMessage(const std::string& xml, int flags, int timeoutSeconds, bool& timedOut) {
    timedOut = false;
    UntypedMessages untyped(m_agentSession);
    size_t start = xml.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && xml.compare(start, 5, "<?xml") == 0) {
        const size_t declarationEnd = xml.find("?>", start);
        start = declarationEnd == std::string::npos ? std::string::npos : declarationEnd + 2;
    }
    std::string text = start == std::string::npos ? std::string() : xml.substr(start);
    if (text.empty()) return fail(kInvalidParameter, "SendXMLMessage", "the message is empty");
    kzsDatabuf_v2 data;
    data.setExternalBuffer(text.data(), text.size());
    return SendXDRMessage(kXmlMessageType, &data, flags, timeoutSeconds, timedOut);
}

CYulError CKzNetwork::ReceiveXMLMessage(unsigned long* messageType, FkMessageBase** reply, void* /*header*/, int flags,
                                        int timeoutSeconds, bool& timedOut) {
    constexpr size_t kXdrHeader = 8;
    timedOut = false;
    UntypedMessages untyped(m_agentSession);
    if (!reply) return fail(kInvalidParameter, "ReceiveXMLMessage", "no place for the reply");
    *reply = nullptr;
    kzsReceiveRecord record{};
    kzsDatabuf_v2 buffer;
    buffer.setExternalBuffer(&record, sizeof record);
    unsigned long type = 0;
    if (CYulError received = ReceiveXDRMessage(&type, &buffer, nullptr, flags, timeoutSeconds, timedOut);
        received.IsError())
        return received;
    const auto* bytes = static_cast<const unsigned char*>(record.message);
    const bool xml = record.responseType == kXmlMessageType && record.length >= kXdrHeader &&
                     be32(bytes + 4) == record.length - kXdrHeader;
    std::string text;
    if (xml) text.assign(reinterpret_cast<const char*>(bytes) + kXdrHeader, record.length - kXdrHeader);
    FreeReceivedMessage(type, &buffer);
    if (!xml) return fail(kInvalidData, "ReceiveXMLMessage", "the machine '" + m_peerName + "' sent no XML message");
    *reply = XMLDecoder().unSerialize(text, nullptr);
    if (!*reply)
        return fail(kInvalidData, "ReceiveXMLMessage",
                    "the machine '" + m_peerName + "' sent XML that names no known message");
    if (messageType) *messageType = (*reply)->getTagID();
    return CYulError::Success();
}
