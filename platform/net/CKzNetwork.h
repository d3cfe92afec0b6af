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

class FkMessageBase;
class kzsDatabuf_v2;

// A library on a machine that a session attaches to: its library key and
// its entry key, each NUL-terminated, and a flag word.
struct kzsExecuteRemoteDllType {
    char libraryName[257] = {};
    char entryName[257] = {};
    uint32_t flags = 0;
};

// The answer of a program run on a machine: its return code, a word the
// program adds, and its error text.
struct kzsRemoteExecuteResponseType {
    int32_t returnCode = 0;
    uint32_t word = 0;
    std::string errorText;
};

// A file a client machine hands to the server: the caller names the local
// directory and file name; the transfer fills the size and the status.
struct kzsFilexferRequest {
    std::string directory;
    std::string fileName;
    long long size = 0;
    int status = -1;
};

// The ports of a central server's session service, and the name of the
// registered service they belong to (31 characters at most and a NUL).
struct CSessionPort {
    CSessionPort(uint16_t first, uint16_t second) : first(first), second(second) {}
    // False, the name left empty, when `service` does not fit.
    bool setName(const std::string& service);
    uint16_t first;
    uint16_t second;
    char name[32] = {};
};

class CKzNetwork {
public:
    enum AuthType_e { AUTH_NONE = 0, AUTH_PASSWORD = 1, AUTH_CERTIFICATE = 2 };

    // The message type of the replies of a client machine.
    static constexpr unsigned long kClientReplyType = 0x0900070B;
    // Largest message a session accepts.
    static constexpr uint32_t kMaxMessageSize = 1u << 20;
    // How long a receive without a limit of its own waits.
    static constexpr int kReceiveLimitSeconds = 900;

    CKzNetwork() = default;
    // The two ports registered on this machine for the service `port.name`:
    // the section "RegisteredPorts" of the local settings, `NAME = FIRST,
    // SECOND`. Only the local machine (no `host`) is known; the flags and the
    // wait are not used. An error names a service without a registration.
    static CYulError LookupRegisteredPorts(const char* host, const char* service, bool, CSessionPort& port, bool* found,
                                           int waitSeconds, bool& remote);
    ~CKzNetwork();
    CKzNetwork(const CKzNetwork&) = delete;
    CKzNetwork& operator=(const CKzNetwork&) = delete;

    void SetAuthenticationMethod(AuthType_e method) { m_authType = method; }
    // False: the session goes through the machine's firewall route (the
    // directory entry's second endpoint).
    void setBypassFirewall(bool bypass) { m_bypassFirewall = bypass; }

    // Connects to the client machine that the directory names (a negative
    // time-out waits without limit).
    CYulError Connect(const std::string& clientHostName, int timeoutSeconds);
    bool isConnected() const { return m_socket.isValid(); }

    // Sends the buffer's bytes as one message of `messageType`. A client that
    // stops reading fails the send after 120 s (scaled); `timedOut` stays false.
    CYulError SendXDRMessage(unsigned long messageType, kzsDatabuf_v2* data, int flags, int timeoutSeconds,
                             bool& timedOut);
    // Waits up to `timeoutSeconds` (negative: the handlers' receive limit,
    // kReceiveLimitSeconds) for one message and fills the receive record that
    // `record` is bound to (kzsReceiveRecord). Nothing within the time-out:
    // an error with `noData` set. A broken, malformed or oversized message is
    // an error and closes the session.
    //
    // On a session that Attach_RemoteCommand opened, records other than XML
    // messages are typed (AgentRecords.h): a send encodes the record that `data` is bound to by
    // the layout of `messageType` (none: an error), and a receive sets
    // `messageType` to the XDR type of the reply and decodes a record of a
    // known type into the struct that `record` is bound to, whose texts stay
    // readable until the next receive; a reply of an unknown type leaves the
    // struct zeroed.
    CYulError ReceiveXDRMessage(unsigned long* messageType, kzsDatabuf_v2* record, void* reserved, int flags,
                                int timeoutSeconds, bool& noData);
    // Releases the message of the last receive and clears the record.
    void FreeReceivedMessage(unsigned long messageType, kzsDatabuf_v2* record);
    CYulError Disconnect(int timeoutSeconds, bool& noData);
    // Closes the channel an agent program answers on (the session).
    CYulError ReplyDisconnect(int timeoutSeconds);

