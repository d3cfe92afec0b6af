#include "platform/entity/classes/Adapters.h"

#include "platform/db/TranWrapper.h"
#include "platform/entity/rows/OracleRacRows.h"

#include <vector>

namespace {

// The record's fields in the order of the node rows' columns, the row id first.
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
    if (long rc = OracleRacRows::nodesOf(instanceId, rows, static_cast<DBtran*>(tran), &error))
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
            status = OracleRacRows::addNode(values, t, &error);
            continue;
        }
        bool found = false;
        status = OracleRacRows::hasNode(values[0], found, t, &error);
        if (status == 0 && !found) {
            status = -1;
            error = "no RAC node of id " + std::to_string(node->id);
        }
        if (status == 0) status = OracleRacRows::replaceNode(values, t, &error);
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
        status = OracleRacRows::removeNode(static_cast<long long>(node->id), t, &error);
    if (status == 0) status = t.commitIfOwnTran(&error);
    if (status) return fail(static_cast<int>(status), "removing RAC nodes failed: " + error);
    return 0;
}
