#include "platform/entity/rows/InstanceConfigurationRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace InstanceConfigurationRows {

using namespace RowQueries;

namespace {

// The tables whose rows belong to an instance of a client's agent: the table
// and its client, agent type and instance columns.
struct InstanceTable {
    const char* table;
    const char* client;
    const char* appType;
    const char* instance;
};
constexpr InstanceTable kInstanceTables[] = {
    {"APP_Application", "clientId", "appTypeId", "instance"},
    {"TM_AssocEntity", "clientId", "appTypeId", "instanceId"},
    {"APP_ActivityControl", "clientId", "appTypeId", "instanceId"},
    {"APP_OpWindowRule", "clientId", "appTypeId", "instanceId"},
    {"UMRoleAssociations", "clientId", "appTypeId", "instanceId"},
};

}  // namespace

long ofClient(long long clientId, long long appTypeId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT DISTINCT a.instance, ifnull(i.name, ''), a.appTypeId, ifnull(t.name, ''), a.clientId, c.name "
                "FROM APP_Application a JOIN APP_Client c ON c.id = a.clientId "
                "LEFT JOIN APP_InstanceName i ON i.id = a.instance LEFT JOIN APP_jOVType t ON t.type = a.appTypeId "
                "WHERE a.clientId = ?1 AND a.instance > 0 AND (?2 = 0 OR a.appTypeId = ?2) ORDER BY a.appTypeId, "
                "a.instance",
                {clientId, appTypeId}, found, &error);
}

long onClient(long long instanceId, long long clientId, long long appTypeId, std::vector<DbRow>& found, DBtran* tran,
              std::string& error) {
    return rows(tran, "SELECT 1 FROM APP_Application WHERE instance = ?1 AND clientId = ?2 AND appTypeId = ?3 LIMIT 1",
                {instanceId, clientId, appTypeId}, found, &error);
}

long namedAsAdmin(int instanceId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT 1 FROM APP_InstanceProp WHERE attrName = 'Admin Instance Id' AND modified = 0 AND attrVal = "
                "?1 AND componentNameId <> ?2 LIMIT 1",
                {std::to_string(instanceId), instanceId}, found, &error);
}

long named(const std::string& instanceName, unsigned long appTypeId, const std::string& clientName,
           std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT DISTINCT a.clientId, a.instance FROM APP_Application a JOIN APP_InstanceName i ON i.id = "
                "a.instance JOIN APP_Client c ON c.id = a.clientId WHERE i.name = ?1 AND a.appTypeId = ?2 AND "
                "(?3 = '' OR c.name = ?3) ORDER BY a.clientId",
                {instanceName, appTypeId, clientName}, found, &error);
}

long move(unsigned long instanceId, unsigned long appTypeId, unsigned long fromClientId, unsigned long toClientId,
          const char*& table, DBtran* tran, std::string& error) {
    for (const InstanceTable& owned : kInstanceTables) {
        const std::string sql = std::string("UPDATE ") + owned.table + " SET " + owned.client + " = ?1 WHERE " +
                                owned.client + " = ?2 AND " + owned.appType + " = ?3 AND " + owned.instance + " = ?4";
        if (long status = execute(tran, sql, {toClientId, fromClientId, appTypeId, instanceId}, &error)) {
            table = owned.table;
            return status;
        }
    }
    return 0;
}

}  // namespace InstanceConfigurationRows
