#include "agents/AgentChannel.h"

#include "msg/FkSession.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvEvent.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/net/kzsDatabuf.h"
#include "platform/settings/KZPlatformInfo.h"

#include <cctype>
#include <cstring>

namespace dbinstance {

namespace {

constexpr int kAttachTimeoutSeconds = 120;
constexpr int kWindowsClient = 1;

}  // namespace

std::string requesterName() { return KZPlatformInfo().getLocalMachineName(); }

bool clientHost(unsigned long clientId, std::string& host, std::string& error) {
    KZClient client(clientId);
    if (int rc = client.lookup(); rc != 0) {
        error = client.getErrorString(rc);
        return false;
    }
    if (int rc = client.getNetworkHostnameMangled(host); rc != 0 || host.empty()) {
        error = "the client " + std::to_string(clientId) + " has no network host name";
        return false;
    }
    return true;
}

bool serverHost(std::string& host, std::string& error) {
    char name[1024] = {};
    if (!KZPlatformInfo().getRarazizerHostName(name, sizeof name)) {
        error = "the local settings name no host of the server's own client";
        return false;
    }
    KZClient client(name, false, 0);
    if (int rc = client.lookup(); rc != 0) {
        error = "the server's own client " + std::string(name) + " is not known: " + client.getErrorString(rc);
        return false;
    }
    if (int rc = client.getNetworkHostnameMangled(host); rc != 0 || host.empty()) {
        error = "the server's own client has no network host name";
        return false;
    }
    return true;
}

bool commandLineWord(const std::string& name, size_t longest, const char* allowed) {
    if (name.empty() || name.size() > longest) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && (c == '\0' || !std::strchr(allowed, c))) return false;
    return true;
}

std::string programOnClient(const std::string& program, unsigned long clientId) {
    return KZSimSystemOS(1).getClientOS(clientId) == kWindowsClient ? program + ".exe" : program;
}

CYulError runStatusCommand(const std::string& host, const std::string& program, const std::string& arguments,
                           bool onServer, kzsRemoteExecuteResponseType& response, int timeoutSeconds) {
    FkSession::kzsRemoteExecuteAsUserRequestType request;
    FkSession::Record1* command = request.getObjectAccessor<FkSession::Record1>(
        true, FkSession::kzsRemoteExecuteAsUserRequestTypeFields::command);
    command->setstring(FkSession::Record1Fields::executable, program);
    command->setstring(FkSession::Record1Fields::arguments, arguments);
    command->setint64(FkSession::Record1Fields::option, onServer ? 1 : 0);
    return CKzNetwork::ExecRemoteCmdAndWait(host, request, requesterName(), response, timeoutSeconds, 0);
}

bool runOnServer(EvEvent& event, const char* tag, const std::string& program, const std::string& arguments,
                 kzsRemoteExecuteResponseType& response) {
    std::string host, error;
    if (serverHost(host, error)) {
        const CYulError run = runStatusCommand(host, program, arguments, true, response);
        if (!run.IsError()) return true;
        error = run.AsString();
    }
    event.Error(tag, "Error [%s] returned from executeRemoteCommand [%s]", error.c_str(), program.c_str());
    return false;
}

CYulError BrowseAgentSession::attach(const std::string& host, const std::string& program,
                                     const std::string& arguments) {
    FkSession::kzsExecuteRemoteCommandType command;
    command.setint64(FkSession::kzsExecuteRemoteCommandTypeFields::session, 1);
    command.setint64(FkSession::kzsExecuteRemoteCommandTypeFields::option, 0);
    command.setstring(FkSession::kzsExecuteRemoteCommandTypeFields::arguments, arguments);
    command.setstring(FkSession::kzsExecuteRemoteCommandTypeFields::executable, program);
    return m_session.Attach_RemoteCommand(host, command, nullptr, requesterName(), kAttachTimeoutSeconds, 0);
}

CYulError BrowseAgentSession::send(unsigned long messageType, void* record, size_t size) {
    kzsDatabuf_v2 data;
    data.setExternalBuffer(record, size);
    bool timedOut = false;
    return m_session.SendXDRMessage(messageType, &data, 0, -1, timedOut);
}

CYulError BrowseAgentSession::receive(unsigned long& messageType, void* record, size_t size) {
    kzsDatabuf_v2 data;
    data.setExternalBuffer(record, size);
    bool noData = false;
    return m_session.ReceiveXDRMessage(&messageType, &data, nullptr, 0, -1, noData);
}

CYulError BrowseAgentSession::sendMessage(const FkMessageBase& message) {
    bool timedOut = false;
    return m_session.SendXMLMessage(message, 0, -1, timedOut);
}

CYulError BrowseAgentSession::receiveMessage(std::unique_ptr<FkMessageBase>& reply, int timeoutSeconds) {
    unsigned long type = 0;
    FkMessageBase* received = nullptr;
    bool timedOut = false;
    const CYulError result = m_session.ReceiveXMLMessage(&type, &received, nullptr, 0, timeoutSeconds, timedOut);
    reply.reset(received);
    return result;
}

void BrowseAgentSession::close() { m_session.ReplyDisconnect(kAttachTimeoutSeconds); }

}  // namespace dbinstance
