/*
 * Turns questions about where a subclient sits into SQL on APP_Application, joined with
 * APP_SubClientProp where a property decides. Parameters are bound by number, and the query
 * helpers do the running and reading, so no state is kept between calls. A subclient counts as
 * live when a mask on `subclientStatus` gives 0; some queries take the mask from the caller,
 * others test bit 4 themselves. A property row counts as current when its `modified` is 0.
 * `firstPlace` and `clientOfDataCenter` take no transaction and run on the thread's connection.
 */
#include "platform/entity/rows/ApplicationRows.h"

#include "platform/db/DbSql.h"
#include "platform/entity/rows/RowQueries.h"

#include <vector>

namespace ApplicationRows {

using namespace RowQueries;

namespace {

// A condition and the values it binds, kept together because the numbers in `clause` are positions
// in `params`.
struct Where {
    const char* clause;
    std::vector<DbValue> params;
};

// Picks the narrowest column that identifies the level. An agent needs two values, since the same
// agent type can occur on many clients: client 7 with agent type 33 gives params {33, 7} for ?1
// and ?2. The ids that the level doesn't use are ignored.
Where whereOf(Below level, const EntityIds& ids) {
    switch (level) {
    case Below::Subclient: return {"id = ?1", {ids.subclientId}};
    case Below::BackupSet: return {"backupSet = ?1", {ids.backupSetId}};
    case Below::Instance: return {"instance = ?1", {ids.instanceId}};
    case Below::Agent: return {"appTypeId = ?1 AND clientId = ?2", {ids.appTypeId, ids.clientId}};
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enum.
    case Below::Client: break;
    }
    return {"clientId = ?1", {ids.clientId}};
}

}  // namespace

// The clause is joined into the SQL text, which is fine because `whereOf` returns literals; the
// ids themselves are bound.
long firstPlace(Below level, const EntityIds& ids, std::optional<EntityPlace>& place, std::string* error) {
    const Where where = whereOf(level, ids);
    std::optional<DbRow> row;
    if (long status =
            firstRow(nullptr,
                     std::string("SELECT clientId, appTypeId, instance, backupSet FROM APP_Application WHERE ") +
                         where.clause + " ORDER BY id LIMIT 1",
                     where.params, row, error))
        return status;
    // An entity without subclients is no error: the call answers 0 and doesn't write `place`, so
    // the caller should pass it in empty to tell the two outcomes apart.
    if (!row) return 0;
    // Column numbers follow the SELECT list above, which has the same order as the fields of
    // EntityPlace. Change one and the other must follow.
    auto id = [&](size_t column) { return static_cast<unsigned long>((*row)[column].asInt64()); };
    place = EntityPlace{id(0), id(1), id(2), id(3)};
    return 0;
}

long isInstanceOfAgent(unsigned long clientId, unsigned long appTypeId, unsigned long instanceId, bool& is,
                       DBtran* tran, std::string* error) {
    return any(tran, "SELECT 1 FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2 AND instance = ?3 LIMIT 1",
               {clientId, appTypeId, instanceId}, is, error);
}

// The backup set id alone is not enough here: the row must also match the client, agent type and
// instance in `place`.
long isBackupSetOfInstance(const EntityPlace& place, bool& is, DBtran* tran, std::string* error) {
    return any(tran,
               "SELECT 1 FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2 AND instance = ?3 AND "
               "backupSet = ?4 LIMIT 1",
               {place.clientId, place.appTypeId, place.instanceId, place.backupSetId}, is, error);
}

long isSubclientOfBackupSet(unsigned long subclientId, unsigned long backupSetId, bool& is, DBtran* tran,
                            std::string* error) {
    return any(tran, "SELECT 1 FROM APP_Application WHERE id = ?1 AND backupSet = ?2", {subclientId, backupSetId}, is,
               error);
}

long subclientCountOfAgent(unsigned long clientId, unsigned long appTypeId, long long& count, DBtran* tran,
                           std::string* error) {
    std::vector<DbRow> found;
    if (long status = rows(tran, "SELECT COUNT(*) FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2",
                           {clientId, appTypeId}, found, error))
        return status;
    // COUNT(*) without GROUP BY yields one row even when nothing matches, so `front()` is there
    // after a successful read and holds 0 for an empty agent.
    count = found.front()[0].asInt64();
    return 0;
}

// The inner query settles on one instance, that of the lowest map id, before subclients are looked
// at. Without a mapping it gives NULL, which equals nothing, so no row is found. If that first
// instance has no subclient, later mappings are not tried.
long clientOfDataCenter(long long dataCenterId, std::optional<unsigned long>& clientId, std::string* error) {
    return firstValue(nullptr,
                      "SELECT A.clientId FROM APP_Application A WHERE A.instance = (SELECT M.instanceId FROM "
                      "App_VMDataCenterMap M WHERE M.vDataCenterId = ?1 ORDER BY M.id LIMIT 1) ORDER BY A.id LIMIT 1",
                      {dataCenterId}, clientId, error);
}

long liveSubclientCount(int deletedFlag, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT count(*) FROM APP_Application WHERE subclientStatus & ?1 = 0", {deletedFlag}, found,
                error);
}

