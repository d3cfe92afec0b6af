#include "platform/entity/rows/OracleRacRows.h"

#include "platform/entity/rows/RowQueries.h"

#include <vector>

namespace OracleRacRows {

long ownerOfNode(unsigned long long rowId, unsigned long clientId, unsigned long appType,
                 std::optional<NodeOwner>& owner, std::string* error) {
    std::optional<DbRow> row;
    if (long status = RowQueries::firstRow(
            nullptr,
            "SELECT r.instaceId, r.clientId FROM APP_OracleRacInstance r WHERE r.id = ?1 AND EXISTS (SELECT 1 FROM "
            "APP_Application a WHERE a.instance = r.instaceId AND a.clientId = ?2 AND a.appTypeId = ?3)",
            {static_cast<long long>(rowId), clientId, appType}, row, error))
        return status;
    if (row)
        owner = NodeOwner{static_cast<unsigned long long>((*row)[0].asInt64()),
                          static_cast<unsigned long long>((*row)[1].asInt64())};
    return 0;
}

long removeNodesOf(long long instanceId, DBtran* tran, std::string* error) {
    return RowQueries::removeCounted(tran, "FROM APP_OracleRacInstance WHERE instaceId = ?1", {instanceId}, error);
}

long nodesOf(unsigned long instanceId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return RowQueries::rows(
        tran,
        "SELECT id, instaceId, clientId, threadId, instanceNumber, status, flag, name, oracleHome, "
        "oracleUser, parellelInstance, InstanceOraUser, InstanceOraPasswd, InstanceOraService, "
        "tnsAdmin, sbtLibName, ntPassword FROM APP_OracleRacInstance WHERE instaceId = ?1 ORDER BY id",
        {static_cast<long long>(instanceId)}, found, error);
}

long addNode(const std::vector<DbValue>& values, DBtran* tran, std::string* error) {
    return RowQueries::execute(tran,
                               "INSERT INTO APP_OracleRacInstance (instaceId, clientId, threadId, instanceNumber, "
                               "status, flag, name, oracleHome, oracleUser, parellelInstance, InstanceOraUser, "
                               "InstanceOraPasswd, InstanceOraService, tnsAdmin, sbtLibName, ntPassword) VALUES (?1, "
                               "?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)",
                               values, error);
}

long hasNode(const DbValue& id, bool& found, DBtran* tran, std::string* error) {
    return RowQueries::any(tran, "SELECT 1 FROM APP_OracleRacInstance WHERE id = ?1", {id}, found, error);
}

long replaceNode(const std::vector<DbValue>& values, DBtran* tran, std::string* error) {
    return RowQueries::execute(tran,
                               "UPDATE APP_OracleRacInstance SET instaceId = ?2, clientId = ?3, threadId = ?4, "
                               "instanceNumber = ?5, status = ?6, flag = ?7, name = ?8, oracleHome = ?9, oracleUser = "
                               "?10, parellelInstance = ?11, InstanceOraUser = ?12, InstanceOraPasswd = ?13, "
                               "InstanceOraService = ?14, tnsAdmin = ?15, sbtLibName = ?16, ntPassword = ?17 WHERE "
                               "id = ?1",
                               values, error);
}

long removeNode(long long id, DBtran* tran, std::string* error) {
    return RowQueries::execute(tran, "DELETE FROM APP_OracleRacInstance WHERE id = ?1", {id}, error);
}

}  // namespace OracleRacRows
