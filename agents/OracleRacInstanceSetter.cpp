// The Oracle RAC instance setter (80, selector flag 2): adds, changes or
// removes one node of a RAC instance (a row of APP_OracleRacInstance), then
// rebuilds the RAC properties of the instance's default subclient and asks
// an Oracle agent on the node clients for the node's status.

#include "agents/AgentChannel.h"
#include "agents/AgentsHandlers.h"
#include "agents/InstanceSetterFrame.h"
#include "agents/OracleStatusCheck.h"
#include "agents/SharedInstanceItems.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/OracleInstances.h"
#include "catalogue/messages/Agents.h"
#include "framework/ReleaseCheck.h"
#include "platform/entity/OracleRACDBProperty.h"
#include "platform/entity/agents/OraTableSpace.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/KzInstallManagerDBReader.h"
#include "platform/entity/rows/OracleRacRows.h"
#include "platform/entity/stores/ServerInterfaceDB.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityMgr.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using dbinstance::InstanceSetterCall;

constexpr dbinstance::SetterDescriptor kRac{"EvAppMgr::onMsgSetOracleRacInstanceProperties", dbinstance::Style::Older,
                                            "Oracle RAC", false, false};
constexpr uint32_t kRacType = 80;
constexpr unsigned long kFirstClientAgentRelease = 16;
constexpr int64_t kUnknownStatus = 90;
constexpr long kCheckFailed = 4444;
constexpr size_t kClientNameMax = 256, kNodeNameMax = 255;
constexpr int kRefusalCondition = 12;
constexpr unsigned long kLogStreamsRecord = 0x5300020B;

// A node's instance name goes to the agent's command line as one argument.
bool isPlainName(const std::string& name) {
    if (name.empty() || name.size() > kNodeNameMax) return false;
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == '$' || c == '#')) return false;
    return true;
}

class RacSetter {
public:
    explicit RacSetter(InstanceSetterCall& call) : m_call(call) {}

    long run() {
        if (!m_call.start()) return m_call.result();
        m_node.status = kUnknownStatus;
        m_node.name = m_call.instanceName();
        if (m_call.operation() == dbinstance::kDelete) return removeNode();
        if (!isPlainName(m_node.name))
            return m_call.answer(
                0, "The RAC instance name [" + m_node.name + "] must be one word of letters, digits and _ - . $ #.");
        if (!m_call.has(itemId(Item::SourceClient))) {
            event().Error(tag(), "Unable to continue: CLIENT_ID_ITEM not received from GUI.");
            return 0;
        }
        m_node.clientId = m_call.findNumber(itemId(Item::SourceClient), 0);
        if (m_call.operation() == dbinstance::kCreate) {
            const long added = addNode();
            if (added != 1) return added;
        }
        if (m_call.operation() == dbinstance::kModify) {
            OracleRacInstanceInfo stored;
            const long found = storedNode(header().instanceId, stored);
            if (found != 1) return found;
            if (!allowed(header().clientId) || !allowed(stored.clientId) || !allowed(m_node.clientId))
                return dbinstance::kAnswered;
            m_node.id = stored.id;
            header().instanceId = static_cast<uint32_t>(stored.instaceId);
            event().Error(tag(), "Updating RAC instance [%lu].", static_cast<unsigned long>(m_node.id));
            std::list<OracleRacInstanceInfo> nodes;
            OracleRacInstance().getRacInstanceList(header().instanceId, nodes);
            for (const OracleRacInstanceInfo& node : nodes)
                if (node.id == m_node.id) m_node = node;
            // The request names the node's client: it replaces the row's.
            m_node.clientId = m_call.findNumber(itemId(Item::SourceClient), 0);
        } else {
            if (m_call.operation() != dbinstance::kCreate && !rightsOnBoth()) return dbinstance::kAnswered;
            if (!racInstance()) return 0;
        }
        return walk();
    }

private:
    const char* tag() const { return m_call.tag(); }
    EvEvent& event() { return m_call.event(); }
    SetInstancePropertiesHeaderItem& header() { return m_call.header(); }

    // The rights on a client; a refusal is alerted and answered.
    bool allowed(uint64_t clientId) {
        EvSecurityMgr security(static_cast<long long>(m_call.info()->requestValue()));
        if (security.canManageClient(m_call.info()->userId, header().halvornId, static_cast<long>(clientId)) == 1)
            return true;
        const std::string& refusal = security.getResponseString();
        m_call.alert().setCondition(kRefusalCondition);
        m_call.alert().setComment(refusal);
        m_call.alert().sendAlert(0, 0, 0);
        event().Error(tag(), "%s", refusal.c_str());
        m_call.answer(0, refusal);
        return false;
    }

    bool rightsOnBoth() { return allowed(header().clientId) && allowed(m_node.clientId); }

