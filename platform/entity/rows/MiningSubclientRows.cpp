#include "platform/entity/rows/MiningSubclientRows.h"

#include "platform/db/DbSql.h"
#include "platform/entity/rows/RowQueries.h"

namespace MiningSubclientRows {

using namespace RowQueries;

namespace {

constexpr long kNoData = 100;

}  // namespace

long findOrAddBackupSet(int64_t clientId, int64_t appTypeId, int64_t instanceId, const std::string& name,
                        int64_t status, int64_t& backupSetId, DBtran* tran, std::string& error) {
    std::vector<DbRow> found;
    long rc = rows(tran,
                   "SELECT id FROM APP_BackupSetName WHERE name = ?4 AND id IN (SELECT backupSet FROM "
                   "APP_Application WHERE clientId = ?1 AND appTypeId = ?2 AND instance = ?3) ORDER BY id LIMIT 1",
                   {clientId, appTypeId, instanceId, name}, found, &error);
    if (rc == 0 && !found.empty()) {
        backupSetId = found[0][0].asInt64();
        return 0;
    }
    if (rc != 0 && rc != kNoData) return rc;
    rc = execute(tran, "INSERT INTO APP_BackupSetName (name, status) VALUES (?1, ?2)", {name, status}, &error);
    if (rc == 0) backupSetId = dbLastInsertId(tran);
    return rc;
}

long sources(Sources which, int64_t id, std::vector<Source>& found, DBtran* tran, std::string& error) {
    const std::string sql =
        std::string(
            "SELECT id, clientId, appTypeId, instance, backupSet, subclientStatus FROM APP_Application WHERE ") +
        (which == Sources::OneSubclient ? "id = ?1" : "clientId = ?1") + " ORDER BY appTypeId, backupSet";
    std::vector<DbRow> read;
    if (long rc = rows(tran, sql, {id}, read, &error)) return rc;
    for (const DbRow& row : read)
        found.push_back({row[0].asInt64(), row[1].asInt64(), row[2].asInt64(), row[3].asInt64(), row[4].asInt64(),
                         row[5].asInt64()});
    return 0;
}

long addCopy(const Source& source, const Copy& copy, int64_t& copyId, DBtran* tran, std::string& error) {
    if (long rc =
            execute(tran,
                    "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, appNumber, dataArchGrpID, "
                    "logArchGrpID, refTime, modified, subclientName, subclientStatus, hjpId, hjpTime, origHJId, GUID) "
                    "SELECT clientId, ?2, ?3, ?4, appNumber, dataArchGrpID, logArchGrpID, 0, ?5, subclientName, ?6, "
                    "hjpId, hjpTime, origHJId, GUID FROM APP_Application WHERE id = ?1",
                    {source.id, copy.appTypeId, copy.instanceId, copy.backupSetId, copy.created, copy.status}, &error))
        return rc;
    copyId = dbLastInsertId(tran);
    return 0;
}

long recordSource(int64_t copyId, const char* name, int attrType, const Source& source, int64_t created, DBtran* tran,
                  std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, 0)",
                   {copyId, name, attrType, std::to_string(source.id), created}, &error);
}

}  // namespace MiningSubclientRows
