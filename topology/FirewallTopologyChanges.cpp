// The console's changes of firewall topologies. The procedures take the
// request text (bound, never pasted) and judge name clashes and duplicate
// group sets; the handlers check the rights, audit, commit and then push.
// The caller is the envelope's user; the request header must still name one.

#include "Db/Proc/AppDeleteFirewallTopology.h"
#include "Db/Proc/AppSetFirewallTopology.h"
#include "Db/Proc/AppUpdateFirewallTopology.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/KZDBDataType.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/FirewallPushQueue.h"
#include "topology/FirewallTopologyAnswers.h"
#include "topology/FirewallTopologyModel.h"
#include "topology/TopologyHandlers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace Info = App::FirewallTopologyInfoFields;
using FirewallTopology::groupIdOf;
using FirewallTopology::groupsOf;

constexpr long kHalvorn = 2;
enum Message : unsigned long {
    kDatabaseFailed = Msg::GUIMSG_DBERROR,
    kNoUser = Msg::GUIMSG_XMLERROR,
    kNotAdministrator = Msg::UserMayNotAdministerTopologyGroups,
    kNameExists = Msg::FirewallTopologyNameExists,
    kGroupsExist = Msg::FirewallTopologyGroupsExist,
    kNameOfAnother = Msg::FirewallTopologyNameTaken,
    kGroupsOfAnother = Msg::FirewallTopologyGroupsTaken,
    kAuditTopology = 0x55000558,
    kAuditCreate = 0x540001DF,
    kAuditUpdate = 0x540001E0,
    kAuditDelete = 0x540001E1,
};

constexpr const char* kUnserializeLine = "Errorcode [%d] returned from unserialize";
// Creating has an answer type of its own because it returns the new topology's id; failures are
// written into the response nested in that type. The other two changes use the console's frame.
constexpr auto kCreate =
    XmlFrame::ownResponse(
        "EvAppMgr::onMsgCreateFirewallTopology",
        encodeNestedGenericAnswer<App::CreateFirewallTopologyResp, App::CreateFirewallTopologyRespFields::response>)
        .lines(kErrorcodeLines.withDecode(kUnserializeLine).withEncode(FirewallTopology::kRespMsgFailureLine));
constexpr auto kUpdate =
    XmlFrame::console("EvAppMgr::onMsgUpdateFirewallTopology").lines(kErrorcodeLines.withDecode(kUnserializeLine));
constexpr auto kDelete = XmlFrame::console("EvAppMgr::onMsgDeleteFirewallTopology")
                             .lines(kErrorcodeLines.withEncode(FirewallTopology::kRespMsgFailureLine));

// The verbs of a handler's log lines ("create", "set", "delete").
struct Change {
    // Held by reference: the frames are constants of this namespace and outlive each Change.
    const XmlFrame& frame;
    const char* verb;
};

// Whether the request header names a user.
bool headerNamesUser(FkMessageBase& request) {
    // Each level can be null and is tested before the next is read. The id only has to be present;
    // its value is not compared with anything, since rights and audit go by call.userId.
    FkMessageBase* header = request.getObjectAccessor(false, 0, 0);
    auto* user = header ? header->getObjectAccessor(false, KzEntities::ProcessingInstructionInfoFields::user) : nullptr;
    return user && user->isSet(KzEntities::UserEntityFields::id);
}

// The ordinary groups of `topology` (positive ids; with `needsRole`, only
// groups whose role is set), each of which the caller must administer.
// False after the first refusal (logged).
bool mayAdministerGroups(XmlCall& call, const Change& change, const App::FirewallTopologyInfo& topology, bool needsRole,
                         std::vector<int>* groups) {
    // For ids -2, 5 and 9 only 5 and 9 are tested. If 9 is refused, `groups` already holds 5, so
    // the list may be used only when the result is true.
    for (App::FirewallGroup& group : groupsOf(topology)) {
        auto* entity =
            group.getObjectAccessor<KzEntities::ClientGroupEntity>(false, App::FirewallGroupFields::clientGroup);
        if (!entity || !entity->isSet(KzEntities::ClientGroupEntityFields::clientGroupId)) continue;
        // With `needsRole`, a group without a role is neither tested nor collected.
        if (needsRole && !group.isSet(App::FirewallGroupFields::fwGroupType)) continue;
        const int id = static_cast<int>(groupIdOf(group));
        // Ids of 0 and less are not ordinary groups, so there is no group right to test for them.
        if (id <= 0) continue;
        if (call.security.canAdministerClientGroup(call.userId, kHalvorn, id) != 1) {
            EvDebug::Error(change.frame.tag, "Failed to %s firewall topology. Admin rights not present.", change.verb);
            return false;
        }
        if (groups) groups->push_back(id);
    }
    return true;
}

