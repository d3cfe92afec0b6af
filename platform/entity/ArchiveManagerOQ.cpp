/*
 * Reads single rows on the caller's transaction, by a plain query for the archive configuration
 * and through a table object for a storage policy. A missing row is no error for the
 * configuration, while the policy read passes on the status of getOneRow().
 */
#include "platform/entity/ArchiveManagerOQ.h"

#include "Db/Tbl/archGroup.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbSql.h"

#include <cstring>
#include <string>
#include <vector>

int ArchiveManagerOQ::getArchConfig(unsigned long appId, GetArchConfigRet_t& config, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    long rc = dbQuery(static_cast<DBtran*>(tran),
                      "SELECT compressionLocation, value, networkThrottle FROM APP_ArchConfig WHERE appId = ?1",
                      {static_cast<long long>(appId)}, &rows, &error);
    if (rc != 0) return static_cast<int>(rc);
    if (!rows.empty()) {
        config.compressionLocation = rows[0][0].asInt64();
        config.value = rows[0][1].asInt64();
        config.networkThrottle = rows[0][2].asInt64();
    }
    return 0;
}

int ArchiveManagerOQ::getProperties(unsigned long archGroupId, ArchGroup_t& policy, void* tran) {
    ArchGroup table(static_cast<DBtran*>(tran));
    table.setWhere("id = %lu", archGroupId);
    int status = getOneRow(&table, false, -1, 0);
    if (status != 0) return status;
    // The row moves into `policy`, its heap text with it.
    ArchGroup_t* row = table.getDataPtr();
    // `policy.description` must be null or come from new[] on entry, since it is freed before the
    // byte copy overwrites the pointer.
    delete[] policy.description;
    std::memcpy(static_cast<void*>(&policy), row, sizeof policy);
    // Leaves `policy` as the only owner of the text.
    row->description = nullptr;
    return 0;
}