    // One request of `messageType` and its one reply, on a session of its
    // own to `hostName`: `replyBody` receives the reply's body (after its
    // type and size) when its response type is `replyType`.
    static CYulError Exchange(const std::string& hostName, unsigned long messageType, const std::string& payload,
                              unsigned long replyType, std::string& replyBody, int timeoutSeconds);

    // The message type of a program run on a client machine and of its answer.
    static constexpr unsigned long kRemoteExecuteType = 0x09000025;
    static constexpr unsigned long kRemoteExecuteReplyType = 0x09000026;
    // Runs the program that `request` names (a kzsRemoteExecuteAsUserRequestType)
    // on the machine and waits up to `timeoutSeconds` for it to end. The
    // payload is the requester's name and a NUL, then the serialised request
    // (XMLEncoder::serializeCommand: its arguments keep their control bytes);
    // the reply's body holds the return code, the program's word (both
    // big-endian, the word absent for 0) and the error text. An error when the
    // program did not run.
    static CYulError ExecRemoteCmdAndWait(const std::string& hostName, const FkMessageBase& request,
                                          const std::string& requester, kzsRemoteExecuteResponseType& response,
                                          int timeoutSeconds, int flags);
    // The generic text of this thread's last failed ExecRemoteCmdAndWait
    // (empty when the last one ran).
    static std::string GetLastErrorGenericText();

    // The message type that starts an agent program on a machine for a
    // session, and of its answer.
    static constexpr unsigned long kAttachType = 0x0900002D;
    static constexpr unsigned long kAttachReplyType = 0x0900002E;
    // Starts the program that `command` names (a kzsExecuteRemoteCommandType)
    // on the machine and keeps the session to it open for typed records. The
    // payload is the requester's name and a NUL, then the serialised command;
    // the answer's body is a big-endian status (0: started) and a text. An
    // error when the machine cannot be reached or the program did not start.
    CYulError Attach_RemoteCommand(const std::string& hostName, const FkMessageBase& command, const char* reserved,
                                   const std::string& requester, int timeoutSeconds, int flags);

    // The message type that attaches a session to a library on a machine,
    // and of its answer.
    static constexpr unsigned long kAttachLibraryType = 0x09000029;
    static constexpr unsigned long kAttachLibraryReplyType = 0x0900002A;
    // Attaches the session to the library that `library` names on the
    // machine, for XML messages. The payload is the requester's name, the
    // library key and the entry key, each with its NUL, then the flag word
    // (big-endian); the answer's body is a big-endian status (0: attached)
    // and a text. An error when the machine cannot be reached or refuses.
    CYulError Attach_RemoteDLL(const std::string& hostName, const kzsExecuteRemoteDllType& library,
                               const std::string& requester, int timeoutSeconds, int flags);

    // The message type that attaches a session to a service on a machine,
    // and of its answer.
    static constexpr unsigned long kAttachServiceType = 0x09000033;
    static constexpr unsigned long kAttachServiceReplyType = 0x09000034;
    // Attaches the session to the service named `serviceName` on the machine,
    // for XML messages. The payload is the requester's name and the service
    // name, each with its NUL; the answer's body is a big-endian status (0:
    // attached) and a text. An error when the machine cannot be reached or
    // refuses.
    CYulError Attach_RemoteService(const std::string& hostName, const std::string& serviceName,
                                   const std::string& requester, int timeoutSeconds, int flags);

