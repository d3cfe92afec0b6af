#include "platform/entity/rows/ApplicationRows.h"

#include "platform/entity/rows/RowQueries.h"

#include <vector>

namespace ApplicationRows {

using namespace RowQueries;

namespace {

struct Where {
    const char* clause;
    std::vector<DbValue> params;
};

Where whereOf(Below level, const EntityIds& ids) {
    switch (level) {
    case Below::Subclient: return {"id = ?1", {ids.subclientId}};
    case Below::BackupSet: return {"backupSet = ?1", {ids.backupSetId}};
    case Below::Instance: return {"instance = ?1", {ids.instanceId}};
    case Below::Agent: return {"appTypeId = ?1 AND clientId = ?2", {ids.appTypeId, ids.clientId}};
    case Below::Client: break;
    }
    return {"clientId = ?1", {ids.clientId}};
}

}  // namespace

long firstPlace(Below level, const EntityIds& ids, std::optional<EntityPlace>& place, std::string* error) {
    const Where where = whereOf(level, ids);
    std::optional<DbRow> row;
    if (long status =
            firstRow(nullptr,
                     std::string("SELECT clientId, appTypeId, instance, backupSet FROM APP_Application WHERE ") +
                         where.clause + " ORDER BY id LIMIT 1",
                     where.params, row, error))
        return status;
    if (!row) return 0;
    auto id = [&](size_t column) { return static_cast<unsigned long>((*row)[column].asInt64()); };
    place = EntityPlace{id(0), id(1), id(2), id(3)};
    return 0;
}

long isInstanceOfAgent(unsigned long clientId, unsigned long appTypeId, unsigned long instanceId, bool& is,
                       DBtran* tran, std::string* error) {
    return any(tran, "SELECT 1 FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2 AND instance = ?3 LIMIT 1",
               {clientId, appTypeId, instanceId}, is, error);
}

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
    count = found.front()[0].asInt64();
    return 0;
}

long clientOfDataCenter(long long dataCenterId, std::optional<unsigned long>& clientId, std::string* error) {
    return firstValue(nullptr,
                      "SELECT A.clientId FROM APP_Application A WHERE A.instance = (SELECT M.instanceId FROM "
                      "App_VMDataCenterMap M WHERE M.vDataCenterId = ?1 ORDER BY M.id LIMIT 1) ORDER BY A.id LIMIT 1",
                      {dataCenterId}, clientId, error);
}

}  // namespace ApplicationRows
