// Members the deletions share: the replication set's consistency-point
// backup set, and the tenant clients a virtual-server client serves.

#include "Db/Cursor/GetBackupSetforFLRConsistencyPointBackup.h"
#include "catalogue/AppType.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/db/DBsupport.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

void EntityDeletionHandlers::cleanupForFlr(DBtran* tran, unsigned long repSetId) {
    GetBackupSetforFLRConsistencyPointBackup query(tran);
    query.setValues(static_cast<int>(repSetId));
    unsigned long backupSetId = 0;
    int rows = 0;
    while (getNextRow(&query, &rows, -1, 0) == 0)
        backupSetId = static_cast<unsigned long>(query.getDataPtr()->backupSetId);
    if (backupSetId == 0) return;
    FsBackupSet backupSet(backupSetId);
    if (backupSet.lookup(tran) != 0) return;
    backupSet.setFLRrepSetId(0, tran);
    backupSet.update(tran);
}

bool EntityDeletionHandlers::isAssociatedToTenantAccount(unsigned long clientId, std::string& tenantClients) {
    const char* tag = "isAssociatedToTenantAccount";
    std::string clientName;
    KZClient(clientId).getName(clientName, nullptr);
    std::vector<unsigned long> adminInstances;
    ClientRows::tenantAdminInstances(clientId, AppType::VirtualServer, adminInstances, nullptr);
    for (const unsigned long adminInstance : adminInstances) {
        unsigned long tenantId = 0;
        ClientFromInstanceId().getClientId(adminInstance, tenantId, nullptr);
        std::string tenantName;
        KZClient(tenantId).getName(tenantName, nullptr);
        EvDebug::DebugLvl(tag, 3, "client [%s] is associated as admin resource for client [%s]", clientName.c_str(),
                          tenantName.c_str());
        if (!tenantClients.empty()) tenantClients += ", ";
        tenantClients += tenantName;
    }
    return !adminInstances.empty();
}