    // The message type of an XML message, both ways, on an attached session
    // (an agent's session of typed records too).
    static constexpr unsigned long kXmlMessageType = 0x0900002B;
    // Sends the message's XML (no declaration) as one message.
    CYulError SendXMLMessage(const FkMessageBase& message, int flags, int timeoutSeconds, bool& timedOut);
    // Sends a request's XML text as it came (its declaration left out), so
    // that fields no definition names reach the peer too.
    CYulError SendXMLMessage(const std::string& xml, int flags, int timeoutSeconds, bool& timedOut);
    // Waits up to `timeoutSeconds` (negative: kReceiveLimitSeconds) for one
    // XML message and decodes it into a new message of a registered set,
    // which the caller deletes; `messageType` receives its class key. Nothing
    // within the time-out: an error with `timedOut` set. Another kind of
    // message or XML that does not decode is an error.
    CYulError ReceiveXMLMessage(unsigned long* messageType, FkMessageBase** reply, void* header, int flags,
                                int timeoutSeconds, bool& timedOut);
    // The message type that asks a machine for the file a program of it wrote
    // for the server, and of its answer.
    static constexpr unsigned long kFileTransferType = 0x09000031;
    static constexpr unsigned long kFileTransferReplyType = 0x09000032;
    // Receives the file a program on `hostName` wrote under the remote form of
    // the transfer's path (its blanks as "^") and writes it to that path,
    // replacing what was there. The request's payload is the remote path and
    // a NUL; the answer's body a big-endian status (0: the file follows) and
    // the file's bytes. A file name that is not a plain name is refused; no
    // answer within the time-out is an error with `timedOut` set.
    CYulError PutFileResponse(bool resume, kzsFilexferRequest& transfer, const std::string& hostName,
                              int timeoutSeconds, bool& timedOut);
    // The message type that hands a file of the server to a machine, and of
    // its answer.
    static constexpr unsigned long kFilePushType = 0x0900002F;
    static constexpr unsigned long kFilePushReplyType = 0x09000030;
    // Sends the file of `directory` that the transfer names to the attached
    // machine, which decides where it lives. The payload is the file name
    // and a NUL, then the file's bytes; the answer's body is a big-endian
    // status (0: taken). A file name that is not a plain name, or a file
    // that cannot be read, is refused before anything is sent.
    CYulError PutFileRequest(const std::string& directory, kzsFilexferRequest& transfer, int timeoutSeconds,
                             bool& timedOut);
    // The remote form of a local path: every blank as "^".
    static std::string remoteFileName(const std::string& localPath);

    // The message type that attaches a session to a central server's session
    // port, and of its answer.
    static constexpr unsigned long kAttachPortType = 0x09000035;
    static constexpr unsigned long kAttachPortReplyType = 0x09000036;
    // Attaches the session to the session port of the central server that
    // `address` (HOST*CLIENT*PORT) names, for XML messages. The payload is the
    // requester's name with its NUL, then the two ports (big-endian 32 bits);
    // the answer's body is a big-endian status (0: attached), the server's
    // protocol version and service-pack level (big-endian 32 bits each) and a
    // text. An error when the machine cannot be reached or refuses.
    CYulError Attach_RemotePort(const std::string& address, const CSessionPort& port, const std::string& requester,
                                int timeoutSeconds, bool& cancel);
    // What the central server told at the last Attach_RemotePort; an error
    // on a session that was not attached so.
    CYulError GetProtocolVersion(unsigned int& version) const;
    CYulError GetRemoteServicePackVersion(int& level) const;
    // The number and text of this session's last failure (0 and empty when
    // none failed).
    void GetLastErrorGenericText(unsigned long& number, std::string& text, int flags) const;

    // The host name the session was last connected to.
    const std::string& GetPeerName() const { return m_peerName; }

private:
    CYulError fail(unsigned int code, const char* function, std::string text);
    // One request and its one reply on this connected session: `replyBody`
    // receives the reply's body when its response type is `replyType`.
    CYulError roundTrip(const std::string& hostName, unsigned long messageType, const std::string& payload,
                        unsigned long replyType, std::string& replyBody, int timeoutSeconds);
    // Connects and sends `payload` as `messageType`; the answer of
    // `replyType` must hold status 0, else its text is the error's. The
    // `factWords` 32-bit words between the status and the text go to `facts`.
    CYulError attachSession(const std::string& hostName, unsigned long messageType, const std::string& payload,
                            unsigned long replyType, const char* function, int timeoutSeconds, size_t factWords = 0,
                            std::string* facts = nullptr);
    // The typed record of an agent session's reply.
    CYulError receiveRecord(const std::string& payload, unsigned long* messageType, kzsDatabuf_v2* record);

    bool m_bypassFirewall = true;
    bool m_portAttached = false;
    unsigned int m_protocolVersion = 0;
    int m_servicePackLevel = 0;
    unsigned long m_lastErrorNumber = 0;
    std::string m_lastErrorText;
    AuthType_e m_authType = AUTH_NONE;
    CYulSocket m_socket;
    std::string m_peerName;
    std::vector<unsigned char> m_received;
    // Texts of the last record received on an agent session.
    std::vector<char> m_recordTexts;
    bool m_agentSession = false;
};
