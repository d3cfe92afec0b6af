// The two endings of an edit: the normal one commits the request and starts
// the follow-up work it calls for; the failure ending rolls it back and
// repairs the content of the affected backup sets.

#include "Db/Proc/AppSCPContentChangeToken.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/TMMsg.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/services/JMAppMgr.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/entity/stores/ServerInterfaceDB.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLEncoder.h"
#include "platform/net/EvSocket.h"
#include "platform/net/MessageInfo.h"
#include "subclient/SubclientEdit.h"

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFollowUpTag = "onMsgGUIDataSubClient";
constexpr uint32_t kOperationCreate = 1, kOperationDelete = 2;
constexpr int kClientUpdateToken = 4, kSubclientContentToken = 7;
constexpr int kNoRow = 100;
constexpr unsigned long kClassificationNotice = 15924;

void clearDirtyMark(EvSubClient& sc) {
    if (!sc.m_dirtyBackupSet) return;
    sc.m_dirtyBackupSet->setSubclientDirty(false, nullptr);
    sc.m_dirtyBackupSet.reset();
}

void queueClientUpdate(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (sc.m_appType == AppType::SubclientPolicy) return;
    if (sc.m_operation != kOperationCreate && sc.m_operation != kOperationDelete) return;
    EntityProperties service(edit.userId, static_cast<unsigned long>(edit.event.getLocaleId()), false, nullptr);
    if (service.AddClientToWorkQueue(kClientUpdateToken, sc.m_clientId, 0, std::string()) != 0)
        edit.event.Error(kFollowUpTag, "%s", service.getErrorMessage().c_str());
}

void queueSubclientContent(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    KZClient client(sc.m_clientId);
    bool personal = false;
    if (client.isPersonalWorkstationEnabled(personal, nullptr) == 0 && personal) {
        TMMsg::SubclientChangeReq change;
        change.setint64(TMMsg::SubclientChangeReqFields::subclientId, sc.m_subclientId);
        std::string text;
        XMLEncoder().serialize(change, text, true);
        if (CWorkQueueRequest::SubmitWorkQueueRequest(kSubclientContentToken, sc.m_clientId, 0, text, nullptr, false,
                                                      false, false) != 1)
            edit.event.Error(kFollowUpTag,
                             "Failed to insert WORK_TOKEN_SUBCLIENT_CONTENT WorkQueue request for clientId [%d].",
                             static_cast<int>(sc.m_clientId));
        else
            edit.event.DebugLvl(kFollowUpTag, 0,
                                "Added WORK_TOKEN_SUBCLIENT_CONTENT for client id [%d] to work queue successfully.",
                                static_cast<int>(sc.m_clientId));
    }
    if (sc.m_appType != AppType::SubclientPolicy) return;
    const int policy = static_cast<int>(sc.m_subclientId);
    edit.event.DebugLvl(kFollowUpTag, 10, "AppSCPContentChangeTokenProc input: subclient policy id[%d]", policy);
    SprocWrapper<AppSCPContentChangeToken, AppSCPContentChangeToken_t> procedure(kFollowUpTag, nullptr);
    procedure.getCursor()->setValues(policy);
    const int rc = getOneRow(procedure.getCursor(), false, -1, 0);
    const AppSCPContentChangeToken_t* row = procedure.getDataPtr();
    if (rc != 0 && rc != kNoRow) {
        edit.event.Error(kFollowUpTag, "Failed to execute AppSCPContentChangeToken, error code[%d], error string[%s]",
                         rc, procedure.getCursor()->getErrorStr(rc).c_str());
    } else if (rc == kNoRow || !row) {
        edit.event.Error(kFollowUpTag, "AppSCPContentChangeToken data ptr is NULL.");
    } else if (row->errorCode != 0) {
        edit.event.Error(kFollowUpTag, "Error in executing AppSCPContentChangeToken, error code[%d], error string[%s]",
                         static_cast<int>(row->errorCode), row->errorString ? row->errorString : "");
    } else {
        edit.event.DebugLvl(kFollowUpTag, 10,
                            "Successfully added WORK_TOKEN_SUBCLIENT_CONTENT on all clients associated to subclient "
                            "policy[%d]",
                            policy);
    }
}

// The proxies of the snapshot copy to tape that the request named, one a
// line.
bool writeSnapCopyProxies(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    sc.m_subclientConf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
    if (!sc.m_subclientConf) {
        edit.event.Error(kTag, "Unable to get conf object and complete subclient update for item [%d], apptype [%d]",
                         static_cast<int>(edit.itemId), static_cast<int>(sc.m_appType));
        return false;
    }
    std::string proxies;
    for (const std::string& proxy : edit.snapCopyProxies) proxies += (proxies.empty() ? "" : "\n") + proxy;
    int rc = sc.m_subclientConf->setSnapCopyToTapeProxyList(proxies, sc.tran());
    if (rc == 0) rc = sc.m_subclientConf->update(sc.tran());
    if (rc) {
        edit.event.Error(kTag, "Error [%d] returned from setSnapCopyToTapeProxyList", rc);
        return false;
    }
    return true;
}

