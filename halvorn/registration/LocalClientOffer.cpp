#include "halvorn/registration/LocalClientOffer.h"

#include "halvorn/registration/CaptureMerge.h"

#include "Db/Tbl/MMConfigs.h"
#include "platform/entity/media/MMConfigsDB.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPlatformInfo.h"

namespace {

const char* const kTag = "EvAppMgr::registerNewHalvorn";
constexpr int kLocalFailure = 1012, kNoRow = 100, kLocalCentralServer = 2;
const char* const kNoSharing = "MM_DONOT_SHARE_SQL_ACCESS_DURING_HALVORN_REGISTRATION";

}  // namespace

bool sharesSqlAccess() {
    MMConfigs_t row;
    MMS2BaseError error;
    const int status = MMConfigsDB::getValue(kNoSharing, row, nullptr, error);
    if (status != 0 && error.getDBError() == kNoRow) {
        EvDebug::Debug(kTag, "MMConfig param [%s] not found. Sharing SQL credentials with remote halvorn.", kNoSharing);
        return true;
    }
    if (status != 0) {
        // A parameter that may forbid the sharing and cannot be read shares nothing.
        EvDebug::Error(kTag, "Unable to query MMConfig param [%s]. iRet [%d]. iDBRet [%d]. sRet [%s].", kNoSharing,
                       status, error.getDBError(), error.getLastError().c_str());
        EvDebug::Error(kTag, "Skip sharing SQL credentials with remote halvorn.");
        return false;
    }
    if (row.value == 1) {
        EvDebug::Debug(kTag, "MMConfig param [%s] found. Value [%d]. Skip sharing SQL credentials with remote halvorn.",
                       kNoSharing, row.value);
        return false;
    }
    EvDebug::Debug(kTag, "MMConfig param [%s] found. Value [%d]. Sharing SQL credentials with remote halvorn.",
                   kNoSharing, row.value);
    return true;
}

int offerLocalClient(int targetReleaseId, OstrandClientInfo& local) {
    if (captureClient(kLocalCentralServer, targetReleaseId, "", "", local.capture, nullptr).code != 0) {
        EvDebug::Error(kTag, "Failed to run capture GRC client.");
        return kLocalFailure;
    }
    if (!sharesSqlAccess()) return 0;
    const KZPlatformInfo settings;
    if (!settings.getString("Database", "sINSTANCE", local.sqlInstance)) {
        EvDebug::Error(kTag, "Unable to query SQL instance info from registry.");
        return kLocalFailure;
    }
    if (!settings.getPasswordAsV3("Database", "pACCESS", local.sqlAccess)) {
        EvDebug::Error(kTag, "Unable to query SQL credential info from registry.");
        return kLocalFailure;
    }
    return 0;
}
