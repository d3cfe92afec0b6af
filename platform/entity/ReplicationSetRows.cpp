#include "platform/entity/ReplicationSetRows.h"

#include "Db/Tbl/APP_BackupSetProp.h"
#include "platform/entity/EntityClasses.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/RowQueries.h"

#include <vector>

namespace ReplicationSetRows {

namespace {

constexpr int kNoRow = 100;

// The current property rows of every listed set, through the record a
// lookup reads them with.
long readProperties(const std::string& list, std::map<unsigned long, ListedReplicationSet>& sets, std::string* error) {
    APP_BackupSetProp rows(nullptr);
    rows.setWhere("componentNameId IN (SELECT value FROM json_each('%s')) AND modified = 0", list);
    int count = 0, status;
    while ((status = getNextRow(&rows, &count, -1, 0)) == 0) {
        const auto* row = rows.getDataPtr();
        const auto set = sets.find(static_cast<unsigned long>(row->componentNameId));
        if (set != sets.end())
            set->second.properties.emplace_back(row->attrName, row->attrType, row->attrVal ? row->attrVal : "", 0);
    }
    if (status == kNoRow) return 0;
    if (error) *error = rows.getErrorStr(status);
    return status;
}

}  // namespace

long listedSets(const std::list<unsigned long>& ids, std::map<unsigned long, ListedReplicationSet>& sets,
                std::string* error) {
    sets.clear();
    if (ids.empty()) return 0;
    std::string list;
    for (unsigned long id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
    list = "[" + list + "]";
    std::vector<DbRow> found;
    if (long status = RowQueries::rows(
            nullptr,
            "SELECT L.value, S.id IS NOT NULL, S.name, ifnull(S.status, 0), ifnull(S.modified, 0), "
            "(SELECT A.clientId FROM APP_Application A WHERE A.backupSet = L.value ORDER BY A.id LIMIT 1), "
            "(SELECT min(A.id) FROM APP_Application A WHERE A.backupSet = L.value AND (A.subclientStatus & 8) = 8) "
            "FROM json_each(?1) L LEFT JOIN APP_BackupSetName S ON S.id = L.value",
            {DbValue(list)}, found, error))
        return status;
    for (const DbRow& row : found) {
        ListedReplicationSet& set = sets[static_cast<unsigned long>(row[0].asInt64())];
        set.found = row[1].asInt64() != 0;
        set.name = row[2].asText();
        set.status = static_cast<int>(row[3].asInt64());
        set.modified = static_cast<long>(row[4].asInt64());
        set.clientId = static_cast<unsigned long>(static_cast<int>(row[5].asInt64()));
        set.defaultSubclient = row[6].isNull() ? 0 : static_cast<unsigned long>(row[6].asInt64());
    }
    const long status = readProperties(list, sets, error);
    if (status != 0) sets.clear();
    return status;
}

}  // namespace ReplicationSetRows

// A set read as of another time than now, or not found, is looked up alone.
int FileReplicationBackupSet::lookupListed(const ListedReplicationSet& listed) {
    if (!listed.found || state_.refTime != 0) return lookup(nullptr);
    if (!state_.nameStaged) state_.name = listed.name;
    state_.status = listed.status;
    state_.clientId = listed.clientId;
    state_.componentId = state_.id;
    for (const ApplProperty& property : listed.properties)
        if (!state_.staged.count(property.getName())) updatePropCache(property);
    state_.lookedUp = state_.found = true;
    return kEntityOk;
}