// Subclients in archiving mode whose storage policy changed start again
// with a synthetic full backup.
void submitSyntheticFulls(SubclientEdit& edit) {
    const std::list<unsigned long> subclients(edit.syntheticFullSubclients.begin(), edit.syntheticFullSubclients.end());
    std::string error;
    if (JMAppMgr::submitSyntheticFullForSCList(subclients, nullptr, &error) == 0)
        edit.event.DebugLvl(kTag, 1,
                            "Submitted synthetic full backup for subclients in archiving mode due to SP change.");
    else
        edit.event.Error(kTag, "%s", error.c_str());
}

// The client's event manager hears of each committed classification change:
// message 15924 with the subclient id.
void noticeClassificationChanges(EvSubClient& sc) {
    constexpr const char* kNoticeTag = "EvSubClient::EvSubClientCommit";
    for (const auto& [client, subclient] : sc.m_classificationNotices) {
        char service[1025];
        EvExternal(0).getEvMgrcMangledName(static_cast<int>(client), service);
        CKzNetwork socket;
        if (EvSocket::setupConnection(socket, service, "EvMgrC", "VoVizU", 2) != 1) {
            EvDebug::Error(kNoticeTag, "Failed to setupConnection to EvMgrC for client [%d-%s] subclient [%lu]",
                           static_cast<int>(client), service, static_cast<unsigned long>(subclient));
            continue;
        }
        if (EvSocket::sendMessage(socket, kClassificationNotice, &subclient, sizeof subclient) != 1)
            EvDebug::Error(kNoticeTag, "Failed to sendMessage to EvMgrC for client [%d-%s] subclient [%lu]",
                           static_cast<int>(client), service, static_cast<unsigned long>(subclient));
        EvSocket::closeConnection(socket);
    }
    sc.m_classificationNotices.clear();
}

// An ending that fails after the items answers as a failed commit does:
// the replies already sent named subclients that are rolled back.
bool endingFailed(SubclientEdit& edit) {
    edit.sc.setResponse(edit.event, Msg::RequestItemMissingOrInvalid);
    return failEdit(edit);
}

}  // namespace

bool finishEdit(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (sc.m_markBackupSetDirty) {
        if (!sc.m_dirtyBackupSet) {
            edit.event.Error(kTag, "Cannot setSubclientDirty FALSE - backupsetInMsg object is NULL!");
            return endingFailed(edit);
        }
        clearDirtyMark(sc);
    }
    if (!edit.snapCopyProxies.empty() && !writeSnapCopyProxies(edit)) return endingFailed(edit);
    if (sc.m_hasTran) {
        if (long rc = sc.m_tran.commit()) {
            edit.event.Error(kTag, "Commit of the request failed [%d]", static_cast<int>(rc));
            sc.setResponse(edit.event, Msg::RequestItemMissingOrInvalid);
            return false;
        }
    }
    // The alerts name only stored changes.
    for (EvAlertEx& alert : sc.m_alertsAfterCommit) alert.sendAlert(0, 0, 0);
    if (sc.m_alert.getEventMsgCount() != 0) sc.m_alert.sendAlert(0, 0, 0);
    // Follow-up work: after the commit, its failures only logged.
    noticeClassificationChanges(sc);
    if (edit.storagePolicyChanged && edit.archivingMode) submitSyntheticFulls(edit);
    if (edit.dcScanChanged)
        AppCallBackClientForDCScanModification(sc.m_clientId, sc.m_appType, sc.m_subclientId, edit.dcScanEnabled);
    queueClientUpdate(edit);
    if (sc.m_pwsTokenNeeded || sc.m_contentChanged) {
        queueSubclientContent(edit);
        sc.m_pwsTokenNeeded = false;
    }
    sc.m_changeMask = 0;
    return sc.m_editResult;
}

bool failEdit(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (sc.m_hasTran) {  // the NAS check may have rolled it back already
        sc.m_tran.rollback();
        edit.event.Error(kTag, "All changes rolled back. Last item :[%d]", static_cast<int>(edit.itemId));
    }
    sc.m_classificationNotices.clear();
    // After the rollback: a write of the mark without a transaction would
    // otherwise run inside the open one and go with it.
    clearDirtyMark(sc);
    if (sc.m_markBackupSetDirty || edit.commitItems > 1) {
        std::string text;
        if (int rc = ServerInterfaceDB().sanitizeSubclientContent(text, nullptr)) {
            edit.event.Error(kTag, "sanitizeSubclientContent failure [%d] [%s]", rc, text.c_str());
            sc.setResponse(edit.event, Msg::RequestItemMissingOrInvalid);
        }
    }
    // A commit reply named a subclient that is rolled back now: unless a
    // failure says so already, the request answers as failed.
    if (edit.commitReplies > 0 && !sc.m_failureSent && sc.m_responseText[0] == '\0')
        sc.setResponse(edit.event, Msg::RequestItemMissingOrInvalid);
    return false;
}
