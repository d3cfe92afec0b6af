// Read-only views of the firewall configuration (FirewallDecisions.cpp
// decides what counts as firewalled). Every read runs outside a transaction.

#include "Db/Proc/AppGetFireWallProxyClients.h"
#include "Db/Proc/AppGetNonTopologyFWConfiguredCGList.h"
#include "Db/Proc/AppGetTopologyRelevantPropsForAllClientGroups.h"
#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_Platform.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbConnection.h"
#include "platform/entity/rows/FirewallRows.h"
#include "platform/entity/stores/KzFwCtrl.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/FirewallDecisions.h"
#include "topology/FirewallTopologyAnswers.h"
#include "topology/FirewallTopologyModel.h"
#include "topology/TopologyHandlers.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

namespace Entity = KzEntities::GenericEntityFields;
namespace GroupEntity = KzEntities::ClientGroupEntityFields;

constexpr int kCentralServerPlatform = 1;
constexpr long long kClientKind = 3;
constexpr size_t kEntityFields = 3;  // a listed client's kind, id and name
// The packages that make a client a web console.
constexpr int kWebConsolePackage = 726, kWebConsoleNewPackage = 1135;
constexpr int kDmzProxies = 1, kWebConsoles = 2;
constexpr int kNoRow = 100;

constexpr XmlFrame listFrame(const char* tag, const char* encodeLine = FirewallTopology::kRespMsgFailureLine) {
    return XmlFrame::console(tag).lines(kDefaultLines.withEncode(encodeLine));
}
constexpr XmlFrame kFirewalledGroups = listFrame("EvAppMgr::onMsgGetFireWalledClientGroupList");
constexpr XmlFrame kFirewalledGroupsForQuendal =
    listFrame("EvAppMgr::onMsgGetFireWalledClientGroupListForFirewalledOQ");
constexpr XmlFrame kProxyClients = listFrame("EvAppMgr::onMsgGetFWProxyClients");
constexpr XmlFrame kTppmProxies =
    listFrame("EvAppMgr::onMsgGetFWProxyClientsForTppm", "Error [%d] returned from respMsg::serialize.");
constexpr XmlFrame kConfigSummary = listFrame("EvAppMgr::onMsgGetFirewallConfigSummary");

// The clients of a special group carry no error: a failure answers the empty
// message. The topology lists answer their failures too in the list's message
// with its generic response nested.
constexpr XmlFrame kClientsForMnemonic = FirewallTopology::answeringQuery(
    "EvAppMgr::onMsgGetClientsForMnemonic", encodeEmptyAnswer<Api::GetClientsForMnemonicResp>);
constexpr XmlFrame kTopologyRelevantProps = FirewallTopology::answeringQuery(
    "long int EvAppMgr::onMsgGetTopologyRelevantPropsForAllClientGroups(MessageInfo*, std::string&)",
    encodeNestedGenericAnswer<Api::GetTopologyRelevantPropsForAllClientGroups,
                              Api::GetTopologyRelevantPropsForAllClientGroupsFields::response,
                              setNestedGenericResponse>);
constexpr XmlFrame kNonTopologyGroups = FirewallTopology::answeringQuery(
    "long int EvAppMgr::onMsgGetNonTopologyFWConfiguredCGList(MessageInfo*, std::string&)",
    encodeNestedGenericAnswer<Api::GetNonTopologyFWConfiguredCGList,
                              Api::GetNonTopologyFWConfiguredCGListFields::response, setNestedGenericResponse>);

// The answer's text for the log, made only when the line is kept.
void logAnswer(const char* tag, int level, const FkMessageBase& response) {
    if (EvDebug::writes(level)) EvDebug::DebugLvl(tag, level, "Output XML String is [%s]", response.logXML().c_str());
}

KzEntities::ClientGroupEntity groupEntity(int id, const char* name) {
    KzEntities::ClientGroupEntity entity;
    entity.setint64(GroupEntity::clientGroupId, id);
    entity.setstring(GroupEntity::clientGroupName, name ? name : "");
    return entity;
}

// The firewalled client groups in id order; false after a failed read (logged).
bool firewalledGroups(const char* tag, std::vector<KzEntities::ClientGroupEntity>& groups) {
    std::vector<FirewalledGroup> found;
    if (!firewalledClientGroups(tag, found)) return false;
    groups.reserve(found.size());
    for (const FirewalledGroup& group : found) groups.push_back(groupEntity(group.id, group.name.c_str()));
    return true;
}

