// The subclient of a client's ad hoc backup or restore. A request that names
// a subclient and a storage policy gives the subclient that policy; else the
// client's on-demand subclient of its file-system agent is answered, or its
// default one, from which an on-demand backup set is made when asked. The
// whole request is one transaction: a failure part-way leaves nothing.

#include "Db/Cursor/GetOnDemandBackupset.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityCommit.h"
#include "entity/browse/AgentPage.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvAlertEx.h"
#include "platform/security/EvSecurityCheck.h"

#include <cstdint>
#include <string>

namespace {

struct MsgOnDemandBackupset {
    uint32_t requestValue[2];
    uint32_t clientId, appType, backupSetId, subclientId, storagePolicy, operation, createIfMissing;
};

constexpr const char* kTag = "onMsgOnDemandBackupsetForClient";
constexpr auto kOnDemandBackupset =
    LegacyFrame<MsgOnDemandBackupset>::tagged(kTag).replies(ReplyCode::OnDemandBackupset).checksSession();

constexpr unsigned long kHalvorn = 2;
constexpr long kBackupAlert = 3001, kRestoreAlert = 3002, kAlertCondition = 4;
constexpr unsigned long kRefusedComment = 0x530000B4;
constexpr int kSubclientLimitReached = 50241;

// What the request answers: the subclient to use with its storage policy, or
// the failure's text.
struct OnDemandAnswer {
    bool ok = true;
    std::string text;
    uint32_t appType = 0, backupSetId = 0, subclientId = 0, storagePolicy = 0;
};

class OnDemandRequest {
public:
    OnDemandRequest(LegacyCall& call, const MsgOnDemandBackupset& r) : m_call(call), m_r(r) {}

    // Whether the caller may back up (or restore) the client; a refusal is
    // alerted and answered.
    bool allowed() {
        const bool restore = m_r.operation != 0;
        EvAlertEx alert;
        alert.setAlert(restore ? kRestoreAlert : kBackupAlert, nullptr);
        alert.setHalvornId(static_cast<long>(kHalvorn), nullptr);
        alert.setClientId(static_cast<long>(m_r.clientId), nullptr);
        alert.setCondition(kAlertCondition);
        alert.setWhomId(static_cast<long>(m_call.userId()), nullptr);
        EvSecurityCheck security(m_call.requestValue());
        const int granted = restore ? security.canRestore(m_call.userId(), kHalvorn, m_r.clientId, 0, 0, 0, 0)
                                    : security.canBackup(m_call.userId(), kHalvorn, m_r.clientId, 0, 0, 0, 0);
        if (granted == 1) return true;
        const std::string& reason = security.getResponseString();
        EvDebug::Error(kTag, "%s", reason.c_str());
        alert.SetComments(kRefusedComment);
        alert << reason;
        alert.sendAlert(0, 0, 0);
        m_answer.ok = false;
        m_answer.text = reason;
        return false;
    }

    // Assigns the storage policy or finds the on-demand subclient, in one
    // transaction; the answer is set either way.
    void run() {
        FrameTransaction& tran = m_call.transaction();
        if (tran.start() != 0) {
            fail("Failed to start a transaction", Msg::AdHocSubclientNotFound);
            return;
        }
        const bool done = m_r.storagePolicy != 0 ? assignStoragePolicy(tran) : findOnDemandSubclient(tran);
        if (done && tran.commit() == 0) return;
        tran.rollback();
        if (m_answer.ok) fail("Failed to commit the on-demand subclient", Msg::AdHocSubclientNotFound);
    }

    void answer() {
        LegacyItems& items = m_call.items();
        if (m_answer.ok) m_answer.text.clear();
        items.addRecord(Item::Status, m_answer.ok ? 1 : 0, m_answer.text);
        EvDebug::Debug(kTag, "sending response [%d] [%s] to GUI", m_answer.ok ? 1 : 0, m_answer.text.c_str());
        if (!m_answer.ok) return;
        const uint32_t identity[6] = {kHalvorn,
                                      m_r.clientId,
                                      m_answer.appType,
                                      static_cast<uint32_t>(KZ_DEFAULT_INSTANCE_ID),
                                      m_answer.backupSetId,
                                      m_answer.subclientId};
        items.addBytes(Item::AppIdentity, identity, sizeof identity);
        EvDebug::Debug(kTag, "sending appIdItem to GUI: cl[%d] at[%d] i[%d] bus[%d] sub[%d]", m_r.clientId,
                       m_answer.appType, identity[3], m_answer.backupSetId, m_answer.subclientId);
        const std::string name = storagePolicyName(m_answer.storagePolicy, "DataArchiveGroup");
        items.addRecord(Item::StoragePolicy, m_answer.storagePolicy, name);
        EvDebug::Debug(kTag, "sending SP to GUI: [%d] [%s]", m_answer.storagePolicy, name.c_str());
    }

private:
    bool fail(const std::string& line, unsigned long messageId) {
        EvDebug::Error(kTag, "%s", line.c_str());
        m_answer.ok = false;
        m_answer.text = m_call.event().evPrintf(messageId);
        return false;
    }

    bool assignStoragePolicy(DBtran& tran) {
        if (m_r.clientId == 0 || m_r.appType == 0 || m_r.backupSetId == 0 || m_r.subclientId == 0) return true;
        AppIdInfo ids;
        ids.halvornId = kHalvorn;
        ids.clientId = m_r.clientId;
        ids.appTypeId = m_r.appType;
        ids.instanceId = KZ_DEFAULT_INSTANCE_ID;
        ids.backupSetId = m_r.backupSetId;
        ids.subclientId = m_r.subclientId;
        ApplicationId identity;
        identity.setAppIdInfo(ids);
        if (identity.getApplicationId(&tran) != 0)
            return fail("Failed to get ApplicationId", Msg::AdHocSubclientNotFound);
        int rc = identity.setDataArchiveGroup(m_r.storagePolicy, &tran);
        if (rc == 0) rc = identity.setIndexArchiveGroup(m_r.storagePolicy, &tran);
        if (rc != 0)
            return fail("Failed to set data archive group for On-Demand Subclient, error [" + std::to_string(rc) + "]",
                        Msg::AdHocSubclientNotFound);
        m_answer.appType = m_r.appType;
        m_answer.backupSetId = m_r.backupSetId;
        m_answer.subclientId = m_r.subclientId;
        return true;
    }