// The common start: a transaction, the header's user and the rights on the
// groups. 0 to go on, else the failure to return.
long startChange(XmlCall& call, const Change& change, FrameTransaction& tran, FkMessageBase& request,
                 const App::FirewallTopologyInfo& topology, bool needsRole, std::vector<int>* groups) {
    // The transaction comes first because the steps after a successful start, the procedure and
    // the audit, are bound to it. Each failure is logged here with the handler's own tag and verb,
    // so the handlers just pass the result on.
    if (long rc = tran.start()) {
        EvDebug::Error(change.frame.tag, "Failed to start transaction [%d]", static_cast<int>(rc));
        return call.fail(kDatabaseFailed);
    }
    if (!headerNamesUser(request)) {
        EvDebug::Error(change.frame.tag, "Failed to %s firewall topology. Unable to get user details.", change.verb);
        return call.fail(kNoUser);
    }
    if (!mayAdministerGroups(call, change, topology, needsRole, groups)) {
        // The user's name is the argument of the refusal and has to be streamed before call.fail
        // builds the text.
        call.event << call.info->userName;
        return call.fail(kNotAdministrator);
    }
    return 0;
}

// The audit of the change, written with the transaction.
void audit(XmlCall& call, FrameTransaction& tran, int operation, const std::string& name, const std::string& before,
           const std::string& after) {
    // The record is built on the transaction, so it is stored or undone together with the change.
    // This must therefore run before commit().
    EvGuiAudit record(tran);
    EvMessageContainer parameter;
    parameter.SetMessageID(kAuditTopology, true);
    parameter << name;
    record.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    record.setGUIAuditOperation(operation, static_cast<int>(call.userId));
    // Compares the two serialized states. A creation passes an empty `before` and a deletion an
    // empty `after`.
    KzXmlDiffManagedAudit(operation, call.userId, before.c_str(), after.c_str(), &record, 1, 0);
}

// Commits; the failure to return when it does not.
long commit(XmlCall& call, const Change& change, FrameTransaction& tran) {
    // The handlers queue their pushes only after this returned 0, so no client is told to fetch a
    // change that was not stored.
    if (long rc = tran.commit()) {
        EvDebug::Error(change.frame.tag, "Failed to commit firewall topology. Error [%d ...\n%s].",
                       static_cast<int>(rc), tran.errorText().c_str());
        return call.fail(kDatabaseFailed);
    }
    return 0;
}

std::string serialized(const FkMessageBase& message) {
    std::string text;
    message.serialize(text, false);
    return text;
}

std::string nameOf(const App::FirewallTopologyInfo& topology) {
    // The accessor is not const, hence the cast; the entity is only read. A topology without an
    // entity gives an empty name.
    auto* entity = const_cast<App::FirewallTopologyInfo&>(topology).getObjectAccessor<KzEntities::FWTopologyEntity>(
        false, Info::topologyEntity);
    return entity ? entity->getstring(KzEntities::FWTopologyEntityFields::topologyName) : std::string();
}

int idOf(const App::FirewallTopologyInfo& topology) {
    auto* entity = const_cast<App::FirewallTopologyInfo&>(topology).getObjectAccessor<KzEntities::FWTopologyEntity>(
        false, Info::topologyEntity);
    // 0 stands for a topology without an entity.
    return entity ? static_cast<int>(entity->getint64(KzEntities::FWTopologyEntityFields::topologyId)) : 0;
}

bool isSmart(const App::FirewallTopologyInfo& topology) { return topology.getint64(Info::isSmartTopology) != 0; }

// The field-2 flag of a record's extended properties; false when they do not decode.
bool extendedFlag(const App::FirewallTopologyInfo& topology, bool& flag) {
    // The result tells whether `flag` was written. Properties that are absent or do not decode
    // leave it untouched, and the caller then must not use it.
    if (!topology.isSet(Info::extendedProperties)) return false;
    App::TopologyExtendedProperties properties;
    if (properties.unserialize(topology.getstring(Info::extendedProperties)) != 0) return false;
    flag = properties.getint64(App::TopologyExtendedPropertiesFields::extendedFlag) != 0;
    return true;
}

