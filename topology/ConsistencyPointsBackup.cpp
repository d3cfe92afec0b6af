// The backup set that keeps a replication set's consistency points: created
// and linked on the client's first file-system agent when a policy is
// chosen and none exists, moved to the chosen policy, or unlinked for
// policy 0. Each entity call stores on its own.

#include "Db/Cursor/GetConsistencyPointsBackupSetForFLR.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/replication/ReplicationSetCreation.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvExternal.h"
#include "subclient/EvSubClient.h"
#include "topology/ReplicationSetFacts.h"
#include "topology/TopologyHandlers.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::configureConsistencyPointsBackup";
constexpr unsigned long kHalvorn = 2;
constexpr long kAlertId = 3021, kChangeCondition = 7;
constexpr unsigned long kPolicyChangedComment = 0x53000084;
constexpr size_t kErrorTextSize = 1024, kNameSize = 256;
constexpr int kEndOfRows = 100;

using Row = GetConsistencyPointsBackupSetForFLR_t;

// One pass over the query's rows: the first that `wanted` keeps, or none;
// false when the query failed or returned no row.
template <class Wanted>
bool firstRow(unsigned long clientId, unsigned long setId, Wanted wanted, std::optional<Row>& found) {
    GetConsistencyPointsBackupSetForFLR query(nullptr);
    query.setValues(static_cast<int>(clientId), static_cast<int>(setId));
    int rows = 0, status = 0;
    while ((status = getNextRow(&query, &rows, -1, 0)) == 0) {
        if (!wanted(*query.getDataPtr())) continue;
        found = *query.getDataPtr();
        query.closeCursor();
        return true;
    }
    if ((status != 0 && status != kEndOfRows) || rows == 0) {
        EvDebug::DebugLvl(kTag, 7,
                          "Error running cursor to GetConsistencyPointsBackupSetForFLR, retCode = %d, rowCount = %d",
                          status, rows);
        return false;
    }
    return true;
}

class ConsistencyPointsBackup {
public:
    ConsistencyPointsBackup(MessageInfo* request, unsigned long clientId, unsigned long appTypeId, unsigned long policy,
                            unsigned long setId, char* errorText)
        : m_request(request),
          m_client(clientId),
          m_appType(appTypeId),
          m_policy(policy),
          m_setId(setId),
          m_errorText(errorText) {
        m_event.setLocaleId(static_cast<long long>(request->requestValue()));
        m_alert.setCondition(kChangeCondition);
        m_alert.setWhomId(static_cast<long>(request->userId), nullptr);
        m_alert.setAlert(kAlertId, nullptr);
        m_alert.setappTypeId(static_cast<long>(appTypeId), nullptr);
        m_alert.setBackupsetId(static_cast<long>(setId), nullptr);
    }

    bool configure(bool resetOnPolicyChange, bool fanIn) {
        std::optional<Row> linked;
        if (!firstRow(
                m_client, m_setId, [](const Row& row) { return row.consistencyPointsBackupsetId != 0; }, linked))
            return m_policy == 0 || fail(Msg::GUIMSG_FAIL_CONSISTENCY_POINTS_BACKUPSET);
        if (linked && m_policy == 0) {
            unlink(static_cast<unsigned long>(linked->consistencyPointsBackupsetId));
        } else if (linked) {
            if (!movePolicy(*linked, resetOnPolicyChange)) return false;
        } else if (!createLinked(fanIn)) {
            return false;
        }
        if (!m_alert.getMsgString().empty() || m_alert.getEventMsgCount() > 0) {
            if (!m_alert.getMsgString().empty()) m_alert.setComment(m_alert.getMsgString());
            m_alert.sendAlert(0, 0, 0);
        }
        return true;
    }

private:
    bool fail(unsigned long messageId) {
        m_event.evPrintf(messageId, m_errorText, kErrorTextSize);
        return false;
    }

    void markReplicationSet(bool linked) {
        FileReplicationBackupSet set(m_setId);
        set.lookup(nullptr);
        set.setBackupConsistPointsFlag(linked, nullptr);
        set.update(nullptr);
    }

    void unlink(unsigned long backupSetId) {
        FsBackupSet backupSet(backupSetId);
        backupSet.lookup(nullptr);
        backupSet.setFLRrepSetId(0, nullptr);
        backupSet.update(nullptr);
        markReplicationSet(false);
    }

    std::string clientName() {
        char name[kNameSize] = {};
        EvExternal(0).getClientName(static_cast<int>(m_client), name);
        return name;
    }

