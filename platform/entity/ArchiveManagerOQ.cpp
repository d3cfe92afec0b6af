#include "platform/entity/ArchiveManagerOQ.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

const char* const kTag = "ArchiveManagerOQ";

int run(DBtran* tran, const char* sql, const std::vector<DbValue>& params) {
    std::string error;
    long status = dbExecute(tran, sql, params, &error);
    if (status) EvDebug::Error(kTag, "%s", error.c_str());
    return static_cast<int>(status);
}

}  // namespace

int ArchiveManagerOQ::deleteArchStuffForAppId(unsigned long appId, DBtran* tran) {
    std::vector<DbRow> mounted;
    std::string error;
    if (long status =
            dbQuery(tran, "SELECT mountPath FROM archSnapMount WHERE appId = ?1", {appId}, &mounted, &error)) {
        EvDebug::Error(kTag, "%s", error.c_str());
        return static_cast<int>(status);
    }
    if (!mounted.empty()) {
        EvDebug::Error(kTag, "Application [%lu] has [%zu] snapshots mounted, first at [%s]", appId, mounted.size(),
                       mounted.front()[0].asText().c_str());
        return kSnapshotsMounted;
    }
    if (int status = run(tran,
                         "DELETE FROM archFileCopy WHERE EXISTS (SELECT 1 FROM archFile F WHERE F.appId = ?1 "
                         "AND F.id = archFileCopy.archFileId AND F.halvornId = archFileCopy.halvornId)",
                         {appId}))
        return status;
    return run(tran, "DELETE FROM archFile WHERE appId = ?1", {appId});
}

int ArchiveManagerOQ::deleteOnlineContentIndexByApp(unsigned long cloudId, int halvornId, unsigned long appId,
                                                    DBtran* tran) {
    return run(tran, "DELETE FROM archOnlineContentIndex WHERE cloudId = ?1 AND halvornId = ?2 AND appId = ?3",
               {cloudId, halvornId, appId});
}

int ArchiveManagerOQ::deleteFlaIndexByApp(int halvornId, unsigned long appId, DBtran* tran) {
    return run(tran, "INSERT INTO archFlaAgeingRequest (halvornId, appId, requested) VALUES (?1, ?2, ?3)",
               {halvornId, appId, static_cast<long long>(std::time(nullptr))}) == 0
               ? 0
               : kAgeingNotSubmitted;
}
