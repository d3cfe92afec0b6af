#include "platform/entity/install/PatchInformation.h"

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

int KzAPP_VMToPMMap::GetAllPMsMappedToAVM(const int& clientId, std::vector<int>& physicalClients) {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = dbQuery(m_tran, "SELECT PMClientId FROM APP_VMToPMMap WHERE VMClientId = ?1 ORDER BY 1",
                              {clientId}, &rows, &error))
        return static_cast<int>(status);
    physicalClients.clear();
    for (const DbRow& row : rows) physicalClients.push_back(static_cast<int>(row[0].asInt64()));
    return 0;
}

int KZSimDb::DeletePatchInfoTbl(unsigned long clientId, unsigned long appType, DBtran* tran) {
    std::string error;
    return static_cast<int>(dbExecute(tran, "DELETE FROM patchInfo WHERE ClientId = ?1 AND (?2 = 0 OR AppTypeId = ?2)",
                                      {clientId, appType}, &error));
}

int KzAPP_VMToPMMap::RemoveAllMappingsForGivenClientID(unsigned long clientId, bool asVirtual, DBtran* tran) {
    std::string error;
    return static_cast<int>(dbExecute(tran,
                                      asVirtual ? "DELETE FROM APP_VMToPMMap WHERE VMClientId = ?1"
                                                : "DELETE FROM APP_VMToPMMap WHERE PMClientId = ?1",
                                      {clientId}, &error));
}

int KzAPP_VMToPMMap::AddEntryInVMPMMap(unsigned long virtualClientId, unsigned long physicalClientId) {
    std::string error;
    return static_cast<int>(dbExecute(m_tran,
                                      "INSERT INTO APP_VMToPMMap (VMClientId, PMClientId) SELECT ?1, ?2 WHERE NOT "
                                      "EXISTS (SELECT 1 FROM APP_VMToPMMap WHERE VMClientId = ?1 AND PMClientId = ?2)",
                                      {virtualClientId, physicalClientId}, &error));
}

int cleanupUAInfo(unsigned long clientId, DBtran* tran, std::string& text) {
    std::vector<DbRow> rows;
    long status = dbQuery(tran, "SELECT cachePath FROM PatchUpdateAgentInfo WHERE clientId = ?1 ORDER BY id",
                          {clientId}, &rows, &text);
    if (status == 0) {
        text.clear();
        for (const DbRow& row : rows) text += (text.empty() ? "" : ", ") + row[0].asText();
        status = dbExecute(tran, "DELETE FROM PatchUpdateAgentInfo WHERE clientId = ?1", {clientId}, &text);
    }
    return static_cast<int>(status);
}