    // The first usable row of the client's on-demand subclients of a
    // file-system agent (or of its defaults); false when none.
    bool firstRow(DBtran& tran, bool onDemandHalf, GetOnDemandBackupset_t& found) {
        GetOnDemandBackupset query(&tran);
        query.setValues(static_cast<int>(m_r.clientId));
        int rows = 0;
        while (getNextRow(&query, &rows, -1, 0) == 0) {
            const GetOnDemandBackupset_t& row = *query.getDataPtr();
            const int status = onDemandHalf ? row.onDemandScStat : row.defaultScStat;
            const int type = onDemandHalf ? row.onDemandAppTypeId : row.defaultAppTypeId;
            if (status == KZ_SUBCLIENT_STATUS_UNUSABLE || type <= 0 ||
                !AppTypeSet::onDemandFileSystems(static_cast<unsigned long>(type)))
                continue;
            found = row;
            query.closeCursor();
            return true;
        }
        return false;
    }

    bool findOnDemandSubclient(DBtran& tran) {
        GetOnDemandBackupset_t row{};
        if (firstRow(tran, true, row) && row.onDemandBackupsetId != 0) {
            m_answer.appType = static_cast<uint32_t>(row.onDemandAppTypeId);
            m_answer.backupSetId = static_cast<uint32_t>(row.onDemandBackupsetId);
            m_answer.subclientId = static_cast<uint32_t>(row.onDemandSubclientId);
            m_answer.storagePolicy = row.onDemandSP > 1 ? static_cast<uint32_t>(row.onDemandSP) : 0;
            return true;
        }
        if (!firstRow(tran, false, row))
            return fail("GetOnDemandBackupSet failed to find any File System jOV.", Msg::AdHocSubclientNotFound);
        return m_r.createIfMissing == 0 || createOnDemandSubclient(tran, static_cast<uint32_t>(row.defaultAppTypeId));
    }

    bool createOnDemandSubclient(DBtran& tran, uint32_t appType) {
        AppIdInfo ids;
        ids.halvornId = kHalvorn;
        ids.clientId = m_r.clientId;
        ids.appTypeId = appType;
        ids.instanceId = KZ_DEFAULT_INSTANCE_ID;
        ids.backupSetName = EZBackupSetName;
        ids.subclientName = EZBackupSubclientName;
        ApplicationId identity;
        identity.setAppIdInfo(ids);
        int rc = identity.createApplicationId(&tran);
        if (rc == kSubclientLimitReached)
            return fail("Maximum number of subClients for this Rarazize has been reached.",
                        Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
        if (rc == ApplicationId::kApplicationExists) rc = identity.getApplicationId(&tran);
        if (rc != 0)
            return fail("Failed to create ApplicationId; error [" + std::to_string(rc) + "]",
                        Msg::AdHocSubclientNotFound);
        BackupSet* backupSet = identity.getBackupSet();
        SubclientConf* subclient = identity.getSubclient();
        if (!backupSet || !subclient || backupSet->lookup(&tran) != 0 || backupSet->setOnDemandBackupset(true) != 0 ||
            backupSet->setEZBackupset(&tran) != 0 || backupSet->update(&tran) != 0 || subclient->lookup(&tran) != 0 ||
            subclient->setNewIndexCycle(KZ_DEF_NEW_IDX_CYCLE) != 0 || subclient->setHidden(&tran) != 0 ||
            subclient->update(&tran) != 0)
            return fail("Failed to mark the on-demand backup set and subclient", Msg::AdHocSubclientNotFound);
        unsigned long backupSetId = 0, subclientId = 0;
        backupSet->getBackupSetId(backupSetId);
        subclient->getSubclientId(subclientId);
        m_answer.appType = appType;
        m_answer.backupSetId = static_cast<uint32_t>(backupSetId);
        m_answer.subclientId = static_cast<uint32_t>(subclientId);
        return true;
    }

    LegacyCall& m_call;
    const MsgOnDemandBackupset& m_r;
    OnDemandAnswer m_answer;
};

}  // namespace

void EntityCommitHandlers::onMsgOnDemandBackupsetForClient(MessageInfo* info) {
    runLegacyFrame(*this, kOnDemandBackupset, info, [&](LegacyCall& call, const MsgOnDemandBackupset& r) {
        EvDebug::Debug(kTag,
                       "GUI requests EZBackup for cl[%d] at[%d] bus[%d] sub[%d] SP[%d] Operation[%s] Create if No "
                       "Exist [%s]",
                       r.clientId, r.appType, r.backupSetId, r.subclientId, r.storagePolicy,
                       r.operation != 0 ? "restore" : "backup", r.createIfMissing != 0 ? "yes" : "no");
        EvDebug::Debug(kTag, "%s", "sending begin MSG_RET_ON_DEMAND_BACKUPSET_FOR_CLIENT to GUI");
        OnDemandRequest request(call, r);
        if (request.allowed()) request.run();
        request.answer();
        EvDebug::Debug(kTag, "%s", "sending end MSG_RET_ON_DEMAND_BACKUPSET_FOR_CLIENT to GUI");
        return 0L;
    });
}