// Whether the update changes what the clients get: the type, the
// extended-property flag, or the group of a role.
bool changesConfiguration(const App::FirewallTopologyInfo& stored, const App::FirewallTopologyInfo& wanted) {
    // The type is compared first because a difference there settles the question without decoding
    // properties or copying groups.
    if (stored.getint64(Info::topologyType) != wanted.getint64(Info::topologyType)) return true;
    bool storedFlag = false, wantedFlag = false;
    // The flags count only when both sides decoded; otherwise a missing property would look like a
    // flag that was switched off.
    if (extendedFlag(stored, storedFlag) && extendedFlag(wanted, wantedFlag) && storedFlag != wantedFlag) return true;
    // Without a group list on both sides there is nothing to compare by role.
    if (!stored.isSet(Info::firewallGroups) || !wanted.isSet(Info::firewallGroups)) return false;
    std::vector<App::FirewallGroup> storedGroups = groupsOf(stored);
    const std::vector<App::FirewallGroup> wantedGroups = groupsOf(wanted);
    if (storedGroups.size() != wantedGroups.size()) return false;
    for (const App::FirewallGroup& group : wantedGroups) {
        App::FirewallGroup sameRole;
        const auto role = static_cast<App::FWGroupType>(group.getint64(App::FirewallGroupFields::fwGroupType));
        // Groups are matched by role and not by position, so the same groups in another order are
        // no change. A role held by group 12 in the stored topology and by 15 in the wanted one is
        // a change.
        if (getFWGroupOfType(storedGroups, role, sameRole) && groupIdOf(sameRole) != groupIdOf(group)) return true;
    }
    return false;
}

void addPositiveGroups(const App::FirewallTopologyInfo& topology, std::vector<int>& groups) {
    for (const App::FirewallGroup& group : groupsOf(topology)) {
        const int id = static_cast<int>(groupIdOf(group));
        // Leaves out ids already in the list, so that a group gets one work item even when this is
        // called for two states of a topology. {5, 7} followed by {7, 9} gives {5, 7, 9}.
        if (id > 0 && std::find(groups.begin(), groups.end(), id) == groups.end()) groups.push_back(id);
    }
}

bool pushRequested(FkMessageBase& request, const FkField& flag) {
    // A request without the flag asks for the push; only an explicit 0 turns it off.
    return !request.isSet(flag) || request.getint64(flag) != 0;
}

}  // namespace

long TopologyHandlers::onMsgCreateFirewallTopology(MessageInfo* info, std::string& xml) {
    App::CreateFirewallTopologyReq request;
    runXmlFrame(kCreate, info, xml, &request, [&](XmlCall& call) {
        const Change change{kCreate, "create"};
        const auto& topology =
            *request.getObjectAccessor<App::FirewallTopologyInfo>(true, App::CreateFirewallTopologyReqFields::topology);
        FrameTransaction& tran = call.transaction();
        std::vector<int> clients, groups;
        // The groups collected by the rights check are also the ones pushed to after the commit.
        if (long failed = startChange(call, change, tran, request, topology, false, &groups)) return failed;

        // The copy serves twice: as the procedure's bound parameter and as the state after the
        // change in the audit.
        const std::string requestText = xml;
        KZDB_string text(requestText);
        AppSetFirewallTopology procedure(tran);
        // The parameter is passed by address, so `text` has to live until the last row has been
        // read.
        procedure.setKZDBValues(&text);
        App::CreateFirewallTopologyResp response;
        int topologyId = 0, rows = 0, rc;
        // The procedure reports clashes as columns of its rows, not as errors, so each row is
        // judged before its id is used. Both clash branches return ahead of the audit and the
        // commit.
        while ((rc = getNextRow(&procedure, &rows, -1, 0)) == 0) {
            const AppSetFirewallTopology_t& row = *procedure.getDataPtr();
            // Tested before the name: a request that clashes in both ways is answered with the
            // message about the groups.
            if (row.o_duplicateGroups >= 1) {
                EvDebug::Error(kCreate.tag,
                               "Topology with same set of groups already exists. Failed to create topology [%s].",
                               nameOf(topology).c_str());
                return call.fail(kGroupsExist);
            }
            if (row.o_exist != 0) {
                EvDebug::Error(kCreate.tag, "Topology with name [%s] already exists", nameOf(topology).c_str());
                return call.fail(kNameExists);
            }
            topologyId = row.o_topologyId;
            KzEntities::FWTopologyEntity entity;
            // The response gets an entity that carries only the id, which the console did not know
            // when it sent the request.
            entity.setint64(KzEntities::FWTopologyEntityFields::topologyId, topologyId);
            response.setObjectAccessor(App::CreateFirewallTopologyRespFields::topology, entity);
        }
        if (rc != 100) {
            // The error text is fetched before the rollback, while the failed call is still the
            // last one on the transaction.
            const std::string error = procedure.getErrorStr(rc);
            tran.rollback();
            EvDebug::Error(kCreate.tag, "Failed to set firewall topology. Error [%d ...\n%s].", rc, error.c_str());
            return call.fail(kDatabaseFailed);
        }
        audit(call, tran, kAuditCreate, nameOf(topology), "", requestText);
        if (long failed = commit(call, change, tran)) return failed;
        EvDebug::DebugLvl(kCreate.tag, 1, "Topology Id [%d] successfully created", topologyId);

        if (pushRequested(request, App::CreateFirewallTopologyReqFields::pushToClients)) {
            // Looked up only now because the search goes by the new topology's id, which did not
            // exist before the procedure ran.
            if (isSmart(topology)) getClientsForMnemonicInTopology(topologyId, clients, true);
            // The names are not fetched here, so events and log lines show labels such as
            // "ClientGroupId: 5".
            addWQForPushNWConfig(clients, groups, false);
        }
        setNestedAppGenericResponse(response, App::CreateFirewallTopologyRespFields::response, 0, "");
        return call.respond(response);
    });
    return 0;
}