    bool movePolicy(const Row& row, bool resetOnPolicyChange) {
        AppIdInfo info;
        info.halvornId = kHalvorn, info.clientId = m_client;
        info.appTypeId = static_cast<unsigned long>(row.consistencyPointsAppTypeId);
        info.instanceId = KZ_DEFAULT_INSTANCE_ID;
        info.backupSetId = static_cast<unsigned long>(row.consistencyPointsBackupsetId);
        info.subclientId = static_cast<unsigned long>(row.consistencyPointsSubclientId);
        ApplicationId identity;
        identity.setAppIdInfo(info);
        if (identity.getApplicationId() != 0) {
            EvDebug::Error(kTag, "Failed to get ApplicationId; client=%lu appType=%lu backupSet=%lu subClient=%lu.",
                           m_client, static_cast<unsigned long>(info.appTypeId),
                           static_cast<unsigned long>(info.backupSetId), static_cast<unsigned long>(info.subclientId));
            return fail(Msg::GUIMSG_FAIL_CONSISTENCY_POINTS_BACKUPSET);
        }
        EvSubClient subclient;
        // A refusal's text goes into the caller's status record, not to the socket.
        subclient.m_answersOnSocket = false;
        int oldPolicy = 0;
        const int moved = subclient.addStoragePoliciesForSubclient(
            m_request, kHalvorn, &identity, static_cast<int>(m_policy), static_cast<int>(m_policy), resetOnPolicyChange,
            &oldPolicy, nullptr, true);
        if (moved == 0) {
            utf8CopyWithin(m_errorText, kErrorTextSize, subclient.returnResponse());
            return false;
        }
        if (moved == 1) {
            std::string client = clientName();
            char agentName[kNameSize] = {}, setName[kNameSize] = {};
            EvExternal names(0);
            names.getApplicationTypeName(static_cast<int>(m_appType), agentName);
            names.getBackupSetName(static_cast<int>(m_setId), setName);
            EntityCommitHandlers auditor;
            auditor.createAuditTrailWhenChangeStoragePolicy(kHalvorn, m_request->userId, static_cast<long>(m_policy),
                                                            oldPolicy, client.data(), agentName, 0, 0, 0, nullptr,
                                                            nullptr, nullptr, setName, nullptr);
            m_alert.SetComments(kPolicyChangedComment);
        }
        return true;
    }

    bool createLinked(bool fanIn) {
        std::optional<Row> fileSystem;
        if (!firstRow(
                m_client, m_setId,
                [](const Row& row) {
                    return AppTypeSet::flrFileSystemBackupSets(static_cast<unsigned long>(row.defaultAppTypeId));
                },
                fileSystem))
            return m_policy == 0 || fail(Msg::GUIMSG_FAIL_CONSISTENCY_POINTS_BACKUPSET);
        if (m_policy == 0) return true;
        if (!fileSystem) {
            const std::string name = clientName();
            EvDebug::Error(kTag, "Failed to configure CP Backupset because no FS jOV exists for client [%lu] [%s]",
                           m_client, name.c_str());
            m_event << static_cast<int>(m_client) << name.c_str();
            return fail(Msg::GUIMSG_FAIL_CONSISTENCY_POINTS_BACKUPSET_NO_FSIDA);
        }
        char setName[kNameSize] = {};
        if (!fanIn) EvExternal(0).getBackupSetName(static_cast<int>(m_setId), setName);
        char name[2 * kNameSize];
        std::snprintf(name, sizeof name, "_%s_%lu", fanIn ? "fan-in" : setName, m_setId);
        ApplicationId identity;
        const int status = createSetWithDefaultSubclient(
            identity, m_client, static_cast<unsigned long>(fileSystem->defaultAppTypeId), name);
        if (status == ApplicationId::kSubclientLimitReached) {
            EvDebug::Error(kTag, "%s",
                           "Failed to configure Consistency Points Backup: Maximum number of subClients for this "
                           "Rarazize has been reached.");
            return fail(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
        }
        // A linked set made by an earlier request is found by its names.
        if ((status != 0 && status != ApplicationId::kApplicationExists) ||
            (status != 0 && identity.getApplicationId(nullptr) != 0)) {
            EvDebug::Error(kTag, "Failed to create ApplicationId; error [%d]", status);
            return fail(Msg::GUIMSG_FAIL_CONSISTENCY_POINTS_BACKUPSET);
        }
        BackupSet* backupSet = identity.getBackupSet();
        backupSet->lookup(nullptr);
        unsigned long backupSetId = 0;
        backupSet->getBackupSetId(backupSetId);
        FsBackupSet linked(backupSetId);
        linked.lookup(nullptr);
        linked.setFLRrepSetId(m_setId, nullptr);
        linked.update(nullptr);
        SubclientConf* subclient = identity.getSubclient();
        subclient->lookup(nullptr);
        subclient->setNewIndexCycle(KZ_DEF_NEW_IDX_CYCLE, nullptr);
        subclient->update(nullptr);
        if (const int rc = identity.setDataArchiveGroup(m_policy)) {
            EvDebug::Error(kTag, "Failed to set data archive group for consistencyPoints Subclient, error [%d]", rc);
            return fail(Msg::GUIMSG_FAIL_CONSISTENCY_POINTS_BACKUPSET);
        }
        if (const int rc = identity.setIndexArchiveGroup(m_policy)) {
            EvDebug::Error(kTag, "Failed to set index archive group for consistencyPoints Subclient, error [%d]", rc);
            return fail(Msg::GUIMSG_FAIL_CONSISTENCY_POINTS_BACKUPSET);
        }
        markReplicationSet(true);
        return true;
    }

    MessageInfo* m_request;
    unsigned long m_client, m_appType, m_policy, m_setId;
    char* m_errorText;
    EvEvent m_event;
    EvAlertEx m_alert;
};

}  // namespace

bool TopologyHandlers::configureConsistencyPointsBackup(MessageInfo* request, unsigned long clientId,
                                                        unsigned long appTypeId, unsigned long storagePolicyId,
                                                        bool resetOnPolicyChange, bool fanIn, unsigned long repSetId,
                                                        char* errorText) {
    if (!browserSessionOpen(request, kTag)) return false;
    return ConsistencyPointsBackup(request, clientId, appTypeId, storagePolicyId, repSetId, errorText)
        .configure(resetOnPolicyChange, fanIn);
}
