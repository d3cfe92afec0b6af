#include "platform/entity/rows/QuickRunToolRows.h"

#include "platform/entity/rows/RowQueries.h"

#include <vector>

namespace QuickRunToolRows {

namespace {

// The first column of the statement's first row as a number; kNoRow when it
// finds none or a NULL.
long firstNumber(DBtran* tran, const std::string& sql, const std::vector<DbValue>& params, long long& value,
                 std::string& error) {
    std::vector<DbRow> found;
    if (long status = RowQueries::rows(tran, sql, params, found, &error)) return status;
    if (found.empty() || found.front()[0].isNull()) return kNoRow;
    value = found.front()[0].asInt64();
    return 0;
}

}  // namespace

long findByName(DBtran* tran, const std::string& name, long long owner, bool isPublic, long long& id,
                std::string& error) {
    return firstNumber(tran,
                       "SELECT id FROM APP_QuickRunTools WHERE aliasName = ?1 AND "
                       "((?3 = 1 AND isPublic = 1) OR (?3 = 0 AND isPublic <> 1 AND userId = ?2)) ORDER BY id LIMIT 1",
                       {name, owner, isPublic ? 1 : 0}, id, error);
}

long readOwnOrPublic(DBtran* tran, long long toolId, long long user, StoredTool& tool, std::string& error) {
    std::vector<DbRow> found;
    if (long status = RowQueries::rows(tran,
                                       "SELECT id, userId, commandInfo, aliasName, isPublic FROM APP_QuickRunTools "
                                       "WHERE id = ?1 AND (userId = ?2 OR isPublic = 1)",
                                       {toolId, user}, found, &error))
        return status;
    if (found.empty()) return kNoRow;
    const DbRow& row = found.front();
    tool.id = row[0].asInt64();
    tool.owner = row[1].asInt64();
    tool.commandInfo = row[2].asText();
    tool.name = row[3].asText();
    tool.isPublic = row[4].asInt64() == 1;
    return 0;
}

long add(DBtran* tran, long long owner, const std::string& commandInfo, const std::string& name, bool isPublic,
         long long& id, std::string& error) {
    if (long status = RowQueries::execute(tran,
                                          "INSERT INTO APP_QuickRunTools (userId, commandInfo, aliasName, isPublic) "
                                          "VALUES (?1, ?2, ?3, ?4)",
                                          {owner, commandInfo, name, isPublic ? 1 : 0}, &error))
        return status;
    return firstNumber(tran, "SELECT id FROM APP_QuickRunTools WHERE aliasName = ?1 AND userId = ?2 ORDER BY id DESC",
                       {name, owner}, id, error);
}

long update(DBtran* tran, long long toolId, const std::string& name, bool isPublic, const std::string& commandInfo,
            std::string& error) {
    return RowQueries::execute(
        tran, "UPDATE APP_QuickRunTools SET aliasName = ?2, isPublic = ?3, commandInfo = ?4 WHERE id = ?1",
        {toolId, name, isPublic ? 1 : 0, commandInfo}, &error);
}

long remove(DBtran* tran, long long toolId, std::string& error) {
    return RowQueries::execute(tran, "DELETE FROM APP_QuickRunTools WHERE id = ?1", {toolId}, &error);
}

long grant(DBtran* tran, long long toolId, long long groupId, long long userId, std::string& error) {
    return RowQueries::execute(tran,
                               "INSERT INTO APP_QuickRunToolAssoc (toolId, userGroupId, userId) VALUES (?1, ?2, ?3)",
                               {toolId, groupId, userId}, &error);
}

long removeGrants(DBtran* tran, long long toolId, std::string& error) {
    return RowQueries::execute(tran, "DELETE FROM APP_QuickRunToolAssoc WHERE toolId = ?1", {toolId}, &error);
}

long grantedToGroup(DBtran* tran, long long toolId, long long groupId, bool& granted, std::string& error) {
    return RowQueries::any(tran, "SELECT 1 FROM APP_QuickRunToolAssoc WHERE toolId = ?1 AND userGroupId = ?2",
                           {toolId, groupId}, granted, &error);
}

long grantedToMasterGroup(DBtran* tran, long long toolId, bool& granted, std::string& error) {
    return RowQueries::any(tran,
                           "SELECT 1 FROM APP_QuickRunToolAssoc WHERE toolId = ?1 AND userGroupId = GetMasterGroupID()",
                           {toolId}, granted, &error);
}

long masterGroupId(DBtran* tran, long long& id, std::string& error) {
    return firstNumber(tran, "SELECT GetMasterGroupID()", {}, id, error);
}

}  // namespace QuickRunToolRows
