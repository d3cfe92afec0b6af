#include "entity/deletion/VornexShareCleanup.h"

#include "msg/App.h"
#include "platform/db/DBtran.h"
#include "platform/entity/rows/VornexShareRows.h"
#include "platform/entity/services/WorkQueue.h"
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
    std::vector<VornexShareRows::Share> shares;
    std::string error;
    if (long rc = VornexShareRows::sharesOf(subclientId, shares, tran, error)) {
        EvDebug::Error(kTag, "Error: Failed to get VORNEX Share for Subclient. ErrorCode [%d], ErrorStr [%s]",
                       static_cast<int>(rc), error.c_str());
        return false;
    }
    for (const VornexShareRows::Share& share : shares) {
        const int shareId = share.id;
        EvDebug::DebugLvl(kTag, 5, "Deleting VORNEX Network Share Id [%d]", shareId);
        if (!DeleteVornexShare(shareId, share.serverClientId, localeId, tran))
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
    bool found = false;
    std::string error;
    const long rc = VornexShareRows::addStatusBits(shareId, kShareDeleting, found, tran, error);
    if (rc == 0 && !found) error = "no share with this id";
    if (rc != 0 || !found) {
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
