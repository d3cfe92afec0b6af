#pragma once
// How the instance setters reach agent programs: the server's own machine
// or the instance's client, the requester name, a status command run to its
// end, and a browse agent's session of one record and its reply.

#include "platform/net/CKzNetwork.h"

#include <memory>
#include <string>

class EvEvent;

namespace dbinstance {

// The name the server gives itself as requester: its client name when the
// platform type says so, else the machine's name (at most 255 characters).
std::string requesterName();
// The network host name of the client, or of the server's own client
// (KZPlatformInfo::getRarazizerHostName); false with the reason in `error`.
bool clientHost(unsigned long clientId, std::string& host, std::string& error);
bool serverHost(std::string& host, std::string& error);
// A name that goes on an agent's command line: one word of at most
// `longest` letters, digits and the characters of `allowed`, nothing a shell
// or the argument split would read.
constexpr size_t kCommandLineWordMax = 128;
constexpr const char* kCommandLineWordMarks = "_.-";
bool commandLineWord(const std::string& name, size_t longest = kCommandLineWordMax,
                     const char* allowed = kCommandLineWordMarks);
// The program name as the client's operating system names it.
std::string programOnClient(const std::string& program, unsigned long clientId);

// How long a status command may run.
constexpr int kStatusTimeoutSeconds = 120;

// Runs `program` with `arguments` on `host` and waits for it (the status
// commands): `onServer` is the request's field 1.
CYulError runStatusCommand(const std::string& host, const std::string& program, const std::string& arguments,
                           bool onServer, kzsRemoteExecuteResponseType& response,
                           int timeoutSeconds = kStatusTimeoutSeconds);

// The status command on the server's own client: false when it did not run,
// after the line "Error [%s] returned from executeRemoteCommand [%s]".
bool runOnServer(EvEvent& event, const char* tag, const std::string& program, const std::string& arguments,
                 kzsRemoteExecuteResponseType& response);

// One session with a browse agent: attach, send one record, receive one;
// or one XML message and its answer.
class BrowseAgentSession {
public:
    CYulError attach(const std::string& host, const std::string& program, const std::string& arguments);
    CYulError send(unsigned long messageType, void* record, size_t size);
    // The reply's type and record (texts valid until the session ends).
    CYulError receive(unsigned long& messageType, void* record, size_t size);
    CYulError sendMessage(const FkMessageBase& message);
    // The answer, a message of a registered set, or none.
    CYulError receiveMessage(std::unique_ptr<FkMessageBase>& reply, int timeoutSeconds);
    // Closes the channel the agent answers on.
    void close();

private:
    CKzNetwork m_session;
};

}  // namespace dbinstance
