#pragma once
// Starts a tool on a client machine: the machine's client is handed the
// tool's execute-command request and answers whether it launched it.
//
//   to the client    type 0x09000027, payload = the requester's name and a NUL,
//                    then the request's XML (an App::ExecuteCommandReq)
//   from the client  response type 0x09000028, body = a big-endian status
//                    (0: launched) and a text

#include "platform/msg/FkField.h"

#include <string>

class KzRemoteExecuteProcess {
public:
    static constexpr unsigned long kExecuteToolType = 0x09000027;
    static constexpr unsigned long kExecuteToolReplyType = 0x09000028;
    // The wait for a run that names none (a time-out of 0 or below).
    static constexpr int kDefaultTimeoutSeconds = 900;

    // The tool `executable` with `arguments` in `programPath` on the machine of
    // client `clientId`; `wait` asks the client to answer once the tool ended,
    // within `timeoutSeconds`.
    KzRemoteExecuteProcess(unsigned long clientId, std::string executable, std::string arguments,
                           std::string programPath, bool wait, int timeoutSeconds);

    // What the request of remoteExecuteTool(reply) carries besides the
    // constructor's values: a script and its type, the account to run as
    // (the password in its stored form, never logged) and whether the
    // client must authenticate that account.
    void setScriptType(int type);
    void setScript(const std::string& script);
    void setUserImpersonation(const std::string& userName, const FkProtectedText& password);
    void setRequireAuthentication(bool required);

    // Runs the runner's command on the client: the request is an
    // App::ExecuteCommandReq of the runner's values. `reply` receives the
    // client's App::ExecuteToolResp when it ran the command (0), else an
    // App::ExecuteToolResp whose error code and text say why (the client's
    // status or the network's code, returned).
    int remoteExecuteTool(std::string& reply);
    // Sends `requestXml` as it is: 0 when the client launched the tool, else
    // the client's status or the network's code (errorText() tells why).
    int remoteExecuteRequest(const std::string& requestXml);
    const std::string& errorText() const { return m_error; }
    // The text the client sent after its status, whatever the status.
    const std::string& resultText() const { return m_result; }

private:
    std::string commandRequest() const;

    unsigned long m_clientId;
    std::string m_executable, m_arguments, m_programPath;
    bool m_wait;
    int m_timeoutSeconds;
    bool m_hasScript = false;
    int m_scriptType = 0;
    std::string m_script;
    bool m_impersonates = false;
    std::string m_userName;
    FkProtectedText m_password;
    bool m_requireAuthentication = false;
    std::string m_error;
    std::string m_result;
};
