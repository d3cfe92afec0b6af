#include "entity/deletion/VornexShareCleanup.h"

#include "msg/App.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/entity/WorkQueue.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {

const char* const kTag = "VornexShareCleanup";
const int kShareDeleting = 0x100;
const int kVornexExportToken = 52;  // WORK_TOKEN_VORNEX_EXPORT
const int kRemoveShare = 2;
const DB_Hint kShareHint = 2;

void setHint(DBtran* tran) {
    if (tran) tran->setHint(kShareHint);
}

}  // namespace

bool DeleteVornexShareForSubclient(int subclientId, unsigned long localeId, DBtran* tran) {
    setHint(tran);
    std::vector<DbRow> shares;
    std::string error;
    if (long rc =
            dbQuery(tran, "SELECT id, vornexServerId FROM APP_VORNEXExportProps WHERE subclientId = ?1 ORDER BY id",
                    {subclientId}, &shares, &error)) {
        EvDebug::Error(kTag, "Error: Failed to get VORNEX Share for Subclient. ErrorCode [%d], ErrorStr [%s]",
                       static_cast<int>(rc), error.c_str());
        return false;
    }
    for (const DbRow& share : shares) {
        const int shareId = static_cast<int>(share[0].asInt64());
        EvDebug::DebugLvl(kTag, 5, "Deleting VORNEX Network Share Id [%d]", shareId);
        if (!DeleteVornexShare(shareId, static_cast<int>(share[1].asInt64()), localeId, tran))
            EvDebug::Error(kTag, "Deletion of VORNEX Network Share Id [%d] failed", shareId);
    }
    return true;
}

bool DeleteVornexShare(int shareId, int serverClientId, unsigned long localeId, DBtran* tran) {
    if (!MarkVornexShareAsDeleted(shareId, localeId, tran)) return false;
    if (!SendWQTokenToVornexServer(shareId, serverClientId, localeId)) return false;
    EvDebug::DebugLvl(kTag, 3, "VORNEX Network Share deleted with Id [%d]", shareId);
    return true;
}

bool MarkVornexShareAsDeleted(int shareId, unsigned long, DBtran* tran) {
    setHint(tran);
    EvDebug::DebugLvl(kTag, 5, "Setting status of VORNEX Network share [%d] as deleting in db", shareId);
    std::vector<DbRow> rows;
    std::string error;
    long rc = dbQuery(tran, "SELECT status FROM APP_VORNEXExportProps WHERE id = ?1", {shareId}, &rows, &error);
    if (rc == 0 && rows.empty()) error = "no share with this id";
    if (rc == 0 && !rows.empty())
        rc = dbExecute(tran, "UPDATE APP_VORNEXExportProps SET status = ?2 WHERE id = ?1",
                       {shareId, rows.front()[0].asInt64() | kShareDeleting}, &error);
    if (rc != 0 || rows.empty()) {
        EvDebug::Error(kTag, "Error: Failed to mark deleted the share [%d]. ErrorStr [%s]", shareId, error.c_str());
        return false;
    }
    EvDebug::DebugLvl(kTag, 3, "VORNEX Network Share Id [%d] marked as deleted in DB", shareId);
    return true;
}

bool SendWQTokenToVornexServer(int shareId, int serverClientId, unsigned long) {
    App::VORNEXWorkQueueParam param;
    param.setint64(App::VORNEXWorkQueueParamFields::shareId, shareId);
    param.setint64(App::VORNEXWorkQueueParamFields::operation, kRemoveShare);
    std::string text;
    if (param.serialize(text, true) != 0) {
        EvDebug::Error(kTag, "Failed to serialize WorkQueue request.");
        return false;
    }
    if (CWorkQueueRequest::SubmitWorkQueueRequest(kVornexExportToken, static_cast<unsigned long>(serverClientId), 0,
                                                  text, nullptr, false, false, false) != 1) {
        EvDebug::Error(kTag, "Failed to insert WORK_TOKEN_VORNEX_EXPORT WorkQueue request for Client Id [%d].",
                       serverClientId);
        return false;
    }
    EvDebug::DebugLvl(kTag, 3, "Sent WQ Token to [%d] for deletion of VORNEX Network Share Id [%d]", serverClientId,
                      shareId);
    return true;
}
