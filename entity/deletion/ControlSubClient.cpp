// The two requests that delete subclients: the console's control request,
// one transaction per delete operation, and the deletion of every
// non-default subclient of a backup set, all or nothing.

#include "Db/Tbl/APP_Application.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/ControlFrame.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "framework/FrameTransaction.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "subclient/BlockFilterDriver.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "::onControlSubClient";

const int kNoMoreRows = 100;
const size_t kTextSize = 1024;

constexpr ControlFrame kControlSubClient{kTag,
                                         Msg::GUIMSG_APPMGR_DEL_SUBCLIENT,
                                         "Invalid item [%lu-%s]",
                                         "Invalid operation [%lu]",
                                         {ControlItem::Kept, ControlItem::Kept, ControlItem::Named, ControlItem::Named,
                                          ControlItem::Kept, ControlItem::Invalid}};

ControlOutcome deleteOne(EntityDeletionHandlers& manager, ControlCall& call) {
    const ControlIds& ids = call.ids();
    if (ids.appType == AppType::SapForMaxDb) {
        EvDebug::Error(kTag, "deletion of subClients not supported for SAP jOV");
        call.fail(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT);
        return ControlOutcome::EndRequest;
    }
    const unsigned long clientId = ids.appType == AppType::SubclientPolicy ? ids.halvornId : ids.clientId;
    if (clientId == 0 || ids.appType == 0 || ids.backupSetId == 0 || ids.subclientId == 0) {
        EvDebug::Error(kTag,
                       "Operation [%s] names no subclient: client [%lu], apptype [%lu], backupset [%lu], "
                       "subclient [%lu]",
                       getDBOperationName(ids.operation).c_str(), clientId, ids.appType, ids.backupSetId,
                       ids.subclientId);
        call.fail(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT);
        return ControlOutcome::NextItem;
    }
    FrameTransaction& tran = call.transaction();
    if (long rc = tran.start()) {
        EvDebug::Error(kTag, "Failed to start transaction [%d]", static_cast<int>(rc));
        call.fail(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT);
        return ControlOutcome::EndRequest;
    }
    char text[kTextSize] = {};
    if (!manager.deleteSubclient(ids.halvornId, clientId, ids.appType, ids.instanceId, ids.backupSetId, ids.subclientId,
                                 static_cast<long>(call.userId()), text, tran,
                                 static_cast<unsigned long>(EvReturnData::returnLocaleId(call.requestValue())))) {
        tran.rollback();
        call.failText(text);
        return ControlOutcome::EndRequest;
    }
    if (ids.appType == AppType::SubclientPolicy) {
        EvDebug::DebugLvl(kTag, 7, "Going to delete subclient from backupsets associated with SCP.");
        BackupSet policy(ids.backupSetId);
        if (int rc = policy.UpdateAssocBackupset(tran)) {
            EvDebug::Error(kTag, "Errorcode [%d] returned from updateAssocBackupsets.", rc);
            tran.rollback();
            call.event() << ids.backupSetName;
            call.fail(Msg::GUIMSG_FAIL_UPDATE_ASSOC_FOR_SCP);
            return ControlOutcome::EndRequest;
        }
    }
    if (AppTypeSet::blockFilterDriverAgents(ids.appType)) QRSetBlockFilterDriver(static_cast<int>(clientId), {}, tran);
    if (tran.commit() != 0) {
        EvDebug::Error(kTag, "Error committing transaction: [%s].", tran.errorText().c_str());
        call.fail(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT);
        return ControlOutcome::EndRequest;
    }
    call.succeed();
    return ControlOutcome::NextItem;
}

}  // namespace

void EntityDeletionHandlers::onControlSubClient(MessageInfo* info) {
    runControlFrame(kControlSubClient, info, [&](ControlCall& call) {
        return call.ids().operation == OPERATION_DELETE ? deleteOne(*this, call) : call.invalidOperation();
    });
}

bool EntityDeletionHandlers::deleteAllNonDefaultSubclients(unsigned long halvornId, unsigned long clientId,
                                                           unsigned long appType, unsigned long userId, char* errorText,
                                                           unsigned long localeId, unsigned long instanceId,
                                                           unsigned long backupSetId) {
    const char* tag = "EvAppMgr::deleteAllNonDefaultSubclients";
    EvEvent event;
    event.setLocaleId(static_cast<long long>(static_cast<unsigned long long>(localeId) << 48));
    auto fail = [&](FrameTransaction* tran) {
        if (tran) {
            tran->rollback();
            EvDebug::Error(tag, "Transaction rolled Back ");
        }
        event.evPrintf(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT, errorText, kTextSize, static_cast<long>(localeId));
        return false;
    };
    FrameTransaction tran(tag);
    if (long rc = tran.start()) {
        EvDebug::Error(tag, "Failed to start transaction [%d]", static_cast<int>(rc));
        return fail(nullptr);
    }
    // The subclients are read whole before the first deletion changes their rows.
    std::vector<unsigned long> subclients;
    {
        APP_Application rows(tran);
        rows.setWhere(
            "appTypeId = %d and clientId = %d and instance = %d and backupSet =%d and subclientstatus&8 = 0 "
            "and subclientstatus&4 = 0",
            static_cast<int>(appType), static_cast<int>(clientId), static_cast<int>(instanceId),
            static_cast<int>(backupSetId));
        int count = 0, status;
        while ((status = getNextRow(&rows, &count, -1, 0)) == 0)
            subclients.push_back(static_cast<unsigned long>(rows.getDataPtr()->id));
        if (status != kNoMoreRows) {
            EvDebug::Error(tag, count == 0 ? "DB ErrorCode[%d] ErrorString[%s]." : "DB ErrorCode[%d] Error String[%s].",
                           status, rows.getErrorStr(status).c_str());
            tran.rollback();
            return fail(nullptr);
        }
    }
    for (unsigned long subclientId : subclients)
        if (!deleteSubclient(halvornId, clientId, appType, instanceId, backupSetId, subclientId,
                             static_cast<long>(userId), errorText, tran, localeId))
            return fail(&tran);
    if (long rc = tran.commit()) {
        EvDebug::Error(tag, "Failed to commit transaction [%d]: %s", static_cast<int>(rc), tran.errorText().c_str());
        return fail(nullptr);
    }
    return true;
}
