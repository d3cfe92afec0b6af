#include "platform/entity/Adapters.h"

#include "platform/db/DbSql.h"

#include <vector>

// The nodes of a RAC instance, from APP_OracleRacInstance in id order:
// instance and client id, then the name, Oracle home, Oracle user, connect
// user, connect service and TNS admin.
int OracleRacInstance::getRacInstanceList(unsigned long instanceId, std::list<OracleRacInstanceInfo>& nodes,
                                          void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(static_cast<DBtran*>(tran),
                          "SELECT instaceId, clientId, name, oracleHome, oracleUser, InstanceOraUser, "
                          "InstanceOraService, tnsAdmin, instanceNumber, status FROM APP_OracleRacInstance WHERE "
                          "instaceId = ?1 ORDER BY id",
                          {static_cast<long long>(instanceId)}, &rows, &error))
        return fail(static_cast<int>(rc),
                    "reading the nodes of RAC instance " + std::to_string(instanceId) + " failed: " + error);
    nodes.clear();
    for (const DbRow& row : rows) {
        OracleRacInstanceInfo node;
        node.value1 = row[0].asInt64();
        node.value2 = row[1].asInt64();
        for (size_t text = 2; text < 8; ++text) node.texts[text - 2] = row[text].asText();
        node.number = row[8].asInt64();
        node.status = row[9].asInt64();
        nodes.push_back(node);
    }
    return 0;
}
