#include "platform/entity/rows/AgentInstallRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace AgentInstallRows {

using namespace RowQueries;

long instanceSubclients(unsigned long instanceId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT id, dataArchGrpID, subclientStatus & 4 FROM APP_Application WHERE instance = ?1 ORDER BY id",
                {instanceId}, found, &error);
}

long instanceSubclientCount(const InstanceOfAgent& instance, std::vector<DbRow>& found, DBtran* tran,
                            std::string& error) {
    return rows(tran, "SELECT count(*) FROM APP_Application WHERE instance = ?1 AND clientId = ?2 AND appTypeId = ?3",
                {instance.instanceId, instance.clientId, instance.appTypeId}, found, &error);
}

long deletedSubclients(unsigned long clientId, unsigned long appTypeId, std::vector<DbRow>& found, DBtran* tran,
                       std::string& error) {
    return rows(tran,
                "SELECT id FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2 AND (subclientStatus & 4) <> 0 "
                "ORDER BY id",
                {clientId, appTypeId}, found, &error);
}

long storagePolicy(unsigned long policyId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran, "SELECT 1 FROM archGroup WHERE id = ?1", {policyId}, found, &error);
}

long setDataStoragePolicy(unsigned long subclientId, unsigned long policyId, DBtran* tran, std::string& error) {
    return execute(tran, "UPDATE APP_Application SET dataArchGrpID = ?1 WHERE id = ?2", {policyId, subclientId},
                   &error);
}

long retireDeletionMarks(unsigned long clientId, DBtran* tran, std::string& error) {
    return execute(tran,
                   "UPDATE APP_ClientProp SET modified = CAST(strftime('%s','now') AS INTEGER) WHERE componentNameId = "
                   "?1 AND attrName IN ('Deleted', 'Deleted Platform:4') AND modified = 0",
                   {clientId}, &error);
}

}  // namespace AgentInstallRows