    // The stored node of row `rowId`, when it is a node of a RAC instance of
    // the header's client: 1, else the setter's result (answered).
    long storedNode(uint64_t rowId, OracleRacInstanceInfo& node) {
        std::optional<OracleRacRows::NodeOwner> owner;
        std::string error;
        if (long rc = OracleRacRows::ownerOfNode(rowId, header().clientId, kRacType, owner, &error)) {
            event().Error(tag(), "Error [%ld] reading RAC instance [%d]: %s", rc, static_cast<int>(rowId),
                          error.c_str());
            return 0;
        }
        if (!owner) {
            event().Error(tag(), "Error:  Unable to identify RAC DB Ombrel instance for rac instance [%d]",
                          static_cast<int>(rowId));
            return m_call.answer(0, "The node [" + std::to_string(rowId) +
                                        "] is not a node of an Oracle RAC instance of client [" +
                                        std::to_string(header().clientId) + "].");
        }
        node.id = rowId;
        node.instaceId = owner->instanceId;
        node.clientId = owner->clientId;
        return 1;
    }

    long removeNode() {
        event().Error(tag(), "Removing RAC instance [%d].", static_cast<int>(header().instanceId));
        OracleRacInstanceInfo stored;
        const long found = storedNode(header().instanceId, stored);
        if (found != 1) return found;
        if (!allowed(header().clientId) || !allowed(stored.clientId)) return dbinstance::kAnswered;
        if (int rc = OracleRacInstance().removeRacInstanceList({stored})) {
            event().Error(tag(), "Error [%d] removing RAC instance [%d].", rc, static_cast<int>(stored.id));
            return 0;
        }
        return 1;
    }

    // One release across the nodes; the RAC client follows the node's.
    long addNode() {
        event().Error(tag(), "Adding RAC instance.");
        SetInstancePropertiesHeaderItem& h = header();
        unsigned long racRelease = kFirstClientAgentRelease;
        if (h.clientId == 0) {
            char name[kClientNameMax + 1] = {};
            unsigned length = 0;
            if (const char* value = m_call.find(itemId(Item::PseudoClientName), &length))
                if (!m_call.text(value, length, name, sizeof name, itemId(Item::PseudoClientName))) return 0;
            KZClient rac(name, false, 0);
            unsigned long clientId = 0;
            rac.getClientId(clientId);
            rac.getReleaseId(racRelease);
            h.clientId = static_cast<uint32_t>(clientId);
        }
        // Nothing is written before the rights on both clients are known.
        if (!rightsOnBoth()) return dbinstance::kAnswered;
        if (m_node.clientId == 0) return 1;
        KZClient node(static_cast<unsigned long>(m_node.clientId));
        unsigned long nodeRelease = 0;
        if (int rc = node.getReleaseId(nodeRelease)) {
            event().Error(tag(), "Failed to get releaseID for client [%lu]: [%d]",
                          static_cast<unsigned long>(m_node.clientId), rc);
            return 1;
        }
        std::list<unsigned long> ids;
        std::list<std::string> names;
        if (ClientApplicationList::getInstanceList(h.clientId, kRacType, ids, names) == 0 && !ids.empty())
            h.instanceId = static_cast<uint32_t>(ids.front());
        std::list<OracleRacInstanceInfo> nodes;
        OracleRacInstance().getRacInstanceList(h.instanceId, nodes);
        if (!nodes.empty()) {
            KZClient first(static_cast<unsigned long>(nodes.front().clientId));
            unsigned long firstRelease = 0;
            std::string firstName, nodeName;
            first.getReleaseId(firstRelease);
            first.getName(firstName);
            node.getName(nodeName);
            if (firstRelease != nodeRelease) {
                event().Error(tag(),
                              "Adding a client [%s] at release [%d] is not allowed as there is already a client [%s] "
                              "at release [%d] exists in the RAC instance",
                              nodeName.c_str(), static_cast<int>(nodeRelease), firstName.c_str(),
                              static_cast<int>(firstRelease));
                return m_call.answer(0, "Velquist version of the client is different.");
            }
        }
        if (nodeRelease != racRelease) followRelease(nodeRelease);
        return 1;
    }

    void followRelease(unsigned long release) {
        const uint32_t racClient = header().clientId;
        if (int rc = ServerInterfaceDB().SetClientRelease(racClient, release))
            event().Error(tag(), "SetClientRelease failed for client [%d]: [%d]", static_cast<int>(racClient), rc);
        else
            event().DebugLvl(tag(), 7, "Successfully set releaseID [%d] for client [%d]", static_cast<int>(release),
                             static_cast<int>(racClient));
        std::string version = "11";
        KzInstallManagerDBReader().GetReleaseStringFromReleaseId(version, release);
        KZClient client(racClient);
        if (client.lookup() != 0 || client.getClientProperties().setVersionInfo(version) != 0)
            event().Error(tag(), "Failed to set the version info for client [%d]. version string [%s]",
                          static_cast<int>(racClient), version.c_str());
    }

