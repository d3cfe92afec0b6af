#pragma once
// Starts a tool on a client machine: the machine's client is handed the
// tool's execute-command request and answers whether it launched it.
//
//   to the client    type 0x09000027, payload = the requester's name and a NUL,
//                    then the request's XML
//   from the client  response type 0x09000028, body = a big-endian status
//                    (0: launched) and a text

#include <string>

class KzRemoteExecuteProcess {
public:
    static constexpr unsigned long kExecuteToolType = 0x09000027;
    static constexpr unsigned long kExecuteToolReplyType = 0x09000028;

    // The tool `executable` with `arguments` in `programPath` on the machine of
    // client `clientId`; `wait` asks the client to answer once the tool ended,
    // within `timeoutSeconds`.
    KzRemoteExecuteProcess(unsigned long clientId, std::string executable, std::string arguments,
                           std::string programPath, bool wait, int timeoutSeconds);

    // Sends the serialised request: 0 when the client launched the tool, else
    // the client's status or the network's code (errorText() tells why).
    int remoteExecuteTool(const std::string& requestXml);
    const std::string& errorText() const { return m_error; }
    // The text the client sent after its status, whatever the status.
    const std::string& resultText() const { return m_result; }

private:
    unsigned long m_clientId;
    std::string m_executable, m_arguments, m_programPath;
    bool m_wait;
    int m_timeoutSeconds;
    std::string m_error;
    std::string m_result;
};