// Ids taken so far, a bit each in words of 64 consecutive ids: client ids
// run close together, so a long list makes few words, and mostly asks for
// the word it asked for last.
class TakenIds {
public:
    // Takes `id`; false when it was taken already.
    bool take(int id) {
        if (!m_last || id >> 6 != m_lastKey) {
            m_lastKey = id >> 6;
            m_last = &m_words[m_lastKey];  // a map's values stay where they are
        }
        const uint64_t bit = uint64_t{1} << (id & 63);
        if (*m_last & bit) return false;
        *m_last |= bit;
        return true;
    }

private:
    std::unordered_map<int, uint64_t> m_words;
    int m_lastKey = 0;
    uint64_t* m_last = nullptr;
};

// The TPPM list, made in `entities`: each client once, only clients the
// caller may manage, on the caller's rights read once for the list (an
// administrator's decided once for all). Each entity is made with room for
// just its fields and texts.
class ProxyList {
public:
    ProxyList(XmlCall& call, std::vector<KzEntities::GenericEntity>& entities) : m_call(call), m_entities(entities) {
        std::string error;
        uint32_t user = 0;
        if (evEntityId(static_cast<long long>(call.userId), &user) && user == call.userId)
            m_facts = EvCallerFacts::of(nullptr, user, &error);
        bool administrator = false;
        m_managesAll = m_facts && evIsAdministrator(*m_facts, &administrator, &error) == 0 && administrator;
    }

    // Takes `id`; false when it was taken already.
    bool take(int id) { return m_taken.take(id); }
    // Without facts each check reads them again, and fails as it would alone.
    bool mayManage(int id) const {
        if (m_managesAll) return true;
        if (!m_facts) return m_call.security.canManageClient(m_call.userId, 0, id) == 1;
        return evDecideRight(*m_facts, evRightOf(EvCheck::ManageClient), EvEntityPath::of(0, static_cast<uint32_t>(id)))
            .allowed;
    }
    // Adds client `id` with the name its row holds (null: it has no row);
    // false, logged, when there is no name to add.
    bool add(int id, const char* name) {
        if (!name) {
            EvDebug::Error(kTppmProxies.tag, "Failed to get client name for Client Id [%d]. Error [%d ...\n%s].", id,
                           kNoRow, "");
            return false;
        }
        // The name as its fixed-width field keeps it.
        const std::string_view kept = utf8PrefixWithin(name, sizeof APP_Client_t::name - 1);
        KzEntities::GenericEntity& entity = m_entities.emplace_back();
        entity.reserveFields(kEntityFields, kept.size() + 1);
        entity.setint64(Entity::entityType, kClientKind);
        entity.setint64(Entity::clientId, id);
        entity.setstring(Entity::clientName, kept);
        return true;
    }

private:
    XmlCall& m_call;
    std::vector<KzEntities::GenericEntity>& m_entities;
    EvCallerFacts* m_facts = nullptr;
    bool m_managesAll = false;
    TakenIds m_taken;
};

// The DMZ proxies: clients with DMZ options and the members of DMZ groups,
// with their names in one statement; false when a name is missing or the
// statement fails (logged).
bool addDmzProxies(ProxyList& list) {
    bool named = true;
    std::string error;
    const long rc = FirewallRows::eachDmzProxy(
        [&](long long clientId, long long memberId, const char* name) {
            if (!named) return;
            const bool own = clientId != 0;
            const int id = static_cast<int>(own ? clientId : memberId);
            if (!list.take(id)) return;
            // A client of its own is named before its rights are asked, a member after.
            if (own && !name) named = list.add(id, name);
            if (named && list.mayManage(id)) named = list.add(id, name);
        },
        error);
    if (rc != 0)
        EvDebug::Error(kTppmProxies.tag,
                       "Error occurred while getting data from table App_FirewallOptions errorCode [%ld] ", rc);
    return rc == 0 && named;
}

// The web console clients, with their names in one statement; false when a
// name is missing or the statement fails (logged).
bool addWebConsoles(ProxyList& list) {
    const char* tag = kTppmProxies.tag;
    bool named = true;
    std::string error;
    const long rc = FirewallRows::eachPackageClient(
        kWebConsolePackage, kWebConsoleNewPackage,
        [&](int client, const char* name) {
            if (!named || client == 0 || !list.take(client)) return;
            if (!name) {
                named = list.add(client, name);
                return;
            }
            if (!list.mayManage(client)) return;
            EvDebug::DebugLvl(tag, 6, "Adding Webconsole Client Id [%d] as a proxy client", client);
            list.add(client, name);
        },
        error);
    if (rc != 0)
        EvDebug::Error(tag, "Error occurred while getting data from table SimInstalledPackages errorCode [%ld] ", rc);
    return rc == 0 && named;
}

