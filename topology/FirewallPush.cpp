// The push of the network configuration: the console request queues work
// items of token WORK_TOKEN_NETWORK for a client (or a cluster's nodes), a
// client group and its push list, or the groups and special clients of a
// topology; the asynchronous task pushes to a client or a group's members
// directly through the firewall control service.

#include "Db/Proc/AppGetFWPushClientList.h"
#include "Db/Tbl/APP_ClientGroupAssoc.h"
#include "catalogue/messages/Topology.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/PatchInformation.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KzFwCtrlClnt.h"
#include "platform/settings/KZPI_Base.h"
#include "topology/FirewallPushQueue.h"
#include "topology/FirewallTopologyModel.h"
#include "topology/TopologyHandlers.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgPushFirewallConfiguration";
constexpr const char* kAsyncTag = "EvAppMgr::pushFireWallAsync";
constexpr long kHalvorn = 2;

enum Message : unsigned long {
    kClientPushRequested = Msg::ClientNetworkPushRequested,
    kGroupPushRequested = Msg::ClientGroupNetworkPushRequested,
    kClientPushed = Msg::ClientNetworkConfigurationPushed,
    kClientPushFailed = Msg::ClientNetworkConfigurationNotPushed,
    kGroupPushed = Msg::ClientGroupNetworkConfigurationPushed,
    kGroupQueueFailed = Msg::ClientGroupNetworkPushNotQueued,
    kGroupMembersFailed = Msg::ClientsNetworkConfigurationNotPushed,
    kDirectPushFailed = Msg::FirewallControlPushFailed,
    kTopologyPushFailed = Msg::TopologyNetworkConfigurationNotPushed,
    kTopologyPushStarted = Msg::TopologyNetworkPushStarted,
    kTopologyPushed = Msg::TopologyNetworkConfigurationPushed,
    kTopologyPushRefused = Msg::TopologyNetworkPushNotPermitted,
    kAuditPush = 0x5400021F,
    kAuditClient = 0x550005E2,
    kAuditGroup = 0x550005E3,
    kAuditTopologyGroup = 0x550005E4,
    kAuditTopologyClient = 0x550005E5,
};

std::string clientName(int id) { return firewallClientName(id); }
std::string groupName(int id) { return firewallGroupName(id); }

// `name`, or the label and the id when it is empty.
std::string nameOr(const std::string& name, const char* label, int id) {
    // Keeps a target recognisable when no name was found: an empty name with the label "client
    // id:" and id 7 gives "client id:7".
    return name.empty() ? label + std::to_string(id) : name;
}

// An empty name becomes a single blank, so the message still gets an argument. The pointer refers
// into `name` and must not outlive that string.
const char* orBlank(const std::string& name) { return name.empty() ? " " : name.c_str(); }

// Success and failure share one answer type with the code and text in its error field, because
// ConsolePush::answer ends in answerFailure in both cases.
constexpr auto kPushFirewall =
    XmlFrame::ownResponse(kTag, encodeErrorInfoAnswer<EVGui::PushFirewallResp, EVGui::PushFirewallRespFields::error>)
        .lines(kDefaultLines.withEncode("Errorcode [%d] returned from respErr::serialize."));

// One console push: the answer's code and text (the message buffer) and the audit record.
class ConsolePush {
public:
    // Only the operation and the user are set here. The parameters come later, one for each target
    // that was queued.
    explicit ConsolePush(XmlCall& call) : m_call(call), m_audit(nullptr) {
        m_audit.setGUIAuditOperation(kAuditPush, static_cast<int>(call.userId));
    }

    void client(int clientId);
    void group(int groupId);
    void topology(App::FirewallTopologyInfo topology);