long liveSubclients(unsigned long appType, unsigned long backupSetId, long long deletedFlag, std::vector<DbRow>& found,
                    DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT id, subclientName, subclientStatus FROM APP_Application "
                "WHERE appTypeId = ?1 AND backupSet = ?2 AND (subclientStatus & ?3) = 0 ORDER BY id",
                {appType, backupSetId, deletedFlag}, found, error);
}

// A `backupSetId` of 0 makes `?4 = 0` true and so widens the search to the whole instance; with 12
// there, only rows of backup set 12 pass. `ids.subclientId` plays no part.
long markedSubclient(const EntityIds& ids, const std::string& mark, std::vector<DbRow>& found, DBtran* tran,
                     std::string* error) {
    return rows(tran,
                "SELECT A.id FROM APP_Application A JOIN APP_SubClientProp P ON P.componentNameId = A.id "
                "WHERE A.clientId = ?1 AND A.appTypeId = ?2 AND A.instance = ?3 AND (?4 = 0 OR A.backupSet = ?4) "
                "AND (A.subclientStatus & 4) = 0 "
                "AND P.attrName = ?5 AND P.modified = 0 AND P.attrVal = '1' ORDER BY A.id LIMIT 1",
                {ids.clientId, ids.appTypeId, ids.instanceId, ids.backupSetId, mark}, found, error);
}

// The rows come in no set order, as the query has no ORDER BY.
long eachCommandLineSubclient(unsigned long backupSetId, unsigned long appType,
                              const std::function<void(const DbResult&)>& each, DBtran* tran, std::string* error) {
    return dbEachRow(tran,
                     "SELECT P.componentNameId FROM APP_SubClientProp P, APP_Application A "
                     "WHERE A.backupSet = ?1 AND A.appTypeId = ?2 AND P.componentNameId = A.id "
                     "AND P.attrName = 'CommandLineSubclient' AND P.modified = 0 AND P.attrVal = '1'",
                     {backupSetId, appType}, each, error);
}

// Two scalar subqueries in a SELECT without FROM always make one row, so a missing instance
// doesn't hide the backup set's name, nor the reverse.
long eachPlaceName(unsigned long instanceId, unsigned long backupSetId,
                   const std::function<void(const DbResult&)>& each, DBtran* tran, std::string* error) {
    return dbEachRow(
        tran,
        "SELECT (SELECT name FROM APP_InstanceName WHERE id = ?1), (SELECT name FROM APP_BackupSetName WHERE id = ?2)",
        {DbValue(static_cast<long long>(instanceId)), DbValue(static_cast<long long>(backupSetId))}, each, error);
}

// MIN without GROUP BY gives one row whatever matches, so callers must test the value for NULL and
// not `found` for being empty.
long fileSystemBackupSet(const EntityIds& ids, int deletedFlag, std::vector<DbRow>& found, DBtran* tran,
                         std::string* error) {
    return rows(tran,
                "SELECT MIN(a.backupSet) FROM APP_Application a JOIN APP_SubClientProp p "
                "ON p.componentNameId = a.id AND p.attrName = 'FSSubclient' AND p.modified = 0 "
                "AND p.attrVal = '1' WHERE a.clientId = ?1 AND a.appTypeId = ?2 AND a.instance = ?3 "
                "AND (a.subclientStatus & ?4) = 0",
                {ids.clientId, ids.appTypeId, ids.instanceId, deletedFlag}, found, error);
}