// The central server's client: the first APP_Platform row of its type; 0
// when there is none or the read fails (logged).
int centralServerClient(const char* tag) {
    APP_Platform platforms(nullptr);
    platforms.setWhere("platformType = %d", kCentralServerPlatform);
    int rows = 0;
    const int rc = getNextRow(&platforms, &rows, -1, 0);
    if (rc == 0) return platforms.getDataPtr()->clientId;
    if (rc != 100)
        EvDebug::Error(tag, "Failed to get oq client id. Error [%d ...\n%s].", rc, platforms.getErrorStr(rc).c_str());
    return 0;
}

}  // namespace

long TopologyHandlers::onMsgGetFireWalledClientGroupList(MessageInfo* info, std::string& xml) {
    return runXmlFrame(kFirewalledGroups, info, xml, nullptr, [&](XmlCall& call) {
        App::ClientGroupWithFWConfiguredList response;
        std::vector<KzEntities::ClientGroupEntity> groups;
        if (firewalledGroups(call.frame.tag, groups))
            response.setlistobject(App::ClientGroupWithFWConfiguredListFields::clientGroups, groups);
        logAnswer(call.frame.tag, 3, response);
        return call.respond(response);
    });
}

long TopologyHandlers::onMsgGetFireWalledClientGroupListForFirewalledOQ(MessageInfo* info, std::string& xml) {
    return runXmlFrame(kFirewalledGroupsForQuendal, info, xml, nullptr, [&](XmlCall& call) {
        namespace Resp = Jov::QuendalFWClientGroupListFields;
        const char* tag = call.frame.tag;
        Jov::QuendalFWClientGroupList response;
        const int quendal = centralServerClient(tag);
        if (quendal == 0) {
            EvDebug::Error(tag, "%s", "oq Client Id is 0");
        } else if (!isClientFirewallSet(static_cast<unsigned long>(quendal))) {
            EvDebug::DebugLvl(tag, 6, "No firewall is set for oq client [%d]", quendal);
        } else {
            response.setint64(Resp::quendalFirewalled, 1);
            std::vector<KzEntities::ClientGroupEntity> groups;
            if (firewalledGroups(tag, groups)) response.setlistobject(Resp::clientGroups, groups);
        }
        logAnswer(tag, 3, response);
        return call.respond(response);
    });
}

long TopologyHandlers::onMsgGetFWProxyClients(MessageInfo* info, std::string& xml) {
    runXmlFrame(kProxyClients, info, xml, nullptr, [&](XmlCall& call) {
        const char* tag = call.frame.tag;
        SprocWrapper<AppGetFireWallProxyClients, AppGetFireWallProxyClients_t> procedure(tag, nullptr);
        procedure.getCursor()->setValues(static_cast<int>(call.userId));
        std::string output;
        if (int rc = procedure.getXMLFromCursor(output, nullptr, false, true)) {
            EvDebug::Error(tag, "Error code[%d] returned from sp[AppGetFireWallProxyClients]", rc);
            return call.answerFailure(rc, call.event.evPrintf(Msg::GUIMSG_DBERROR));
        }
        App::GetFirewallProxyClientsResp response;
        if (int rc = response.unserialize(output)) {
            EvDebug::Error(tag, "Error code[%d] in unserializing GetFirewallProxyClientsResp %s", rc, output.c_str());
            return call.answerFailure(rc, call.event.evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR));
        }
        logAnswer(tag, 10, response);
        return call.respond(response);
    });
    return 0;
}

long TopologyHandlers::onMsgGetFWProxyClientsForTppm(MessageInfo* info, std::string& xml) {
    App::GetFirewallProxyClientsForTppmReq request;
    runXmlFrame(kTppmProxies, info, xml, &request, [&](XmlCall& call) {
        namespace Req = App::GetFirewallProxyClientsForTppmReqFields;
        const int64_t kinds =
            request.isSet(Req::proxyKinds) ? request.getint64(Req::proxyKinds) : kDmzProxies | kWebConsoles;
        App::GetFirewallProxyClientsForTppmResp response;
        ProxyList list(call, *response.getlistobject<KzEntities::GenericEntity>(
                                 App::GetFirewallProxyClientsForTppmRespFields::proxyClients, true));
        if (((kinds & kDmzProxies) && !addDmzProxies(list)) || ((kinds & kWebConsoles) && !addWebConsoles(list)))
            return call.fail(Msg::GUIMSG_DBERROR);
        logAnswer(call.frame.tag, 10, response);
        return call.respond(response);
    });
    return 0;
}

