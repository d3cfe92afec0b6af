#include "platform/entity/classes/Adapters.h"

#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/ApplicationRows.h"

#include <vector>

// The authentication a SQL Server instance of the current agent inherits:
// its agent's, when the agent overrides the global setting. Mode 1 Windows,
// 2 user name and password (the password in its stored form), 0 none;
// `status` gets the level it was found at (kAgentLevel).
namespace {

constexpr unsigned long kSqlServerAgent = 81;
constexpr unsigned long kWindows = 1, kAccount = 2;
constexpr int kAgentLevel = 2;

}  // namespace

int MSSQLAuthentication::getMSSQLAuthentication(unsigned long instanceId, unsigned long& mode, std::string& user,
                                                std::string& password, bool, int* status, void* tran) {
    mode = 0;
    user.clear();
    password.clear();
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = ApplicationRows::clientOfInstance(instanceId, rows, static_cast<DBtran*>(tran), &error))
        return fail(static_cast<int>(rc),
                    "reading the client of instance " + std::to_string(instanceId) + " failed: " + error);
    if (rows.empty()) return fail(100, "the instance " + std::to_string(instanceId) + " has no client");
    return getAgentMSSQLAuthentication(static_cast<unsigned long>(rows[0][0].asInt64()), mode, user, password, status,
                                       tran);
}

int MSSQLAuthentication::getAgentMSSQLAuthentication(unsigned long clientId, unsigned long& mode, std::string& user,
                                                     std::string& password, int* status, void* tran) {
    mode = 0;
    user.clear();
    password.clear();
    ApplicationTypeMSSQL agent(clientId, kSqlServerAgent);
    unsigned long override = 0, windows = 0;
    if (int rc = agent.lookup(tran))
        return fail(rc, "the SQL Server agent of client " + std::to_string(clientId) + " is not known");
    if (int rc = agent.getMSSQLOverrideGlobalAuth(override, tran))
        return fail(
            rc, "reading the authentication of the SQL Server agent of client " + std::to_string(clientId) + " failed");
    if (override == 0) return 0;
    agent.getMSSQLUseWindowsAuth(windows, tran);
    mode = windows == 1 ? kWindows : kAccount;
    if (mode == kAccount) {
        agent.getMSSQLUserName(user, tran);
        agent.getMSSQLUserPassword(password, tran);
    }
    if (status) *status = kAgentLevel;
    return 0;
}