    // Must be called last, after client(), group() or topology(). The audit record is written only
    // if it has a parameter, and parameters are added only after a successful queueing, so a
    // refused push leaves no record. A push that succeeded in part is audited and still answers
    // code 1. Code 0 also goes through answerFailure, which is how the text of a successful
    // request gets into the answer.
    long answer() {
        if (m_audit.numParam() > 0) m_audit.guiAudit(0);
        return m_call.answerFailure(m_code, m_text);
    }

private:
    EvEvent& event() { return m_call.event; }
    // The message's arguments have to be streamed into the event before this call.
    void format(unsigned long messageId) { m_text = event().evPrintf(messageId); }
    // The arguments are streamed in list order, so a caller has to give them in the order the
    // message uses them, such as the target's name before the topology's.
    void auditParameter(unsigned long messageId, std::initializer_list<std::string> arguments) {
        EvMessageContainer parameter;
        parameter.SetMessageID(static_cast<int>(messageId), true);
        for (const std::string& argument : arguments) parameter << argument;
        m_audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    }
    // The central server's id is judged by a right of its own instead of the check for a single
    // client. Only a result of exactly 1 grants the right.
    bool mayManageClient(int clientId) {
        return clientId == FirewallTopology::kCentralServerClient
                   ? m_call.security.canManageRarazize(m_call.userId, kHalvorn) == 1
                   : m_call.security.canManageClient(m_call.userId, kHalvorn, clientId) == 1;
    }
    // The reason is read from the security object, so this has to follow the failed check with no
    // other check between them.
    void refuse() {
        m_code = 1;
        m_text = m_call.security.getResponseString();
        EvDebug::Error(kTag, "Failed for user[%ld], with error [%s]", static_cast<long>(m_call.userId), m_text.c_str());
    }
    void clientItem(int clientId, bool clusterNode);

    XmlCall& m_call;
    EvGuiAudit m_audit;
    long m_code = 0;
    std::string m_text;
};

// Queues one client and reports the outcome. Success adds an audit parameter and an event but
// leaves code and text alone, so neither the text set by client() nor an earlier node's failure is
// lost. With cluster nodes 4, 5 and 6 of which only 5 fails, the answer keeps code 1 and the text
// about 5, while 4 and 6 are audited. If several nodes fail, the text is that of the last one.
void ConsolePush::clientItem(int clientId, bool clusterNode) {
    const std::string name = clientName(clientId);
    const std::string label = nameOr(name, clusterNode ? "client id: " : "client id:", clientId);
    if (queueNetworkItem(clientId, 0, "")) {
        auditParameter(kAuditClient, {name});
        EvDebug::DebugLvl(kTag, 1,
                          clusterNode
                              ? "Added WORK_TOKEN_NETWORK for cluster clientid [%d], groupId [%d] to work queue."
                              : "Added WORK_TOKEN_NETWORK for clientid [%d], groupId [%d] to work queue.",
                          clientId, 0);
        event() << label;
        event().InfoEvent(kClientPushed, 0, 0);
        return;
    }
    m_code = 1;
    // The label is streamed twice because two messages are built from it: the answer's text here
    // and the critical event below.
    event() << label;
    format(kClientPushFailed);
    event() << label;
    event().CriticalEvent(kClientPushFailed, 0, 0);
}

// A virtual client stands for a cluster, so its push is turned into one work item for each
// physical node. The right is tested once, on the client that was asked for, and not again for the
// nodes.
void ConsolePush::client(int clientId) {
    if (!mayManageClient(clientId)) return refuse();
    const std::string name = clientName(clientId);
    // The "requested" text is put into the answer first and stays there when the queueing
    // succeeds; a failure further down replaces it.
    event() << orBlank(name);
    format(kClientPushRequested);
    // Starts as false, so the client is handled as an ordinary one unless the lookup says that it
    // is virtual.
    bool virtualClient = false;
    ClientProperties(static_cast<unsigned long>(clientId)).isVirtualClient(virtualClient, nullptr);
    // An ordinary client gets one item under its own id, and so does a virtual one on the platform
    // type tested here.
    if (!virtualClient || KZPI_Base().isPlatformTypeOQ() != 0) return clientItem(clientId, false);

    EvDebug::DebugLvl(kTag, 1, "Pushing Firewall Configuration to all physicals nodes in the cluster %s.",
                      name.c_str());
    std::vector<int> nodes;
    if (KzAPP_VMToPMMap(nullptr).GetAllPMsMappedToAVM(clientId, nodes) != 0) {
        const std::string label = nameOr(name, "client id:", clientId);
        m_code = 1;
        event() << label;
        format(kClientPushFailed);
        event() << label;
        event().CriticalEvent(kClientPushFailed, 0, 0);
    }
    // A node that cannot be queued does not stop the ones after it.
    for (int node : nodes) clientItem(node, true);
}

