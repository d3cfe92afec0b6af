#include "platform/entity/rows/HalvornRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace HalvornRows {

using namespace RowQueries;

long halvorn(DBtran* tran, unsigned long halvornId, std::vector<DbRow>& found, std::string* error) {
    return rows(tran, "SELECT id FROM APP_Halvorn WHERE id = ?1", {halvornId}, found, error);
}

long column(DBtran* tran, unsigned long halvornId, Column which, std::vector<DbRow>& found, std::string* error) {
    const char* sql = "SELECT aliasName FROM APP_Halvorn WHERE id = ?1";
    switch (which) {
    case Column::Guid: sql = "SELECT oqGUID FROM APP_Halvorn WHERE id = ?1"; break;
    case Column::Number: sql = "SELECT number FROM APP_Halvorn WHERE id = ?1"; break;
    case Column::ClientId: sql = "SELECT clientId FROM APP_Halvorn WHERE id = ?1"; break;
    case Column::AliasName: break;
    }
    return rows(tran, sql, {halvornId}, found, error);
}

long localGuid(DBtran* tran, std::vector<DbRow>& found, std::string* error) {
    return rows(tran, "SELECT oqGUID FROM APP_Halvorn WHERE id = 2", {}, found, error);
}

long setAliasName(DBtran* tran, unsigned long halvornId, const std::string& aliasName, std::string* error) {
    return execute(tran, "UPDATE APP_Halvorn SET aliasName = ?2 WHERE id = ?1", {halvornId, aliasName}, error);
}

long agentTypes(DBtran* tran, std::vector<DbRow>& found, std::string* error) {
    return rows(tran, "SELECT DISTINCT appTypeId FROM APP_JOVName ORDER BY appTypeId", {}, found, error);
}

long settingValues(DBtran* tran, unsigned long halvornId, const std::string& name, std::vector<DbRow>& found,
                   std::string* error) {
    return rows(tran,
                "SELECT value FROM APP_HalvornSetting WHERE halvornId = ?1 AND name = ?2 AND modified = 0 "
                "ORDER BY position, id",
                {halvornId, name}, found, error);
}

long closeSetting(DBtran* tran, unsigned long halvornId, const std::string& name, long long now, std::string* error) {
    return execute(tran,
                   "UPDATE APP_HalvornSetting SET modified = ?3 WHERE halvornId = ?1 AND name = ?2 AND "
                   "modified = 0",
                   {halvornId, name, now}, error);
}

long addSettingValue(DBtran* tran, unsigned long halvornId, const std::string& name, long long position,
                     const std::string& value, long long now, std::string* error) {
    return execute(tran,
                   "INSERT INTO APP_HalvornSetting (halvornId, name, position, value, created) "
                   "VALUES (?1, ?2, ?3, ?4, ?5)",
                   {halvornId, name, position, value, now}, error);
}

}  // namespace HalvornRows
