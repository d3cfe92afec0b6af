#include "platform/entity/rows/SubclientListRows.h"

#include "platform/db/DbSql.h"

#include <vector>

namespace SubclientListRows {

namespace {

// The listed subclients, as a subquery of their ids (?1 the agent, ?2 the backup set, ?3 the subclient or 0).
constexpr const char* kListed =
    "(SELECT id FROM APP_Application WHERE appTypeId = ?1 AND backupSet = ?2 AND (?3 = 0 OR id = ?3))";

// The arguments of a statement over the listed subclients, then `more`.
std::vector<DbValue> listedArguments(const Listed& listed, std::initializer_list<DbValue> more = {}) {
    std::vector<DbValue> arguments{static_cast<long long>(listed.appType), static_cast<long long>(listed.backupSetId),
                                   static_cast<long long>(listed.subclientId)};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

}  // namespace

long eachSubclient(const Listed& listed, const Each& each, std::string& error) {
    return dbEachRow(nullptr,
                     "SELECT A.id, A.clientId, A.appTypeId, A.instance, A.backupSet, A.dataArchGrpID, A.logArchGrpID, "
                     "A.subclientName, A.subclientStatus, (SELECT name FROM APP_InstanceName WHERE id = A.instance), "
                     "(SELECT name FROM APP_BackupSetName WHERE id = A.backupSet), "
                     "(SELECT name FROM archGroup WHERE id = A.dataArchGrpID), "
                     "(SELECT name FROM archGroup WHERE id = A.logArchGrpID) FROM APP_Application A "
                     "WHERE A.appTypeId = ?1 AND A.backupSet = ?2 AND (?3 = 0 OR A.id = ?3)",
                     listedArguments(listed), each, &error);
}

long eachProperty(const Listed& listed, long long refTime, const Each& each, std::string& error) {
    const std::string select = std::string(
                                   "SELECT componentNameId, attrName, attrType, attrVal FROM APP_SubClientProp "
                                   "WHERE componentNameId IN ") +
                               kListed;
    const std::string order = " ORDER BY componentNameId, id";
    return dbEachRow(nullptr,
                     refTime == 0 ? select + " AND modified = 0" + order
                                  : select + " AND created <= ?4 AND (modified = 0 OR modified > ?4)" + order,
                     listedArguments(listed, {refTime}), each, &error);
}

long eachContent(const Listed& listed, long long subclientKind, const Each& each, std::string& error) {
    return dbEachRow(nullptr,
                     std::string("SELECT ownerId, contentKind, contentType, path FROM APP_EntityContent WHERE "
                                 "ownerKind = ?4 AND ownerId IN ") +
                         kListed + " ORDER BY ownerId, id",
                     listedArguments(listed, {subclientKind}), each, &error);
}

long eachHolderOf(const Listed& listed, const char* name, const Each& each, std::string& error) {
    return dbEachRow(nullptr,
                     std::string("SELECT DISTINCT componentNameId FROM APP_SubClientProp WHERE attrName = ?4 AND "
                                 "componentNameId IN ") +
                         kListed,
                     listedArguments(listed, {name}), each, &error);
}

}  // namespace SubclientListRows
