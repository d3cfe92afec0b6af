#include "platform/entity/rows/ComponentPropertyRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace ComponentPropertyRows {

using namespace RowQueries;

namespace {

std::vector<DbValue> keyValues(const Key& key) { return {key.componentType, key.componentId, key.propertyId}; }

// The binds of `key` followed by `more`.
std::vector<DbValue> keyValues(const Key& key, std::initializer_list<DbValue> more) {
    std::vector<DbValue> values = keyValues(key);
    values.insert(values.end(), more);
    return values;
}

constexpr char kWhere[] = "componentType = ?1 AND componentId = ?2 AND propertyTypeId = ?3";

}  // namespace

long liveRow(DBtran* tran, const Key& key, std::vector<DbRow>& found, std::string& error) {
    return rows(
        tran,
        "SELECT id, longVal, longlongVal, ifnull(stringVal, '') FROM APP_ComponentProp WHERE componentType = ?1 "
        "AND componentId = ?2 AND propertyTypeId = ?3 AND modified = 0 ORDER BY id DESC LIMIT 1",
        keyValues(key), found, &error);
}

long retire(DBtran* tran, const Key& key, long long modified, std::string& error) {
    return execute(tran,
                   "UPDATE APP_ComponentProp SET modified = ?4 WHERE componentType = ?1 AND "
                   "componentId = ?2 AND propertyTypeId = ?3 AND modified = 0",
                   keyValues(key, {modified}), &error);
}

long add(DBtran* tran, const Key& key, int dataType, const Value& value, long long created, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, "
                   "dataType, longVal, longlongVal, stringVal, created, modified) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0)",
                   keyValues(key, {dataType, value.number, value.wide, value.text, created}), &error);
}

long number(DBtran* tran, const Key& key, std::optional<long long>& value, std::string* error) {
    return firstValue(tran,
                      "SELECT longVal FROM APP_ComponentProp WHERE componentType = ?1 AND componentId = ?2 "
                      "AND propertyTypeId = ?3 AND modified = 0 ORDER BY id LIMIT 1",
                      keyValues(key), value, error);
}

long addNumber(DBtran* tran, const Key& key, int dataType, long long number, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, "
                   "dataType, longVal, longlongVal, modified) VALUES (?1, ?2, ?3, ?4, ?5, 0, 0)",
                   keyValues(key, {dataType, number}), &error);
}

long count(DBtran* tran, const Key& key, std::vector<DbRow>& found, std::string& error) {
    return rows(tran, std::string("SELECT COUNT(*) FROM APP_ComponentProp WHERE ") + kWhere, keyValues(key), found,
                &error);
}

long remove(DBtran* tran, const Key& key, std::string& error) {
    return execute(tran, std::string("DELETE FROM APP_ComponentProp WHERE ") + kWhere, keyValues(key), &error);
}

long groupProperties(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT propertyTypeId, longVal, longlongVal, ifnull(stringVal, '') FROM APP_ComponentProp "
                "WHERE componentType = 8 AND componentId = ?1 AND modified = 0 ORDER BY id",
                {groupId}, found, &error);
}

}  // namespace ComponentPropertyRows
