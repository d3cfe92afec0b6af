#pragma once
// The property rows of the entities, each kind in its own table
// (APP_ClientProp, APP_JOVProp, APP_InstanceProp, APP_BackupSetProp,
// APP_SubClientProp): a property's current row has modified 0, a change
// closes it (modified the time) and adds one. Values compare as stored, case
// and all. Each call runs on `tran` (null: the thread's connection) and
// answers 0 or the database's code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <functional>
#include <string>
#include <vector>

class DBtran;
class DbResult;

namespace EntityPropertyRows {

// One property of an owner, in the property table of its kind.
struct Property {
    const char* table;
    unsigned long owner;
    std::string name;
};
// What a write stores: the time (Unix seconds), the type and the value.
struct Written {
    long long now;
    int type;
    std::string value;
};

// The property's current rows, at most two: attrType, attrVal.
long eachCurrent(const Property& property, const std::function<void(const DbResult&)>& each, DBtran* tran,
                 std::string& error);
// Closes the property's current row at `now`, adding the rows closed to `changes`.
long close(const Property& property, long long now, int& changes, DBtran* tran, std::string& error);
// Closes the property's current row when it holds another type or value than `written`.
long closeDiffering(const Property& property, const Written& written, int& changes, DBtran* tran, std::string& error);
// Adds the property's current row.
long add(const Property& property, const Written& written, DBtran* tran, std::string& error);

// The name of the row `id` of an entity's own table `table` (no row when none).
long wholeName(const char* table, unsigned long id, std::vector<DbRow>& found, DBtran* tran, std::string& error);

}  // namespace EntityPropertyRows
