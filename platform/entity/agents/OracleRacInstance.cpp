#include "platform/entity/classes/Adapters.h"

#include "platform/db/DbSql.h"
#include "platform/db/TranWrapper.h"

#include <vector>

namespace {

constexpr const char* kColumns =
    "id, instaceId, clientId, threadId, instanceNumber, status, flag, name, oracleHome, oracleUser, parellelInstance, "
    "InstanceOraUser, InstanceOraPasswd, InstanceOraService, tnsAdmin, sbtLibName, ntPassword";

// The record's fields in the order of kColumns, the row id first.
std::vector<DbValue> valuesOf(const OracleRacInstanceInfo& node) {
    std::vector<DbValue> values;
    for (uint64_t number :
         {node.id, node.instaceId, node.clientId, node.threadId, node.instanceNumber, node.status, node.flag})
        values.emplace_back(static_cast<long long>(number));
    for (const std::string* text :
         {&node.name, &node.oracleHome, &node.oracleUser, &node.parellelInstance, &node.instanceOraUser,
          &node.instanceOraPasswd, &node.instanceOraService, &node.tnsAdmin, &node.sbtLibName, &node.ntPassword})
        values.emplace_back(*text);
    return values;
}

}  // namespace

// The nodes of a RAC instance, from APP_OracleRacInstance in id order.
int OracleRacInstance::getRacInstanceList(unsigned long instanceId, std::list<OracleRacInstanceInfo>& nodes,
                                          void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc =
            dbQuery(static_cast<DBtran*>(tran),
                    std::string("SELECT ") + kColumns + " FROM APP_OracleRacInstance WHERE instaceId = ?1 ORDER BY id",
                    {static_cast<long long>(instanceId)}, &rows, &error))
        return fail(static_cast<int>(rc),
                    "reading the nodes of RAC instance " + std::to_string(instanceId) + " failed: " + error);
    nodes.clear();
    for (const DbRow& row : rows) {
        OracleRacInstanceInfo node;
        uint64_t* numbers[] = {&node.id,     &node.instaceId, &node.clientId, &node.threadId, &node.instanceNumber,
                               &node.status, &node.flag};
        std::string* texts[] = {&node.name,
                                &node.oracleHome,
                                &node.oracleUser,
                                &node.parellelInstance,
                                &node.instanceOraUser,
                                &node.instanceOraPasswd,
                                &node.instanceOraService,
                                &node.tnsAdmin,
                                &node.sbtLibName,
                                &node.ntPassword};
        size_t column = 0;
        for (uint64_t* number : numbers) *number = static_cast<uint64_t>(row[column++].asInt64());
        for (std::string* text : texts) *text = row[column++].asText();
        nodes.push_back(node);
    }
    return 0;
}

// A node of row id 0 is added, any other replaces the row of its id (which
// must exist); all or none.
int OracleRacInstance::setRacInstanceList(const std::list<OracleRacInstanceInfo>& nodes, void* tran) {
    TranWrapper t(static_cast<DBtran*>(tran), "OracleRacInstance");
    std::string error;
    long status = t.ensureTran(&error);
    for (auto node = nodes.begin(); status == 0 && node != nodes.end(); ++node) {
        std::vector<DbValue> values = valuesOf(*node);
        if (node->id == 0) {
            values.erase(values.begin());
            status = dbExecute(t,
                               "INSERT INTO APP_OracleRacInstance (instaceId, clientId, threadId, instanceNumber, "
                               "status, flag, name, oracleHome, oracleUser, parellelInstance, InstanceOraUser, "
                               "InstanceOraPasswd, InstanceOraService, tnsAdmin, sbtLibName, ntPassword) VALUES (?1, "
                               "?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)",
                               values, &error);
            continue;
        }
        std::vector<DbRow> found;
        status = dbQuery(t, "SELECT 1 FROM APP_OracleRacInstance WHERE id = ?1", {values[0]}, &found, &error);
        if (status == 0 && found.empty()) {
            status = -1;
            error = "no RAC node of id " + std::to_string(node->id);
        }
        if (status == 0)
            status = dbExecute(t,
                               "UPDATE APP_OracleRacInstance SET instaceId = ?2, clientId = ?3, threadId = ?4, "
                               "instanceNumber = ?5, status = ?6, flag = ?7, name = ?8, oracleHome = ?9, oracleUser = "
                               "?10, parellelInstance = ?11, InstanceOraUser = ?12, InstanceOraPasswd = ?13, "
                               "InstanceOraService = ?14, tnsAdmin = ?15, sbtLibName = ?16, ntPassword = ?17 WHERE "
                               "id = ?1",
                               values, &error);
    }
    if (status == 0) status = t.commitIfOwnTran(&error);
    if (status) return fail(static_cast<int>(status), "storing RAC nodes failed: " + error);
    return 0;
}

// Removes the rows of the nodes' ids; all or none.
int OracleRacInstance::removeRacInstanceList(const std::list<OracleRacInstanceInfo>& nodes, void* tran) {
    TranWrapper t(static_cast<DBtran*>(tran), "OracleRacInstance");
    std::string error;
    long status = t.ensureTran(&error);
    for (auto node = nodes.begin(); status == 0 && node != nodes.end(); ++node)
        status =
            dbExecute(t, "DELETE FROM APP_OracleRacInstance WHERE id = ?1", {static_cast<long long>(node->id)}, &error);
    if (status == 0) status = t.commitIfOwnTran(&error);
    if (status) return fail(static_cast<int>(status), "removing RAC nodes failed: " + error);
    return 0;
}
