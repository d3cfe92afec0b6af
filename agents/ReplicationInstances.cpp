// The Oracle instances that a replication agent knows on a client, with
// their connection settings, for the console's replication dialogs. The
// Oracle user, the SQL connect text and the device-detection account go
// sealed for the console's session.

#include "agents/AgentsHandlers.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include <cstdint>
#include <cstdlib>
#include <list>
#include <memory>
#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgGetReplicationInstances";
constexpr long kHalvorn = 2;
// A sealed item holds the sealed bytes whatever their length.
constexpr size_t kSealedLimit = 1 << 20;

// The request: its Halvorn and client, then the agent and the agent-type filter.
struct MsgGetReplicationInstances {
    uint32_t requestValue[2];
    uint32_t halvornId, clientId;
    uint32_t appType, agentTypeFilter;
};

constexpr auto kGetReplicationInstances =
    LegacyFrame<MsgGetReplicationInstances>::tagged(kTag).replies(ReplyCode::ReplicationInstances);

std::unique_ptr<ApplicationTypeReplication> agentOf(unsigned long clientId, unsigned long appType) {
    if (appType == AppType::UnixReplication) return std::make_unique<ApplicationTypeUnixReplication>(clientId, appType);
    if (AppTypeSet::fileReplicationAgents(appType))
        return std::make_unique<ApplicationTypeFileReplication>(clientId, appType);
    return std::make_unique<ApplicationTypeReplication>(clientId, appType);
}

// A getter's text; a failure is logged and the item still goes with what it gave.
template <class Getter>
std::string setting(const std::string& instance, const char* failureLine, Getter get) {
    std::string value;
    if (int rc = get(instance, value)) EvDebug::Error(kTag, failureLine, rc);
    return value;
}

class ReplicationInstances {
public:
    ReplicationInstances(LegacyCall& call, ApplicationTypeReplication& agent) : m_call(call), m_agent(agent) {}

    // False when the browser session closed: the reply ends where it is.
    bool sendInstance(const std::string& instance) {
        LegacyItems& items = m_call.items();
        items.addText(Item::SubclientInstanceName, instance);
        const std::string user =
            setting(instance, "Error [%d] returned from getOracleUser.",
                    [&](const std::string& i, std::string& v) { return m_agent.getOracleUser(i, v); });
        if (!sealed(Item::OracleUserCredential, user)) return false;
        items.addText(Item::OracleHome,
                      setting(instance, "Error [%d] returned from getOracleHome.",
                              [&](const std::string& i, std::string& v) { return m_agent.getOracleHome(i, v); }));
        const std::string connect =
            setting(instance, "Error [%d] returned from getSqlConnect.",
                    [&](const std::string& i, std::string& v) { return m_agent.getOracleSQLConnect(i, v); });
        if (!sealed(Item::SqlConnectCredential, connect)) return false;
        items.addText(Item::SqlConnectMachine, setting(instance, "Error [%d] returned from getSqlConnectMachine.",
                                                       [&](const std::string& i, std::string& v) {
                                                           return m_agent.getOracleSQLConnectSvc(i, v);
                                                       }));
        items.addText(Item::TnsAdmin,
                      setting(instance, "Error [%d] returned from getTNSAdmin.",
                              [&](const std::string& i, std::string& v) { return m_agent.getOracleTNSAdmin(i, v); }));
        items.addText(Item::OracleVersion,
                      setting(instance, "Error [%d] returned from getOracleVersion.",
                              [&](const std::string& i, std::string& v) { return m_agent.getOracleVersion(i, v); }));
        int status = 0;
        if (int rc = m_agent.getOracleStatus(instance, status))
            EvDebug::Error(kTag, "Error [%d] returned from getOracleStatus.", rc);
        items.addText(Item::OracleStatus, std::to_string(status));
        items.addEnd(static_cast<uint32_t>(itemId(Item::End)));
        return true;
    }

    // The device-detection account, when both its parts are configured.
    void sendDeviceDetection() {
        std::string user, domain;
        if (int rc = m_agent.getDeviceDetectionUser(user)) {
            EvDebug::Error(kTag, "getDeviceDetectionUser() failed to get user id with error code %d.", rc);
            return;
        }
        if (int rc = m_agent.getDeviceDetectionDomain(domain)) {
            EvDebug::Error(kTag, "getDeviceDetectionUser() failed to get domain with error code %d.", rc);
            return;
        }
        if (sealed(Item::DeviceDetectionUser, user) && m_sealedSent)
            m_call.items().addText(Item::DeviceDetectionDomain, domain);
    }

private:
    // The sealed item, after the browser session is checked: false when it closed.
    bool sealed(ItemId item, const std::string& text) {
        m_sealedSent = false;
        if (!m_call.sessionStillOpen(kTag)) return false;
        m_sealedSent = m_call.items().addSealed(item, m_call.info(), text, kSealedLimit);
        if (!m_sealedSent) EvDebug::Error(kTag, "%s", "Failed to EncryptData for username");
        return true;
    }

    LegacyCall& m_call;
    ApplicationTypeReplication& m_agent;
    bool m_sealedSent = false;
};

// An instance of another agent type than the filter asks for is left out;
// one without an agent type stays.
bool wanted(ApplicationTypeReplication& agent, const std::string& instance, uint32_t filter) {
    int agentType = 0;
    const int rc = agent.getOracleAgentType(instance, agentType);
    if (rc == kEntityNotFound) return true;
    if (rc != 0) {
        EvDebug::Error(kTag, "Error [%d] returned from getOracleAgentType.", rc);
        return true;
    }
    return static_cast<uint32_t>(agentType) == filter;
}

}  // namespace

long AgentsHandlers::onMsgGetReplicationInstances(MessageInfo* info) {
    return runLegacyFrame(
        *this, kGetReplicationInstances, info, [&](LegacyCall& call, const MsgGetReplicationInstances& r) -> long {
            EvSecurityCheck rights(call.requestValue());
            if (rights.canManageApplication(call.userId(), kHalvorn, r.clientId, r.appType, 0, 0, 0) != 1) {
                EvDebug::Error(kTag, "%s", rights.getResponseString().c_str());
                call.fail(rights.getResponseString());
                return 0;
            }
            std::unique_ptr<ApplicationTypeReplication> agent = agentOf(r.clientId, r.appType);
            std::list<std::string> instances;
            if (int rc = agent->getOracleInstanceList(instances)) {
                EvDebug::Error(kTag, "Error [%d] returned from getOracleInstanceList.", rc);
                call.fail(Msg::ReplicationOracleInstancesNotRead);
                return 0;
            }
            ReplicationInstances reply(call, *agent);
            for (const std::string& instance : instances)
                if (wanted(*agent, instance, r.agentTypeFilter) && !reply.sendInstance(instance)) return 0;
            if (r.appType == AppType::ReplicationWithDeviceDetection) reply.sendDeviceDetection();
            return 1;
        });
}