long TopologyHandlers::onMsgUpdateFirewallTopology(MessageInfo* info, std::string& xml) {
    App::UpdateFirewallTopologyReq request;
    runXmlFrame(kUpdate, info, xml, &request, [&](XmlCall& call) {
        const Change change{kUpdate, "set"};
        const auto& wanted =
            *request.getObjectAccessor<App::FirewallTopologyInfo>(true, App::UpdateFirewallTopologyReqFields::topology);
        FrameTransaction& tran = call.transaction();
        // Read before the procedure replaces it. The stored state is needed for the comparison,
        // for the audit and for finding the groups that leave the topology.
        const App::FirewallTopologyInfo stored = getFirewalltopoInfo(idOf(wanted));
        const std::string before = serialized(stored), after = serialized(wanted);
        const bool changed = changesConfiguration(stored, wanted);
        // Looked at only when nothing else changed, as a full push covers the proxy as well. Both
        // values are reduced to true or false first, so 0 against 1 is a difference and 1 against
        // 2 is not.
        const bool proxyChanged =
            !changed && wanted.getint64(Info::topologyType) == FirewallTopology::kProxyTopologyType &&
            (stored.getint64(Info::useWildCardProxy) != 0) != (wanted.getint64(Info::useWildCardProxy) != 0);
        // Only groups with a role are tested, and no list is collected: the push targets are
        // worked out below from the stored and the wanted state.
        if (long failed = startChange(call, change, tran, request, wanted, true, nullptr)) return failed;

        const bool push = pushRequested(request, App::UpdateFirewallTopologyReqFields::pushToClients);
        std::vector<int> clients, groups;
        // A change of the wildcard setting alone concerns just the proxy group, so the other
        // groups get no work item.
        if (push && proxyChanged) {
            std::vector<App::FirewallGroup> wantedGroups = groupsOf(wanted);
            App::FirewallGroup proxy;
            if (getFWGroupOfType(wantedGroups, App::FWGroupTypeProxy, proxy)) {
                const int id = static_cast<int>(groupIdOf(proxy));
                // A negative id stands for a mnemonic, whose clients are looked up one by one; a
                // positive id is an ordinary group and gets a single item. An id of 0 adds no
                // target.
                if (id < 0) getClientsForMnemonicInTopology(idOf(wanted), clients, true);
                if (id > 0) groups.push_back(id);
            }
        } else if (push && changed) {
            // The first half of the targets has to be gathered before the procedure runs, because
            // the lookup goes by the topology's id and would afterwards find the new state. Groups
            // that drop out need the push too, since their configuration changes as well.
            if (isSmart(stored)) getClientsForMnemonicInTopology(idOf(wanted), clients, true);
            addPositiveGroups(stored, groups);
        }

        const std::string requestText = xml;
        KZDB_string text(requestText);
        AppUpdateFirewallTopology procedure(tran);
        procedure.setKZDBValues(&text);
        int rows = 0, rc;
        while ((rc = getNextRow(&procedure, &rows, -1, 0)) == 0) {
            // As in the creation, a clash comes back as a row: duplicate groups are judged first,
            // then the name, and either one ends the update before the audit.
            const AppUpdateFirewallTopology_t& row = *procedure.getDataPtr();
            if (row.o_duplicateGroups > 0) {
                EvDebug::Error(kUpdate.tag,
                               "Topology with same set of groups already exists. Failed to update topology [%s].",
                               nameOf(wanted).c_str());
                return call.fail(kGroupsOfAnother);
            }
            if (row.o_exist != 0) {
                EvDebug::Error(kUpdate.tag, "%s", "Can't change to this name, it is used by another topology");
                return call.fail(kNameOfAnother);
            }
        }
        // Only 100, the end of the rows, lets the update go on to the audit.
        if (rc != 100) {
            const std::string error = procedure.getErrorStr(rc);
            tran.rollback();
            EvDebug::Error(kUpdate.tag, "Failed to update firewall topology. Error [%d ...\n%s].", rc, error.c_str());
            return call.fail(kDatabaseFailed);
        }
        // Both texts were made before the procedure ran, so the audit shows the stored state as it
        // was.
        audit(call, tran, kAuditUpdate, nameOf(wanted), before, after);
        if (long failed = commit(call, change, tran)) return failed;
        EvDebug::DebugLvl(kUpdate.tag, 1, "Topology Id [%d] successfully updated", idOf(wanted));

        // The second half of the targets, read after the commit. If a role moves from group 5 to 9
        // while 7 stays, the list was {5, 7} and becomes {5, 7, 9}, so both the old and the new
        // group are pushed.
        if (push && changed) {
            if (isSmart(wanted)) getClientsForMnemonicInTopology(idOf(wanted), clients, true);
            addPositiveGroups(wanted, groups);
        }
        // When nothing relevant changed, such as a new name only, both lists are empty and nothing
        // is queued.
        if (push) addWQForPushNWConfig(clients, groups, false);
        return call.respondGeneric();
    });
    return 0;
}

