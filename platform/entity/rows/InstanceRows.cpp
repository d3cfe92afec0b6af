#include "platform/entity/rows/InstanceRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace InstanceRows {

using namespace RowQueries;

long instance(DBtran* tran, unsigned long instanceId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT i.name, i.status, coalesce(a.clientId, 0), coalesce(a.appTypeId, 0) FROM "
                "APP_InstanceName i LEFT JOIN APP_Application a ON a.instance = i.id WHERE i.id = ?1 "
                "ORDER BY a.id LIMIT 1",
                {instanceId}, found, &error);
}

long named(DBtran* tran, unsigned long clientId, unsigned long appTypeId, const std::string& name,
           std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT i.id FROM APP_InstanceName i WHERE i.name = ?3 AND EXISTS (SELECT 1 FROM "
                "APP_Application a WHERE a.instance = i.id AND a.clientId = ?1 AND a.appTypeId = ?2) "
                "ORDER BY i.id LIMIT 1",
                {clientId, appTypeId, name}, found, &error);
}

long otherNamed(DBtran* tran, const std::string& name, unsigned long instanceId, unsigned long clientId,
                unsigned long appTypeId, bool& found, std::string& error) {
    return any(tran,
               "SELECT 1 FROM APP_InstanceName i JOIN APP_Application a ON a.instance = i.id WHERE "
               "i.name = ?1 AND i.id <> ?2 AND a.clientId = ?3 AND a.appTypeId = ?4 LIMIT 1",
               {name, instanceId, clientId, appTypeId}, found, &error);
}

long rename(DBtran* tran, unsigned long instanceId, const std::string& name, long long status, std::string& error) {
    return execute(tran, "UPDATE APP_InstanceName SET name = ?1, status = ?2 WHERE id = ?3", {name, status, instanceId},
                   &error);
}

long setStatus(DBtran* tran, unsigned long instanceId, long long status, std::string& error) {
    return execute(tran, "UPDATE APP_InstanceName SET status = ?1 WHERE id = ?2", {status, instanceId}, &error);
}

long addShared(DBtran* tran, long long instanceId, const std::string& name, std::string& error) {
    return execute(tran, "INSERT OR IGNORE INTO APP_InstanceName (id, name) VALUES (?1, ?2)", {instanceId, name},
                   &error);
}

}  // namespace InstanceRows
