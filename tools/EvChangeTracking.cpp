// The periodic refresh of the change-tracking cache of client properties.
// The procedure runs on the host's transaction, which the host ends, or on
// one of the handler's own, committed when it succeeded and rolled back
// otherwise (one left open would be rolled back and lose the refresh).

#include "Db/Proc/CTClientPropertiesLoading.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/FrameTransaction.h"
#include "platform/db/DBtable.h"
#include "platform/log/EvDebug.h"
#include "tools/ToolsHandlers.h"

#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::ChangeTrackingHandler";

// The procedure's outcome on `tran`: 0, the database's result code or its exit code.
int loadCache(int serviceStartUp, DBtran* tran) {
    SprocWrapper<CTClientPropertiesLoading, CTClientPropertiesLoading_t> loading(kTag, tran);
    loading.getCursor()->setValues(0, serviceStartUp, 0, "", 1, EvDebug::getDebugLevel());
    if (const int status = getOneRow(loading.getCursor(), false, -1, 0)) {
        EvDebug::Error(kTag, "DB Error[%d] executing CTClientPropertiesLoadingProc[serviceStartUp=%d].", status,
                       serviceStartUp);
        return status;
    }
    const CTClientPropertiesLoading_t& row = *loading.getCursor()->getDataPtr();
    if (row.o_exitCode != 0)
        EvDebug::Error(kTag,
                       "CTClientPropertiesLoading failed to update the CT_ClientProperties Cache Table Error[%d, %s].",
                       row.o_exitCode, row.o_exitMessage);
    return row.o_exitCode;
}

}  // namespace

int ToolsHandlers::ChangeTrackingHandler(int serviceStartUp, DBtran* transaction) {
    EvDebug::DebugLvl(kTag, 7, "%s", "ChangeTrackingHandler started.");
    if (serviceStartUp) EvDebug::Debug(kTag, "Called with serviceStartUp[%d]", serviceStartUp);
    CallerTransaction tran(transaction, kTag);
    std::string error;
    if (const int rc = static_cast<int>(tran.join(&error))) {
        EvDebug::Error(kTag, "ensureTran failed with error [%d] -[%s]", rc, error.c_str());
        return rc;
    }
    if (const int result = loadCache(serviceStartUp, tran)) {
        tran.rollbackIfOwn();
        return result;
    }
    if (const int rc = static_cast<int>(tran.commitIfOwn(&error))) {
        EvDebug::Error(kTag, "Failed to commit the CT_ClientProperties Cache Table refresh: error [%d] -[%s]", rc,
                       error.c_str());
        return rc;
    }
    EvDebug::DebugLvl(kTag, 7, "%s", "ChangeTrackingHandler completed.");
    return 0;
}