// Both texts order by id, so asking for the client and then for the agent type reads the same
// first subclient. A column name can't be bound as a parameter, hence two whole statements.
long ofInstance(InstanceColumn column, unsigned long instanceId, std::vector<DbRow>& found, DBtran* tran,
                std::string* error) {
    return rows(tran,
                column == InstanceColumn::Client
                    ? "SELECT clientId FROM APP_Application WHERE instance = ?1 ORDER BY id LIMIT 1"
                    : "SELECT appTypeId FROM APP_Application WHERE instance = ?1 ORDER BY id LIMIT 1",
                {instanceId}, found, error);
}

long originHalvorn(unsigned long subclientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT origHJId FROM APP_Application WHERE id = ?1", {subclientId}, found, error);
}

// The Index kind is kept in `logArchGrpID`. The UPDATE changes nothing when the subclient has no
// row.
long setStoragePolicy(unsigned long subclientId, StoragePolicy kind, unsigned long policyId, DBtran* tran,
                      std::string* error) {
    return execute(tran,
                   kind == StoragePolicy::Data ? "UPDATE APP_Application SET dataArchGrpID = ?2 WHERE id = ?1"
                                               : "UPDATE APP_Application SET logArchGrpID = ?2 WHERE id = ?1",
                   {subclientId, policyId}, error);
}

// Rows that refer to the subclient go before its own row, so a failure on the way leaves the
// subclient itself in place. The three deletes open no transaction here; a caller who needs all or
// nothing has to bring one in `tran`.
long removeSubclient(unsigned long subclientId, int subclientKind, DBtran* tran, std::string* error) {
    if (long status = execute(tran, "DELETE FROM APP_SubClientProp WHERE componentNameId = ?1", {subclientId}, error))
        return status;
    if (long status = execute(tran, "DELETE FROM APP_EntityContent WHERE ownerKind = ?2 AND ownerId = ?1",
                              {subclientId, subclientKind}, error))
        return status;
    return execute(tran, "DELETE FROM APP_Application WHERE id = ?1", {subclientId}, error);
}

long backupSetOf(unsigned long subclientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT backupSet FROM APP_Application WHERE id = ?1", {static_cast<long long>(subclientId)},
                found, error);
}

// `A.id = ?2` is 0 or 1 and sorts first, which puts the asking subclient behind the others. With
// marked subclients 5 and 9 and `asking` 5, the keys are 1 and 0, so 9 is returned; if 5 is the
// only one marked, 5 is returned. The status bits are not looked at.
long srmActionSubclient(unsigned long backupSetId, unsigned long asking, std::vector<DbRow>& found, DBtran* tran,
                        std::string* error) {
    return rows(tran,
                "SELECT A.id FROM APP_Application A JOIN APP_SubClientProp P ON P.componentNameId = A.id "
                "WHERE A.backupSet = ?1 AND P.attrName = 'IncludeSRMaction' AND P.modified = 0 "
                "AND P.attrVal = '1' ORDER BY A.id = ?2, A.id LIMIT 1",
                {static_cast<long long>(backupSetId), static_cast<long long>(asking)}, found, error);
}

// Without an ORDER BY the database may pick any of the instance's subclients; `ofInstance` is the
// call that fixes the lowest id.
long clientOfInstance(unsigned long instanceId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT clientId FROM APP_Application WHERE instance = ?1 LIMIT 1",
                {static_cast<long long>(instanceId)}, found, error);
}

// The table is joined to itself: `s` is the given subclient and `o` the others with its client and
// agent type, whatever their instance or backup set. The live test applies to `o` alone, so a
// deleted subclient can still ask for its siblings.
long siblingSubclients(unsigned long subclientId, std::vector<unsigned long>& siblings, DBtran* tran,
                       std::string* error) {
    return numbers(tran,
                   "SELECT o.id FROM APP_Application s JOIN APP_Application o ON o.clientId = s.clientId AND "
                   "o.appTypeId = s.appTypeId AND o.id <> s.id AND (o.subclientStatus & 4) = 0 WHERE s.id = ?1 "
                   "ORDER BY o.id",
                   {static_cast<long long>(subclientId)}, siblings, error);
}

}  // namespace ApplicationRows