// Works in two steps: one item for the group itself, then one for each client of its push list.
// Only a failure of the first step ends the push with code 1. Failures in the second are logged
// and raised as events, so code 0 tells that the group's item was queued, not that every client's
// was.
void ConsolePush::group(int groupId) {
    if (m_call.security.canManageClientGroup(m_call.userId, kHalvorn, groupId) != 1) return refuse();
    const std::string name = groupName(groupId);
    const std::string label = nameOr(name, "clientGroupId: ", groupId);
    event() << orBlank(name);
    format(kGroupPushRequested);
    // Client 0 together with a group id makes this an item for the group.
    if (!queueNetworkItem(0, groupId, "")) {
        m_code = 1;
        event() << label;
        format(kGroupQueueFailed);
        EvDebug::Error(kTag, "Failed to insert WORK_TOKEN_NETWORK WorkQueue request for clientId [%d], groupID [%d].",
                       0, groupId);
        event() << label;
        event().CriticalEvent(kGroupQueueFailed, 0, 0);
        return;
    }
    auditParameter(kAuditGroup, {name});
    event() << label;
    event().InfoEvent(kGroupPushed, 0, 0);

    AppGetFWPushClientList pushList(nullptr);
    pushList.setValues(groupId);
    int rows = 0, rc;
    // getNextRow gives 0 for a row and 100 after the last one. Any other value is a database
    // error, which is told apart after the loop.
    while ((rc = getNextRow(&pushList, &rows, -1, 0)) == 0) {
        const int clientId = pushList.getDataPtr()->o_clientId;
        // A row without a client is passed over: an item with client 0 and group 0 would have no
        // target.
        if (clientId == 0) continue;
        EvDebug::DebugLvl(kTag, 7, "Pushing firewall config for clientid [%d]", clientId);
        if (queueNetworkItem(clientId, 0, "")) {
            event() << nameOr(clientName(clientId), "client id:", clientId);
            event().InfoEvent(kClientPushed, 0, 0);
        } else {
            EvDebug::Error(kTag, "push firewall config for client [%d] failed with error...however continuing!!!",
                           clientId);
            event() << nameOr(clientName(clientId), "client id:", clientId);
            event().CriticalEvent(kClientPushFailed, 0, 0);
        }
    }
    // A read that breaks off is only logged. The group's item is already in the queue by then, and
    // the clients queued so far keep theirs, so the answer does not change.
    if (rc != 100)
        EvDebug::Error(kTag,
                       "Getting push clients for the client group [%d] failed with DB error [%d] [%s]...however "
                       "continuing!!!",
                       groupId, rc, pushList.getErrorStr(rc).c_str());
}

// Runs in two passes over the same targets, first the rights and then the queueing. One refusal
// among ten targets therefore means that none of the ten is queued.
void ConsolePush::topology(App::FirewallTopologyInfo topology) {
    namespace Info = App::FirewallTopologyInfoFields;
    // Without a group list there is nothing to push: the answer keeps code 0 and an empty text,
    // and no audit record is written.
    if (!topology.isSet(Info::firewallGroups)) return;
    auto* entity = topology.getObjectAccessor<KzEntities::FWTopologyEntity>(true, Info::topologyEntity);
    const int topologyId = static_cast<int>(entity->getint64(KzEntities::FWTopologyEntityFields::topologyId));
    const std::string topologyName = entity->getstring(KzEntities::FWTopologyEntityFields::topologyName);
    const long user = static_cast<long>(m_call.userId);

    std::vector<int> clients, groups;
    // Only a smart topology contributes single clients. They are looked up by the topology's id,
    // while the loop over the groups skips entries whose id is 0 or less.
    if (topology.getint64(Info::isSmartTopology) != 0) getClientsForMnemonicInTopology(topologyId, clients, true);
    // Every right is tested and every refusal logged before anything is queued.
    bool refused = false;
    for (int clientId : clients) {
        if (mayManageClient(clientId)) continue;
        refused = true;
        // Read directly after the failed check, before the name lookup for the log line.
        const std::string reason = m_call.security.getResponseString();
        if (clientId == FirewallTopology::kCentralServerClient)
            EvDebug::Error(kTag, "Failed to push firewall on topology for user [%ld], with error [%s] for Rarazize",
                           user, reason.c_str());
        else
            EvDebug::Error(kTag, "Failed to push firewall on topology for user[%ld], with error [%s] for client [%s]",
                           user, reason.c_str(), nameOr(clientName(clientId), "clientId : ", clientId).c_str());
    }
    for (const App::FirewallGroup& group : FirewallTopology::groupsOf(topology)) {
        const int groupId = static_cast<int>(FirewallTopology::groupIdOf(group));
        if (groupId <= 0) continue;
        // The id is collected before its right is tested. That has no effect on a refused push,
        // because the function returns before the list is used.
        groups.push_back(groupId);
        if (m_call.security.canManageClientGroup(m_call.userId, kHalvorn, groupId) == 1) continue;
        refused = true;
        EvDebug::Error(kTag, "Failed to push firewall on topology for user[%ld], with error [%s] for client group [%s]",
                       user, m_call.security.getResponseString().c_str(),
                       nameOr(groupName(groupId), "id : ", groupId).c_str());
    }
    // The loops run to the end even after a refusal, so the log names each refused target. The
    // answer has a single text that names only the topology.
    if (refused) {
        m_code = 1;
        event() << topologyName;
        format(kTopologyPushRefused);
        EvDebug::Error(kTag, "Failed to push firewall configuration on topology with error : [%s]", m_text.c_str());
        return;
    }

    event() << topologyName;
    format(kTopologyPushStarted);
    EvDebug::DebugLvl(kTag, 7, "Pushing firewall configuration to client groups in topology [%s]",
                      topologyName.c_str());
    std::vector<int> failedClients, failedGroups;
    // The call takes the ids that failed out of both lists, and the loops after it rely on that to
    // audit only what was queued. With clients 3 and 8 of which 8 fails, `clients` comes back as
    // {3} and `failedClients` as {8}.
    addWQForPushNWConfig(clients, groups, true, failedClients, failedGroups);
    for (int clientId : clients) {
        const std::string name = clientName(clientId);
        auditParameter(kAuditTopologyClient, {name, topologyName});
        event() << nameOr(name, "client id:", clientId);
        event().InfoEvent(kClientPushed, 0, 0);
    }
    for (int groupId : groups) auditParameter(kAuditTopologyGroup, {groupName(groupId), topologyName});
    // A push that was queued only in part counts as failed. The items that did get into the queue
    // are not withdrawn, and their audit parameters have already been added.
    if (!failedClients.empty() || !failedGroups.empty()) {
        m_code = 1;
        event() << topologyName;
        format(kTopologyPushFailed);
        event() << topologyName;
        event().CriticalEvent(kTopologyPushFailed, 0, 0);
        return;
    }
    EvDebug::DebugLvl(kTag, 1, "Firewall Configuration successfully pushed for topology [%s]", topologyName.c_str());
    event() << topologyName;
    event().InfoEvent(kTopologyPushed, 0, 0);
}

