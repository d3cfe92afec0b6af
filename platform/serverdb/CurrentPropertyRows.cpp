#include "platform/serverdb/CurrentPropertyRows.h"

#include <vector>

int setCurrentProperty(ProcedureCall& call, const char* table, const DbValue& owner, const std::string& name,
                       const DbValue& type, const DbValue& value) {
    const std::string tableName = table;
    const std::vector<DbValue> values = {owner, DbValue(name), type, value};
    int rc = call.execute("UPDATE " + tableName +
                              " SET modified = CAST(strftime('%s', 'now') AS INTEGER) "
                              "WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0 AND "
                              "(attrType <> ?3 OR ifnull(attrVal, '') <> ?4 COLLATE BINARY)",
                          values);
    if (rc == 0)
        rc = call.execute("INSERT INTO " + tableName +
                              " (componentNameId, attrName, attrType, attrVal, created, modified) "
                              "SELECT ?1, ?2, ?3, ?4, CAST(strftime('%s', 'now') AS INTEGER), 0 "
                              "WHERE NOT EXISTS (SELECT 1 FROM " +
                              tableName + " WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0)",
                          values);
    return rc;
}
