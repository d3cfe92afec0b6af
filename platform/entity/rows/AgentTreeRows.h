#pragma once
// The instances of an agent and the backup sets of an instance as the
// browse lists them (APP_InstanceName, APP_BackupSetName and their
// property tables), for the whole list in two statements. Each call runs on
// the thread's connection, hands each row on as it is read and answers 0 or
// the database's code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <functional>
#include <string>
#include <vector>

class DbResult;

namespace AgentTreeRows {

// A level of the tree: the live instances of the client's agent, or the
// live backup sets of its instance `instanceId`.
struct Level {
    enum Kind { Instances, BackupSets } kind;
    unsigned long clientId, appType, instanceId;
};

using EachRow = std::function<void(const DbResult&)>;

// The level's entities in id order: id, name, status.
long eachEntity(const Level& level, const EachRow& each, std::string* error);
// Their current properties of the names, by entity then row: componentNameId, attrName, attrType, attrVal.
long eachProperty(const Level& level, const std::vector<std::string>& attributes, const EachRow& each,
                  std::string* error);

}  // namespace AgentTreeRows
