#include "platform/entity/rows/EntityPropertyRows.h"

#include "platform/db/DbSql.h"
#include "platform/entity/rows/RowQueries.h"

namespace EntityPropertyRows {

using namespace RowQueries;

namespace {

std::string quoted(const char* table) { return std::string("\"") + table + "\""; }

// The condition on the current row of the property (?1 owner, ?2 name).
constexpr const char* kCurrent = " WHERE componentNameId = ?1 AND modified = 0 AND attrName = ?2";

std::string closing(const char* table) { return "UPDATE " + quoted(table) + " SET modified = ?3" + kCurrent; }

// The arguments of a write: ?1 owner, ?2 name, ?3 now, ?4 type, ?5 value.
std::vector<DbValue> writeArguments(const Property& property, const Written& written) {
    return {property.owner, property.name, written.now, written.type, written.value};
}

}  // namespace

long eachCurrent(const Property& property, const std::function<void(const DbResult&)>& each, DBtran* tran,
                 std::string& error) {
    return dbEachRow(tran, "SELECT attrType, attrVal FROM " + quoted(property.table) + kCurrent + " LIMIT 2",
                     {property.owner, property.name}, each, &error);
}

long close(const Property& property, long long now, int& changes, DBtran* tran, std::string& error) {
    return execute(tran, closing(property.table), {property.owner, property.name, now}, changes, &error);
}

long closeDiffering(const Property& property, const Written& written, int& changes, DBtran* tran, std::string& error) {
    return execute(tran, closing(property.table) + " AND (attrType <> ?4 OR ifnull(attrVal, '') <> ?5 COLLATE BINARY)",
                   writeArguments(property, written), changes, &error);
}

long add(const Property& property, const Written& written, DBtran* tran, std::string& error) {
    int changes = 0;
    return execute(tran,
                   "INSERT INTO " + quoted(property.table) +
                       " (componentNameId, attrName, attrType, attrVal, created, modified) VALUES (?1, ?2, ?4, ?5, "
                       "?3, 0)",
                   writeArguments(property, written), changes, &error);
}

long wholeName(const char* table, unsigned long id, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran, std::string("SELECT name FROM ") + table + " WHERE id = ?1", {id}, found, &error);
}

}  // namespace EntityPropertyRows