// Whether the request names a topology: its record with an entity whose id is set and not 0.
bool namesTopology(EVGui::PushFirewallReq& request) {
    // With false as first argument the accessor can give null, so each level is tested before the
    // next one is read.
    auto* topology =
        request.getObjectAccessor<App::FirewallTopologyInfo>(false, EVGui::PushFirewallReqFields::topology);
    auto* entity = topology ? topology->getObjectAccessor<KzEntities::FWTopologyEntity>(
                                  false, App::FirewallTopologyInfoFields::topologyEntity)
                            : nullptr;
    // An id of 0 counts as no topology, and the request is then handled as the push of a client or
    // a group.
    return entity && entity->isSet(KzEntities::FWTopologyEntityFields::topologyId) &&
           entity->getint64(KzEntities::FWTopologyEntityFields::topologyId) != 0;
}

// The direct push to the members of a group, one after the other.
void pushToGroupMembers(TopologyHandlers& manager, EvEvent& event, int groupId) {
    // The outcome is one event for the whole group. The success event needs a read that reached
    // its end and no failed member, which also holds for a group without members.
    const std::string name = groupName(groupId);
    APP_ClientGroupAssoc members(nullptr);
    members.setWhere("clientGroupId = %d", groupId);
    std::string failedNames;
    bool failed = false;
    int rows = 0, rc;
    while ((rc = getNextRow(&members, &rows, -1, 0)) == 0) {
        const int clientId = members.getDataPtr()->clientId;
        EvDebug::DebugLvl(kAsyncTag, 5, "Processing for client id [%d]", clientId);
        EvMessageContainer message;
        // A failing member does not stop the others. Its message is not used here because
        // pushFirewallConfig has already logged the error text.
        if (manager.pushFirewallConfig(clientId, &message)) continue;
        failed = true;
        EvDebug::Error(kAsyncTag, "Error for client id [%d]", clientId);
        const std::string member = clientName(clientId);
        // Members "A" and "C" give "A, C". A member without a name adds nothing, which is why
        // `failed` is kept apart from the list: the list can be empty although a push failed.
        if (!member.empty()) failedNames += (failedNames.empty() ? "" : ", ") + member;
    }
    if (rc != 100) {
        EvDebug::Error(kAsyncTag, "Failed to get Client list for the clientgroup [%s]. Error [%d ...\n%s].",
                       name.c_str(), rc, members.getErrorStr(rc).c_str());
        return;
    }
    if (failed) {
        EvDebug::DebugLvl(kAsyncTag, 10, "%s", "pushFirewallConfig failed");
        event << orBlank(failedNames);
        event.CriticalEvent(kGroupMembersFailed, 0, 0);
        return;
    }
    EvDebug::DebugLvl(kAsyncTag, 10, "%s", "pushFirewallConfig successful");
    event << orBlank(name);
    event.InfoEvent(kGroupPushed, 0, 0);
}

}  // namespace

