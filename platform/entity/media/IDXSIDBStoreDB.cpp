#include "platform/entity/media/IDXSIDBStoreDB.h"

#include "platform/entity/media/MMDebug.h"
#include "platform/entity/rows/DedupStoreRows.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

int IDXSIDBStoreDB::OnToggleDDBActivity(SToggleDDBActParams& params) {
    const char* tag = m_log ? m_log->tag() : "IDXSIDBStoreDB::OnToggleDDBActivity";
    int marked = 0;
    if (params.ddbActivityEnabled && params.markMaintenanceStores) {
        std::vector<DbRow> rows;
        std::string error;
        if (long rc = DedupStoreRows::markStores({kStoreMarkedForResync, kStoreInMaintenance, params.storeId}, rows,
                                                 &error)) {
            EvDebug::Error(tag, "The stores in maintenance mode could not be marked for resync: %s", error.c_str());
            return static_cast<int>(rc);
        }
        marked = static_cast<int>(rows.size());
        EvDebug::DebugLvl(tag, 3, "Marked [%d] stores in maintenance mode for resync.", marked);
    }
    if (params.storesMarked) *params.storesMarked = marked;
    return 0;
}
