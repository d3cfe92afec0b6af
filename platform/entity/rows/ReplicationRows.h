#pragma once
// The rows of replication sets and their pairs: a pair's properties
// (APP_ScReplicationPair: pairId, propType, created, modified, intVal,
// stringVal; the current value has modified 0), the sets' consistency
// points (APP_ConsistencyPoint) and what the set services read of the sets,
// their pairs and their destinations. Each call runs on `tran` (null: the
// thread's connection) and answers 0 or the database's code, with its text
// in `error` when given.

#include "platform/db/DbValue.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class DBtran;
class DbResult;

namespace ReplicationRows {

using EachRow = std::function<void(const DbResult&)>;

// A property of a pair: its type and whether it is kept as a text (stringVal) or a number (intVal).
struct PairProperty {
    unsigned long pairId;
    int type;
    bool text;
};
// The property's value as of `refTime` (0: the current one), at most one row: the value.
long value(const PairProperty& property, long long refTime, std::vector<DbRow>& found, DBtran* tran,
           std::string* error);
// The property's current row (no row when none): created, the value.
long currentValue(const PairProperty& property, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// Writes the value over the current one.
long setCurrentValue(const PairProperty& property, const DbValue& value, DBtran* tran, std::string* error);
// Keeps the current value as history, replaced at `now`.
long retireCurrentValue(const PairProperty& property, long long now, DBtran* tran, std::string* error);
// Adds the value as the current one, created at `now`.
long addValue(const PairProperty& property, long long now, const DbValue& value, DBtran* tran, std::string* error);
// Whether the pair has a property row as of `refTime` (0: a current one).
long pairExists(unsigned long pairId, long long refTime, bool& exists, DBtran* tran, std::string* error);

// Removes every property row of the pair.
long removePair(unsigned long pairId, DBtran* tran, std::string* error);
// Keeps the pair's current properties as history, replaced at `now`.
long agePair(unsigned long pairId, long long now, DBtran* tran, std::string* error);
// Removes the consistency points of the replication set.
long removeConsistencyPoints(const DbValue& repSetId, DBtran* tran, std::string* error);

// The pairs (subclients) of the agent's set, each handed on as read, with
// the rows that hold at `refTime` (0: the current ones).
struct SetPairs {
    long long appType, backupSetId, refTime;
};
// The pairs: id, subclientStatus.
long eachSetPair(const SetPairs& set, const EachRow& each, DBtran* tran, std::string* error);
// Their marks "Uninstalled" and "Hidden", by pair then row: componentNameId, attrName, attrVal.
long eachSetPairMark(const SetPairs& set, const EachRow& each, DBtran* tran, std::string* error);
// Their property rows, by pair, type and creation: pairId, propType, intVal, stringVal.
long eachSetPairProperty(const SetPairs& set, const EachRow& each, DBtran* tran, std::string* error);

// The sets of the id list (a JSON array), by id, one row each whether the
// set has a row or not: id, has a row, name, status, modified, the client of
// its first subclient, its lowest default subclient (NULL for none).
long setHeads(const std::string& idList, std::vector<DbRow>& found, std::string* error);

// The name of the backup set (replication set) of the id; nullopt when it has no row.
long setName(unsigned long long setId, std::optional<std::string>& name, DBtran* tran, std::string* error);
// How many block-level drivers the client records as installed, one row.
long installedDrivers(int clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The pairs of the set whose current source path is `sourcePath` (ignoring
// case), by id: id, clientId, backupSet, the path.
long pairsWithSourcePath(unsigned long setId, const std::string& sourcePath, std::vector<DbRow>& found, DBtran* tran,
                         std::string* error);
// The pairs of every set whose destination is the client, with their
// current destination paths, by id: id, backupSet, the path.
long pairsOnDestination(const DbValue& clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// As pairsOnDestination, those whose path is `destinationPath` (ignoring case).
long pairsOnDestinationPath(const DbValue& clientId, const std::string& destinationPath, std::vector<DbRow>& found,
                            DBtran* tran, std::string* error);

}  // namespace ReplicationRows
