#include "topology/snapshots/SnapshotToolRun.h"

#include "catalogue/ReplyCode.h"
#include "catalogue/items/ClientReplies.h"
#include "entity/setting/LocalMachineName.h"
#include "framework/LegacyFrame.h"
#include "msg/FkSession.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include <cstring>

namespace {

constexpr const char* kTool = "KZSnapTool.exe";
constexpr int kToolTimeoutSeconds = 120;
constexpr size_t kTextLimit = 1023;
constexpr long kLocalHalvorn = 2;

}  // namespace

SnapshotToolRun SnapshotToolSession::run(const std::string& host, const std::string& arguments) {
    FkSession::kzsRemoteExecuteAsUserRequestType request;
    FkSession::Record1* command = request.getObjectAccessor<FkSession::Record1>(
        true, FkSession::kzsRemoteExecuteAsUserRequestTypeFields::command);
    command->setint64(FkSession::Record1Fields::option, 0);
    command->setstring(FkSession::Record1Fields::executable, kTool);
    command->setstring(FkSession::Record1Fields::arguments, arguments);
    kzsRemoteExecuteResponseType response;
    const CYulError run =
        m_network.ExecRemoteCmdAndWait(host, request, localMachineName(), response, kToolTimeoutSeconds, 0);
    SnapshotToolRun result;
    if (run.IsError()) {
        EvDebug::Error(m_tag, "CKzNetwork::ExecRemoteCmdAndWait() to [%s] returned error %s", host.c_str(),
                       run.AsString().c_str());
        result.errorText = run.GetErrorText();
        return result;
    }
    result.exitCode = response.returnCode;
    result.outcome = response.returnCode == 0 ? SnapshotToolRun::Succeeded : SnapshotToolRun::Failed;
    return result;
}

void SnapshotToolSession::answer(LegacyCall& call, uint32_t status, const std::string& text) {
    sendSnapshotResult(call, status, text);
    m_network.ReplyDisconnect(kToolTimeoutSeconds);
}

bool callerManagesClient(LegacyCall& call, SnapshotToolSession& tool, long clientId) {
    EvSecurityCheck security(call.requestValue());
    if (security.canManageClient(call.userId(), kLocalHalvorn, clientId) == 1) return true;
    tool.answer(call, 0, security.getResponseString());
    return false;
}

bool quotedClientName(const std::string& name, std::string& quoted) {
    for (unsigned char c : name)
        if (c == '"' || c < 0x20 || c == 0x7F) return false;
    quoted = "\"" + name + "\"";
    return true;
}

void sendSnapshotResult(LegacyCall& call, uint32_t status, const std::string& text) {
    char block[4 + kTextLimit] = {};
    std::memcpy(block, &status, sizeof status);
    const size_t length = text.size() < kTextLimit ? text.size() : kTextLimit;
    std::memcpy(block + 4, text.data(), length);
    call.sendReply(ReplyCode::InstalledAgentCheck,
                   [&](LegacyItems& items) { items.addBytes(Item::Status, block, 4 + length); });
}