// A request that names a topology is a topology push, whatever its entity holds. Otherwise the
// entity's isClient decides whether its id is that of a client or of a group. The return value is
// 0 in every case; the outcome is in the answer.
long TopologyHandlers::onMsgPushFirewallConfiguration(MessageInfo* info, std::string& xml) {
    EVGui::PushFirewallReq request;
    runXmlFrame(kPushFirewall, info, xml, &request, [&](XmlCall& call) {
        ConsolePush push(call);
        auto* target = request.getObjectAccessor<EVGui::ClientDetail>(true, EVGui::PushFirewallReqFields::entity);
        const int id = static_cast<int>(target->getint64(EVGui::ClientDetailFields::id));
        if (namesTopology(request))
            push.topology(
                *request.getObjectAccessor<App::FirewallTopologyInfo>(false, EVGui::PushFirewallReqFields::topology));
        else if (target->getint64(EVGui::ClientDetailFields::isClient) != 0)
            push.client(id);
        else
            push.group(id);
        return push.answer();
    });
    return 0;
}

// Takes ownership of `arg`, which must be null or a std::string made with new. The result is 0 on
// every path, so the outcome shows only in the events and the log.
int TopologyHandlers::pushFireWallAsync(void* arg) {
    if (!arg) return 0;
    std::string xml;
    {
        // The string is freed at the end of this block, even if the copy throws, so none of the
        // returns below has to care about it.
        std::unique_ptr<std::string> owned(static_cast<std::string*>(arg));
        xml = *owned;
    }
    EVGui::PushFirewallReq request;
    if (int code = XMLDecoder().unSerialize(request, xml, nullptr)) {
        EvDebug::Error(kAsyncTag, "Errorcode [%d] returned from unserialize.", code);
        return 0;
    }
    EvDebug::DebugLvl(kAsyncTag, 3, "Push for firewall with xml string = [%s]", request.logXML().c_str());
    // Only the entity is looked at here: a topology in the request plays no part in the direct
    // push.
    auto* target = request.getObjectAccessor<EVGui::ClientDetail>(true, EVGui::PushFirewallReqFields::entity);
    const int id = static_cast<int>(target->getint64(EVGui::ClientDetailFields::id));
    EvEvent event;
    TopologyHandlers manager;
    if (target->getint64(EVGui::ClientDetailFields::isClient) == 0) {
        pushToGroupMembers(manager, event, id);
        return 0;
    }
    const std::string name = clientName(id);
    EvMessageContainer message;
    if (manager.pushFirewallConfig(id, &message)) {
        EvDebug::DebugLvl(kAsyncTag, 7, "pushFirewallConfig successful for client [%s]", name.c_str());
        event << orBlank(name);
        event.InfoEvent(kClientPushed, 0, 0);
        return 0;
    }
    char text[1024] = {};
    // pushFirewallConfig leaves its error as a message id with arguments. The event turns them
    // into text for the log line, and the critical event below then gets the client's name as its
    // argument.
    event.AppendArguments(message.GetArguments());
    event.evPrintf(static_cast<unsigned long>(message.GetMessageID()), text, sizeof text, 0);
    EvDebug::Error(kAsyncTag, "error [%s], for client [%s]", text, name.c_str());
    event << orBlank(name);
    event.CriticalEvent(kClientPushFailed, 0, 0);
    return 0;
}

// `msg` is written only on failure, with the message id and the service's error text as its
// argument. It must not be null, as it is used without a test.
bool TopologyHandlers::pushFirewallConfig(int clientId, EvMessageContainer* msg) {
    const CYulError pushed = KzFwCtrlClnt::pushFwCfg(clientId);
    if (!pushed.IsError()) return true;
    const std::string error = pushed.AsString();
    EvDebug::Error("EvAppMgr::pushFirewallConfig", "%s", error.c_str());
    msg->SetMessageID(static_cast<int>(kDirectPushFailed), true);
    *msg << error;
    return false;
}

// pushFireWallAsync deletes the string it is given, so it gets a heap copy and the caller's
// request stays untouched.
int pushFirewallConfigurationTask(const std::string& request) {
    return TopologyHandlers::pushFireWallAsync(new std::string(request));
}