long TopologyHandlers::onMsgGetFirewallConfigSummary(MessageInfo* info, std::string& xml) {
    EVGui::GetFirewallConfigSummaryReq request;
    runXmlFrame(kConfigSummary, info, xml, &request, [&](XmlCall& call) {
        namespace Resp = EVGui::GetFirewallConfigSummaryRespFields;
        const char* tag = call.frame.tag;
        auto* client =
            request.getObjectAccessor<KzEntities::ClientEntity>(true, EVGui::GetFirewallConfigSummaryReqFields::client);
        const int clientId = static_cast<int>(client->getint64(KzEntities::ClientEntityFields::clientId));
        std::string config;
        const CYulError result = KzFwCtrl::genFwConfig(clientId, &config);
        EvDebug::DebugLvl(tag, 6, "Config received from KzFwCtrl::getFirewallConfig = [%s]", config.c_str());
        if (config.empty() && result.IsError()) {
            EvDebug::Error(tag, "%s", result.AsString().c_str());
            return call.answerFailure(1, "Could not generate firewall config, please check logs for more details");
        }
        EVGui::GetFirewallConfigSummaryResp response;
        response.setObjectAccessor(Resp::client, *client);
        response.setstring(Resp::summary, config.empty() ? call.event.evPrintf(Msg::NoFirewallConfiguration) : config);
        logAnswer(tag, 6, response);
        return call.respond(response);
    });
    return 0;
}

long TopologyHandlers::onMsgGetClientsForMnemonic(MessageInfo* info, std::string& xml) {
    Api::GetClientsForMnemonicReq request;
    runXmlFrame(kClientsForMnemonic, info, xml, &request, [&](XmlCall& call) {
        Api::GetClientsForMnemonicResp response;
        std::vector<int64_t> ids;
        if (request.isSet(Api::GetClientsForMnemonicReqFields::topologyId)) {
            std::vector<int> clients;
            const int topology = static_cast<int>(request.getint64(Api::GetClientsForMnemonicReqFields::topologyId));
            if (getClientsForMnemonicInTopology(topology, clients, true) == 0) {
                ids.assign(clients.begin(), clients.end());
                response.setlistint64(Api::GetClientsForMnemonicRespFields::clientIds, ids);
            }
        } else {
            response.setlistint64(Api::GetClientsForMnemonicRespFields::clientIds, ids);
        }
        return call.respond(response);
    });
    return 0;
}

long TopologyHandlers::onMsgGetTopologyRelevantPropsForAllClientGroups(MessageInfo* info, std::string& xml) {
    runXmlFrame(kTopologyRelevantProps, info, xml, nullptr, [&](XmlCall& call) {
        namespace Resp = Api::GetTopologyRelevantPropsForAllClientGroupsFields;
        namespace Props = Api::TopologyRelevantCGPropsFields;
        AppGetTopologyRelevantPropsForAllClientGroups procedure(nullptr);
        // Each entry written from its row where the cursor holds it, its
        // numbers as the record's would be.
        FkXmlListWriter groups(Resp::clientGroups);
        const DbResult* row = nullptr;
        int rc;
        while ((rc = getNextResult(&procedure, &row)) == 0)
            groups.item()
                .number(Props::clientGroupId, static_cast<int>(row->int64At(0)))
                .number(Props::useWildcardProxy, static_cast<int>(row->int64At(1)) != 0 ? 1 : 0)
                .end();
        if (rc != 100) {
            EvDebug::Error(call.frame.tag,
                           "DB Error [%d] occurred while fetching client group properties relevant to topologies", rc);
            return call.answerFailure(rc, procedure.getErrorStr(rc));
        }
        Api::GetTopologyRelevantPropsForAllClientGroups response;
        if (groups.count() == 0)
            response.setlistobject(Resp::clientGroups, std::vector<Api::TopologyRelevantCGProps>());
        setNestedGenericResponse(response, Resp::response, 0, "");
        return call.respond(groups, response);
    });
    return 0;
}

long TopologyHandlers::onMsgGetNonTopologyFWConfiguredCGList(MessageInfo* info, std::string& xml) {
    runXmlFrame(kNonTopologyGroups, info, xml, nullptr, [&](XmlCall& call) {
        namespace Resp = Api::GetNonTopologyFWConfiguredCGListFields;
        AppGetNonTopologyFWConfiguredCGList procedure(nullptr);
        std::vector<KzEntities::ClientGroupEntity> groups;
        int rows = 0, rc;
        while ((rc = getNextRow(&procedure, &rows, -1, 0)) == 0)
            groups.push_back(
                groupEntity(procedure.getDataPtr()->clientGroupId, procedure.getDataPtr()->clientGroupName));
        if (rc != 100) {
            EvDebug::Error(call.frame.tag,
                           "DB Error [%d] occurred while fetching list of client groups that have network settings "
                           "configured and are not part of a topology.",
                           rc);
            return call.answerFailure(rc, procedure.getErrorStr(rc));
        }
        Api::GetNonTopologyFWConfiguredCGList response;
        response.setlistobject(Resp::clientGroups, groups);
        setNestedGenericResponse(response, Resp::response, 0, "");
        return call.respond(response);
    });
    return 0;
}
