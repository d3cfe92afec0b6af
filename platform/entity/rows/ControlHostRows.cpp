#include "platform/entity/rows/ControlHostRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace ControlHostRows {

using namespace RowQueries;

namespace {

long firstSelected(const char* condition, const std::vector<DbValue>& values, std::vector<DbRow>& found, DBtran* tran,
                   std::string& error) {
    return rows(tran,
                std::string("SELECT ControlHostId, SnapShotEngineId, SnapVendorName, SMArrayId, SMHostIP, SMHostName, "
                            "SMHostUserName, SMHostPassword, SMHostFlags, SMHostDescription, SMHostOption, SourceId, "
                            "ClientId, Flags, UniqueIdentifier, CredentialId FROM SMControlHost WHERE ") +
                    condition + " ORDER BY ControlHostId LIMIT 1",
                values, found, &error);
}

long setField(const char* assignment, int controlHostId, long long value, bool& changed, DBtran* tran,
              std::string& error) {
    if (long status = execute(tran,
                              std::string("UPDATE SMControlHost SET ") + assignment +
                                  ", ModifiedTime = datetime('now') WHERE ControlHostId = ?1",
                              {controlHostId, value}, &error))
        return status;
    std::vector<DbRow> count;
    if (long status = rows(tran, "SELECT changes()", {}, count, &error)) return status;
    changed = count[0][0].asInt64() != 0;
    return 0;
}

}  // namespace

long byId(int controlHostId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return firstSelected("ControlHostId = ?1", {controlHostId}, found, tran, error);
}

long byArray(const std::string& arrayName, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return firstSelected("SMArrayId = ?1 COLLATE BINARY", {arrayName}, found, tran, error);
}

long byArrayAndUniqueId(const std::string& arrayName, const std::string& uniqueIdentifier, std::vector<DbRow>& found,
                        DBtran* tran, std::string& error) {
    return firstSelected("SMArrayId = ?1 COLLATE BINARY AND UniqueIdentifier = ?2 COLLATE BINARY",
                         {arrayName, uniqueIdentifier}, found, tran, error);
}

long byHostName(const std::string& hostName, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return firstSelected("SMHostName = ?1 COLLATE BINARY", {hostName}, found, tran, error);
}

long byClient(int clientId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return firstSelected("ClientId = ?1", {clientId}, found, tran, error);
}

long setHostFlags(int controlHostId, long long flags, bool& changed, DBtran* tran, std::string& error) {
    return setField("SMHostFlags = ?2", controlHostId, flags, changed, tran, error);
}

long setCredential(int controlHostId, long long associationId, bool& changed, DBtran* tran, std::string& error) {
    return setField("CredentialId = ?2", controlHostId, associationId, changed, tran, error);
}

long setArrayLogin(const std::string& arrayName, const std::string& userName, const std::string& storedPassword,
                   DBtran* tran, std::string& error) {
    return execute(tran,
                   "UPDATE SMControlHost SET SMHostUserName = ?2, SMHostPassword = ?3, ModifiedTime = datetime('now') "
                   "WHERE SMArrayId = ?1 COLLATE BINARY",
                   {arrayName, userName, storedPassword}, &error);
}

long setLogin(int controlHostId, const std::string& userName, const std::string& storedPassword, DBtran* tran,
              std::string& error) {
    return execute(tran, "UPDATE SMControlHost SET SMHostUserName = ?1, SMHostPassword = ?2 WHERE ControlHostId = ?3",
                   {userName, storedPassword, controlHostId}, &error);
}

}  // namespace ControlHostRows