long TopologyHandlers::onMsgDeleteFirewallTopology(MessageInfo* info, std::string& xml) {
    App::DeleteFirewallTopologyReq request;
    runXmlFrame(kDelete, info, xml, &request, [&](XmlCall& call) {
        const Change change{kDelete, "delete"};
        auto* entity = request.getObjectAccessor<KzEntities::FWTopologyEntity>(
            true, App::DeleteFirewallTopologyReqFields::topology);
        const int topologyId = static_cast<int>(entity->getint64(KzEntities::FWTopologyEntityFields::topologyId));
        FrameTransaction& tran = call.transaction();
        // The stored topology, not the request, decides whose rights are needed and who gets the
        // push, so it has to be read before the deletion.
        const App::FirewallTopologyInfo stored = getFirewalltopoInfo(topologyId);
        // Without its groups the stored topology was not read: whose rights it needs is not known.
        if (!stored.isSet(Info::firewallGroups)) return call.fail(kDatabaseFailed);
        const std::string before = serialized(stored);
        std::vector<int> clients, groups;
        if (long failed = startChange(call, change, tran, request, stored, false, &groups)) return failed;
        // Has to come before the procedure: the lookup goes by the id, which is gone after the
        // deletion.
        if (isSmart(stored)) getClientsForMnemonicInTopology(topologyId, clients, true);

        AppDeleteFirewallTopology procedure(tran);
        procedure.setValues(topologyId);
        const int rc = getOneRow(&procedure, false, 0, 0);
        // 100, no row, is accepted like 0, since a deletion need not return one.
        if (rc != 0 && rc != 100) {
            const std::string error = procedure.getErrorStr(rc);
            tran.rollback();
            EvDebug::Error(kDelete.tag, "Failed to delete firewall topology. Error [%d ...\n%s].", rc, error.c_str());
            return call.fail(kDatabaseFailed);
        }
        // A topology that was not stored is not audited as deleted.
        if (stored.isSet(Info::topologyEntity))
            audit(call, tran, kAuditDelete, entity->getstring(KzEntities::FWTopologyEntityFields::topologyName), before,
                  "");
        if (long failed = commit(call, change, tran)) return failed;
        EvDebug::DebugLvl(kDelete.tag, 1, "Topology Id [%d] successfully deleted", topologyId);
        // Uses the lists gathered before the deletion. There is no flag to ask for here: a
        // committed deletion is followed by the push to whatever targets were found.
        addWQForPushNWConfig(clients, groups, false);
        return call.respondGeneric();
    });
    return 0;
}
