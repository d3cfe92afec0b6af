#include "platform/entity/ReplicationSetRows.h"

#include "platform/entity/RowQueries.h"

#include <vector>

namespace ReplicationSetRows {

long listedSets(const std::list<unsigned long>& ids, std::map<unsigned long, ListedSet>& sets, std::string* error) {
    sets.clear();
    if (ids.empty()) return 0;
    std::string list;
    for (unsigned long id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
    std::vector<DbRow> found;
    if (long status = RowQueries::rows(
            nullptr,
            "SELECT L.value, ifnull(S.modified, 0), (SELECT min(A.id) FROM APP_Application A WHERE A.backupSet = "
            "L.value AND (A.subclientStatus & 8) = 8) FROM json_each(?1) L LEFT JOIN APP_BackupSetName S ON S.id = "
            "L.value",
            {DbValue("[" + list + "]")}, found, error))
        return status;
    for (const DbRow& row : found) {
        ListedSet& set = sets[static_cast<unsigned long>(row[0].asInt64())];
        set.modified = static_cast<long>(row[1].asInt64());
        set.defaultSubclient = row[2].isNull() ? 0 : static_cast<unsigned long>(row[2].asInt64());
    }
    return 0;
}

}  // namespace ReplicationSetRows
