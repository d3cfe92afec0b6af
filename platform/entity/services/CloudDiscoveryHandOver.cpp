// The cloud discoveries of EvExternal handed to a client's access nodes: the
// program "CloudAppDiscovery.exe" runs on the first node that can be reached,
// in the nodes' stored order (an instance's member servers for the Office 365
// discovery, the client's access nodes for the OneDrive one).

#include "catalogue/AppType.h"
#include "msg/FkSession.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/DbRemoteExecUtil.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"

#include <list>
#include <string>

namespace {

constexpr const char* kTag = "EvExternal::CloudDiscovery";
constexpr const char* kProgram = "CloudAppDiscovery.exe";
constexpr int kWaitSeconds = 120;
constexpr int kNoAccessNode = 1, kNodesUnread = 2;

std::string argumentsOf(const EvExternal::CloudDiscovery& discovery) {
    std::string line = discovery.instanceId ? "-o Office365Discovery" : "-o OneDriveV2Discovery";
    line += " -clientId " + std::to_string(discovery.clientId);
    if (discovery.instanceId) line += " -instanceId " + std::to_string(discovery.instanceId);
    line += " -discoveryType " + std::to_string(discovery.discoveryType);
    if (discovery.instanceId) line += discovery.incremental ? " -incremental 1" : " -incremental 0";
    return line;
}

int handOver(const EvExternal::CloudDiscovery& discovery) {
    std::list<unsigned long long> nodes;
    // Every node of the client, whatever agents it has.
    const int read =
        discovery.instanceId
            ? DbRemoteExecUtil::GetAccessNodesForCloudApps(nodes, discovery.instanceId, 0, discovery.clientId, 0)
            : DbRemoteExecUtil::GetAccessNodes(nodes, discovery.clientId, AppType::VirtualServer);
    if (read != 0) {
        EvDebug::Error(kTag, "The access nodes of client [%lu] cannot be read.", discovery.clientId);
        return kNodesUnread;
    }
    FkSession::kzsRemoteExecuteAsUserRequestType request;
    auto* command = request.getObjectAccessor<FkSession::Record1>(
        true, FkSession::kzsRemoteExecuteAsUserRequestTypeFields::command);
    command->setint64(FkSession::Record1Fields::option, 0);
    command->setstring(FkSession::Record1Fields::executable, kProgram);
    command->setstring(FkSession::Record1Fields::arguments, argumentsOf(discovery));
    const std::string requester = KZPlatformInfo().getLocalMachineName();
    for (unsigned long long node : nodes) {
        KZClient client(static_cast<unsigned long>(node));
        std::string host;
        if (client.lookup() != 0 || client.getNetworkHostnameMangled(host) != 0 || host.empty()) continue;
        kzsRemoteExecuteResponseType response;
        if (CKzNetwork::ExecRemoteCmdAndWait(host, request, requester, response, kWaitSeconds, 0).IsError()) {
            EvDebug::Error(kTag, "%s could not be run on access node [%s].", kProgram, host.c_str());
            continue;
        }
        EvDebug::Error(kTag, "%s ended on access node [%s] with code [%d].", kProgram, host.c_str(),
                       static_cast<int>(response.returnCode));
        return response.returnCode;
    }
    EvDebug::Error(kTag, "No access node of client [%lu] took the discovery.", discovery.clientId);
    return kNoAccessNode;
}

[[maybe_unused]] const bool g_registered = (EvExternal::setCloudDiscoveryRunner(handOver), true);

}  // namespace
