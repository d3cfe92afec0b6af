// Members the deletions share: the replication set's consistency-point
// backup set, and the tenant clients a virtual-server client serves.

#include "Db/Cursor/GetBackupSetforFLRConsistencyPointBackup.h"
#include "catalogue/AppType.h"
#include "framework/EvAppMgr.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbSql.h"
#include "platform/entity/Adapters.h"
#include "platform/entity/EntityClasses.h"
#include "platform/entity/KZClient.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

void EvAppMgr::cleanupForFlr(DBtran* tran, unsigned long repSetId) {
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

bool EvAppMgr::isAssociatedToTenantAccount(unsigned long clientId, std::string& tenantClients) {
    const char* tag = "isAssociatedToTenantAccount";
    std::string clientName;
    KZClient(clientId).getName(clientName, nullptr);
    std::vector<DbRow> rows;
    std::string error;
    dbQuery(nullptr,
            "SELECT P.componentNameId FROM APP_InstanceProp P WHERE P.attrName = 'Amazon Admin Instance Id' AND "
            "P.modified = 0 AND P.attrVal IN (SELECT CAST(instance AS TEXT) FROM APP_Application WHERE clientId = ?1 "
            "AND appTypeId = ?2) AND P.componentNameId IN (SELECT componentNameId FROM APP_InstanceProp WHERE "
            "attrName = 'Amazon Enable Admin Account' AND attrVal = '1' AND modified = 0) ORDER BY P.id",
            {clientId, AppType::VirtualServer}, &rows, &error);
    for (const DbRow& row : rows) {
        unsigned long tenantId = 0;
        ClientFromInstanceId().getClientId(static_cast<unsigned long>(row[0].asInt64()), tenantId, nullptr);
        std::string tenantName;
        KZClient(tenantId).getName(tenantName, nullptr);
        EvDebug::DebugLvl(tag, 3, "client [%s] is associated as admin resource for client [%s]", clientName.c_str(),
                          tenantName.c_str());
        if (!tenantClients.empty()) tenantClients += ", ";
        tenantClients += tenantName;
    }
    return !rows.empty();
}
