// The subclient policies: the list with each policy's agent type,
// description, status, associated backup sets and modification time; the
// backup sets of a client's instance that a policy's tree view offers; the
// names of the policies of one application type.

#include "Db/Cursor/GetAllBackupsetsForSCP.h"
#include "Db/Cursor/GetTreeViewForSCP.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/ArchivingLookups.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientEdit.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/LegacyFrame.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBsupport.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/OnDemandBackupSets.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityNew.h"

#include <list>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kPoliciesTag = "EvAppMgr::onMsgGetSubclientPolicies";
constexpr const char* kTreeTag = "EvAppMgr::onMsgGetTreeViewForScp";
constexpr const char* kPoliciesListTag = "EvAppMgr::onMsgGetPoliciesList";
constexpr unsigned long kServerClient = 2;

struct MsgGetSubclientPolicies {
    uint32_t requestValue[2];
    uint32_t clientId;
};

struct MsgGetTreeViewForScp {
    uint32_t requestValue[2];
    uint32_t policyId, halvornId, clientId, appType, instanceId;
};

void defaultInstance(MsgGetTreeViewForScp& r) {
    if (r.instanceId == 0) r.instanceId = KZ_DEFAULT_INSTANCE_ID;
}

constexpr auto kSubclientPolicies =
    LegacyFrame<MsgGetSubclientPolicies>::tagged(kPoliciesTag).replies(ReplyCode::SubclientPolicyList).checksSession();
constexpr auto kTreeView = LegacyFrame<MsgGetTreeViewForScp>::tagged(kTreeTag)
                               .replies(ReplyCode::SubclientPolicyTreeView)
                               .checksSession()
                               .defaults(defaultInstance);
// A request that does not decode is answered in the list's own response
// with the decoder's code.
constexpr auto kPoliciesList =
    XmlFrame::generic(kPoliciesListTag)
        .decodesOnCall()
        .lines(
            kDefaultLines.withDecode("Error: failed to unserialize xml message GetPoliciesListReq [error code = %d] "))
        .onDecodeFailure({kXmlStepCode, kXmlNoText});

bool mayView(unsigned long userId, unsigned long policyId) {
    bool allowed = false;
    EvSecurityNew(nullptr, 0)
        .hasPermissionForUserOnEntity(allowed, 0, static_cast<int>(userId), 3, static_cast<int>(kServerClient), 4,
                                      AppType::SubclientPolicy, 5, KZ_DEFAULT_INSTANCE_ID, 6,
                                      static_cast<int>(policyId), 0, 0);
    return allowed;
}

// The backup sets that follow the policy, one 32-byte record each.
void sendAssociatedBackupSets(LegacyItems& items, unsigned long policyId) {
    GetAllBackupsetsForSCP sets(nullptr);
    sets.setValues(static_cast<int>(policyId));
    int rows = 0, rc;
    while ((rc = getNextRow(&sets, &rows, -1, 0)) == 0) {
        const GetAllBackupsetsForSCP_t& row = *sets.getDataPtr();
        const int32_t record[8] = {0,
                                   static_cast<int32_t>(row.halvorn_id),
                                   static_cast<int32_t>(row.client_id),
                                   static_cast<int32_t>(row.apptype_id),
                                   static_cast<int32_t>(row.instance_id),
                                   static_cast<int32_t>(row.backupset_id),
                                   0,
                                   0};
        items.addBytes(Item::AssociatedBackupSet, record, sizeof record);
    }
    if (rc != 100)
        EvDebug::Debug(kPoliciesTag, "Error fetching backupset list for scp [%d]. Error [%s]",
                       static_cast<int>(policyId), sets.getErrorStr(rc).c_str());
}

void sendPolicy(LegacyItems& items, unsigned long policyId, const std::string& name) {
    items.addRecord(Item::SubclientPolicy, static_cast<uint32_t>(policyId), name);
    SubclientPolicy policy(policyId);
    int agentType = 0;
    if (int rc = policy.getSubclientPolicyjOVType(agentType))
        EvDebug::Error(kPoliciesTag, "Error [%d] returned from getSubclientPolicyjOVType.", rc);
    items.addInt(Item::SubclientPolicyAgentType, static_cast<uint32_t>(agentType));
    std::string description;
    if (int rc = policy.getUserDescritpion(description))
        EvDebug::Error(kPoliciesTag, "Error [%d] returned from getUserDescritpion.", rc);
    items.addText(Item::Description, description);
    long flags = 0;
    if (int rc = policy.getBackupSetStatusFlags(flags))
        EvDebug::Error(kPoliciesTag, "Error [%d] returned from getPolicyStatus.", rc);
    items.addInt(Item::BackupSetFlags, static_cast<uint32_t>(flags));
    sendAssociatedBackupSets(items, policyId);
    long modified = 0;
    BackupSet(policyId).getmodifiedTime(modified);
    items.addInt(Item::BackupSetModifiedTime, static_cast<uint32_t>(modified));
    items.addEnd(static_cast<uint32_t>(policyId));
}

struct TreeViewEntry {
    unsigned long backupSetId;
    std::string name;
};

