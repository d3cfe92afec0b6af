#include "platform/entity/PatchInformation.h"

#include "platform/db/DbSql.h"

#include <string>
#include <vector>

int KzAPP_VMToPMMap::GetAllVMsMappedToAPM(unsigned long clientId, std::list<unsigned long>& virtualClients,
                                          DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = dbQuery(tran, "SELECT VMClientId FROM APP_VMToPMMap WHERE PMClientId = ?1 ORDER BY 1", {clientId},
                              &rows, &error))
        return static_cast<int>(status);
    virtualClients.clear();
    for (const DbRow& row : rows) virtualClients.push_back(static_cast<unsigned long>(row[0].asInt64()));
    return 0;
}

int KZSimDb::DeletePatchInfoTbl(unsigned long clientId, unsigned long appType, DBtran* tran) {
    std::string error;
    return static_cast<int>(
        dbExecute(tran, "DELETE FROM patchInfo WHERE ClientId = ?1 AND AppTypeId = ?2", {clientId, appType}, &error));
}