    // The RAC instance of the header's client.
    bool racInstance() {
        SetInstancePropertiesHeaderItem& h = header();
        std::list<unsigned long> ids;
        std::list<std::string> names;
        if (int rc = ClientApplicationList::getInstanceList(h.clientId, kRacType, ids, names)) {
            event().Error(tag(), "Error [%d]", rc);
            return false;
        }
        if (!ids.empty()) h.instanceId = static_cast<uint32_t>(ids.front());
        if (h.instanceId == 0) {
            event().Error(tag(), "Cannot find existing Ombrel instance for client [%d] apptype [%d]",
                          static_cast<int>(h.clientId), static_cast<int>(h.appTypeId));
            return false;
        }
        return true;
    }

    long walk() {
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            if (id == itemId(Item::End)) {
                const long ended = endItem();
                if (ended != 1) {
                    // A node not stored leaves no record of its changes; the
                    // subclients' log streams were changed all the same.
                    if (m_unstored) {
                        m_call.keepRecords(0);
                        for (const auto& streams : m_streams)
                            m_call.record(kLogStreamsRecord, {streams.first, streams.second});
                    }
                    m_call.sendRecords();
                    return ended;
                }
                continue;
            }
            if (!applyItem(id, value, length)) return 0;
        }
        m_call.sendRecords();
        return 1;
    }

    void changeText(std::string& field, const std::string& next, unsigned long record) {
        if (field == next) return;
        m_changed = true;
        m_call.record(record, {field, next});
        field = next;
    }

    void changePassword(std::string& field, const char* value, unsigned length, unsigned long record) {
        std::string stored, clear;
        if (!m_call.decryptPassword(value, length, stored, clear)) {
            event().Error(tag(), "failed to decrypt er password");
            return;
        }
        bool same = true;
        const bool compared = EvExternal(0).compareToOldPassword(field, clear, same);
        OPENSSL_cleanse(clear.data(), clear.size());
        if (!compared || same) return;
        m_changed = true;
        m_call.recordPassword(record);
        field = stored;
    }

    bool applyItem(unsigned id, const char* value, unsigned length) {
        const std::string text(value, strnlen(value, length));
        std::string name;
        if (id == itemId(Item::OracleHome)) changeText(m_node.oracleHome, text, 0x53000215);
        if (id == itemId(Item::SqlConnectMachine)) changeText(m_node.instanceOraService, text, 0x5300021E);
        if (id == itemId(Item::TnsAdmin)) changeText(m_node.tnsAdmin, text, 0x5300021F);
        if (id == itemId(Item::OracleUserCredential) || id == itemId(Item::SqlConnectCredential)) {
            if (!m_call.decryptUserName(value, length, name)) {
                event().Error(tag(), "failed to decrypt user name");
                return true;
            }
            if (id == itemId(Item::OracleUserCredential))
                changeText(m_node.oracleUser, name, 0x53000228);
            else
                changeText(m_node.instanceOraUser, name, 0x5300021C);
        }
        if (id == itemId(Item::AgentUserPassword)) changePassword(m_node.ntPassword, value, length, 0x53000229);
        if (id == itemId(Item::OracleSqlConnectPassword))
            changePassword(m_node.instanceOraPasswd, value, length, 0x5300021D);
        if (id == itemId(Item::LogBackupStreams)) {
            const long records = m_call.alert().getEventMsgCount();
            uint32_t streams = 0;
            std::memcpy(&streams, value, std::min<size_t>(length, sizeof streams));
            int oldStreams = 0;
            if (!dbinstance::applyLogBackupStreams(m_call, streams, &oldStreams)) return false;
            if (m_call.alert().getEventMsgCount() != records) {
                m_changed = true;
                m_streams.emplace_back(static_cast<unsigned long>(oldStreams), static_cast<unsigned long>(streams));
            }
        }
        return true;
    }

    // Stores the node; on an add or a change, the properties and the status command.
    long endItem() {
        SetInstancePropertiesHeaderItem& h = header();
        m_node.instaceId = h.instanceId;
        OracleRacInstance nodes;
        if (int rc = nodes.setRacInstanceList({m_node})) {
            event().Error(tag(), "Error [%d] storing RAC instance [%s].", rc, m_node.name.c_str());
            m_unstored = true;
            return 0;
        }
        if (m_call.operation() != dbinstance::kCreate && !m_changed) return 1;
        unsigned long appId = 0;
        std::unique_ptr<ApplicationId> app =
            m_call.defaultSubclient(appId, "Error [%d] returned from getAppId.", Msg::ServerAgentNotCheckInstance);
        if (!app) return 0;
        std::list<OracleRacInstanceInfo> stored;
        nodes.getRacInstanceList(h.instanceId, stored);
        std::list<uint64_t> ids, ones, positions;
        for (const OracleRacInstanceInfo& node : stored) {
            ids.push_back(node.id);
            ones.push_back(1);
            positions.push_back(positions.size() + 1);
        }
        PropertiesList properties;
        properties.add(OracleRACDBProperty(OracleRACDBProperty::kDataProperties, ids, ones, positions));
        properties.add(OracleRACDBProperty(OracleRACDBProperty::kLogProperties, ids, ones, positions));
        if (int rc = app->getSubclient()->setProperties(properties))
            event().Error(tag(), "Error [%d] storing the RAC properties of subclient %lu.", rc, appId);
        return status(appId, stored);
    }

    // The status command for the node, on the first node client that answers.
    long status(unsigned long appId, const std::list<OracleRacInstanceInfo>& stored) {
        const SetInstancePropertiesHeaderItem& h = header();
        const bool onNodes = isClientAtOrAboveRelease(h.clientId, kFirstClientAgentRelease, nullptr);
        const std::string program = onNodes ? "ClOraAgent" : "SrvOraAgent.exe";
        std::string arguments =
            "DBSTATUS -a " + std::to_string(h.halvornId) + ":" + std::to_string(appId) + " -racins " + m_node.name;
        if (m_call.operation() == dbinstance::kCreate) arguments += " -version";
        event().Error(tag(), "remoteexename = %s", program.c_str());
        event().Error(tag(), "commandLineArgs = %s", arguments.c_str());
        kzsRemoteExecuteResponseType response;
        std::string error;
        if (onNodes) {
            bool answered = false;
            for (const OracleRacInstanceInfo& node : stored) {
                if (node.name != m_node.name) continue;
                const unsigned long client = static_cast<unsigned long>(node.clientId);
                event().DebugLvl(tag(), 3, "launching on physical client:%lu", client);
                std::string host;
                CYulError run;
                if (dbinstance::clientHost(client, host, error)) {
                    run = dbinstance::runStatusCommand(host, program, arguments, false, response);
                    error = run.IsError() ? run.AsString() : "";
                }
                if (error.empty()) {
                    event().DebugLvl(tag(), 5, "got response from client %lu", client);
                    answered = true;
                    break;
                }
                const std::string text = "Error [" + error + "] returned from executeRemoteCommand [" + program +
                                         "] on " + std::to_string(client) + " client";
                event().Error(tag(), "%s", text.c_str());
                event() << m_call.instanceName() << text.c_str();
                event().DebugLvl(tag(), 5, "will continue to check on other client if any");
            }
            if (!answered && !error.empty()) event().Error(tag(), "not able to reach any RAC client to get status");
        } else {
            std::string host;
            if (dbinstance::serverHost(host, error)) {
                const CYulError run = dbinstance::runStatusCommand(host, program, arguments, true, response);
                error = run.IsError() ? run.AsString() : "";
            }
            if (!error.empty()) event() << m_call.instanceName() << error.c_str();
        }
        if (!error.empty()) {
            event().Error(tag(), "Error details [%s]", error.c_str());
            event().Error(tag(), "Error [%s] returned from executeRemoteCommand [%s]",
                          CKzNetwork::GetLastErrorGenericText().c_str(), program.c_str());
            m_call.answerMessage(kCheckFailed, Msg::OracleRacInstanceNotReached);
            return dbinstance::kAnswered;
        }
        int32_t code = response.returnCode;
        event().Error(tag(), "Got process rcode: %d.", static_cast<int>(code));
        if (onNodes) code = OraTableSpace::GetBrowseErrorCodeFromShortCode(code);
        if (dbinstance::classifyOracleStatus(code) == dbinstance::OracleStatus::Passed) return 1;
        const std::string reason = dbinstance::oracleStatusReason(code, h.instanceId, event(), tag());
        event() << m_call.instanceName();
        if (!reason.empty()) event() << reason.c_str();
        m_call.answerMessage(kCheckFailed,
                             reason.empty() ? Msg::OracleDatabaseNotReached : Msg::OracleRacInstanceNotReached);
        return dbinstance::kAnswered;
    }

    InstanceSetterCall& m_call;
    OracleRacInstanceInfo m_node;
    bool m_changed = false, m_unstored = false;
    // The log-stream changes of items 10045: old and new value.
    std::vector<std::pair<unsigned long, unsigned long>> m_streams;
};

}  // namespace

long AgentsHandlers::onMsgSetOracleRacInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                         char* instanceName, EvSubClient& subclient, EvEvent& event) {
    InstanceSetterCall call(kRac, *this, info, *header, instanceName, subclient, event);
    return RacSetter(call).run();
}