// The on-demand backup sets among `entries`, read for the whole list; when
// the read fails every set is offered, as each set's own read offered it.
std::set<unsigned long> onDemandBackupSets(const std::vector<TreeViewEntry>& entries) {
    std::vector<unsigned long> ids;
    for (const TreeViewEntry& entry : entries) ids.push_back(entry.backupSetId);
    std::set<unsigned long> onDemand;
    std::string error;
    if (readOnDemandBackupSets(ids, onDemand, &error) != 0) {
        EvDebug::Error(kTreeTag, "Error reading the on-demand backup sets. Error [%s]", error.c_str());
        onDemand.clear();
    }
    return onDemand;
}

}  // namespace

void EntitySettingHandlers::onMsgGetSubclientPolicies(MessageInfo* info) {
    runLegacyFrame(*this, kSubclientPolicies, info, [&](LegacyCall& call, const MsgGetSubclientPolicies& r) -> long {
        call.event().setLocaleId(call.requestValue());
        std::list<unsigned long> ids, flags;
        std::list<std::string> names;
        if (int rc = ClientApplicationList::getBackupSetList(ids, names, flags, r.clientId, AppType::SubclientPolicy,
                                                             KZ_DEFAULT_INSTANCE_ID, nullptr, 1)) {
            EvDebug::Error(kPoliciesTag, "Error [%d]", rc);
            return 0;
        }
        auto name = names.begin();
        for (auto id = ids.begin(); id != ids.end() && name != names.end(); ++id, ++name) {
            if (!mayView(call.userId(), *id)) {
                EvDebug::DebugLvl(kPoliciesTag, 7, "Not returning scp id [%lu] due to insufficient privileges", *id);
                continue;
            }
            sendPolicy(call.items(), *id, *name);
        }
        return 0;
    });
}

void EntitySettingHandlers::onMsgGetTreeViewForScp(MessageInfo* info) {
    runLegacyFrame(*this, kTreeView, info, [&](LegacyCall& call, const MsgGetTreeViewForScp& r) -> long {
        call.event().setLocaleId(call.requestValue());
        EvDebug::DebugLvl(kTreeTag, 10, "GUI requests SCP Treeview for hj[%d] cl[%d] at[%d] i[%d] scp[%d]",
                          static_cast<int>(r.halvornId), static_cast<int>(r.clientId), static_cast<int>(r.appType),
                          static_cast<int>(r.instanceId), static_cast<int>(r.policyId));
        GetTreeViewForSCP tree(nullptr);
        tree.setValues(static_cast<int>(r.halvornId), static_cast<int>(r.clientId), static_cast<int>(r.appType),
                       static_cast<int>(r.instanceId), static_cast<int>(r.policyId), static_cast<int>(call.userId()));
        std::vector<TreeViewEntry> entries;
        int rows = 0;
        while (getNextRow(&tree, &rows, -1, 0) == 0) {
            const GetTreeViewForSCP_t& row = *tree.getDataPtr();
            entries.push_back({static_cast<unsigned long>(row.backupset_id), row.backupset_name});
        }
        const std::set<unsigned long> onDemand = onDemandBackupSets(entries);
        for (const TreeViewEntry& entry : entries) {
            if (onDemand.count(entry.backupSetId)) continue;
            call.items().addRecord(Item::BackupSetEntry, static_cast<uint32_t>(entry.backupSetId), entry.name);
            const uint64_t one = 1;
            call.items().addBytes(Item::Capability, &one, sizeof one);
            call.items().addEnd(static_cast<uint32_t>(entry.backupSetId));
        }
        return 0;
    });
}

int EntitySettingHandlers::onMsgGetPoliciesList(MessageInfo* info, std::string& xml) {
    int code = 0;
    KZGui::GetBackupSetListReq request;
    const long framed = runXmlFrame(kPoliciesList, info, xml, &request, [&](XmlCall& call) -> long {
        KZGui::GetBackupSetListResp response;
        std::vector<KzEntities::BackupSetEntity> entities;
        if ((code = static_cast<int>(call.decode())) == 0) {
            std::list<unsigned long> ids, flags;
            std::list<std::string> names;
            const auto appType =
                static_cast<unsigned long>(request.getint64(KZGui::GetBackupSetListReqFields::appTypeId));
            if ((code = ClientApplicationList::getBackupSetList(ids, names, flags, 0, appType, KZ_DEFAULT_INSTANCE_ID,
                                                                nullptr, 1)) != 0) {
                EvDebug::Error(kPoliciesListTag, "Error: failed to get policy list [error code = %d]", code);
            } else {
                for (const std::string& name : names) {
                    KzEntities::BackupSetEntity entity;
                    entity.setstring(KzEntities::BackupSetEntityFields::backupsetName, name);
                    entities.push_back(entity);
                }
            }
        }
        response.setlistobject(KZGui::GetBackupSetListRespFields::backupSets, entities);
        if (code != 0) {
            KZGui::Record45 error;
            error.setint64(KZGui::Record45Fields::errorCode, code);
            response.setObjectAccessor(KZGui::GetBackupSetListRespFields::error, error);
        }
        return call.respond(response);
    });
    // An answer the frame gave instead (a response that cannot be encoded) is the result.
    return framed != 0 ? static_cast<int>(framed) : code;
}
