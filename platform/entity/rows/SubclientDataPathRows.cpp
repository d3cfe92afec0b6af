#include "platform/entity/rows/SubclientDataPathRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace SubclientDataPathRows {

using namespace RowQueries;

long paths(unsigned long subclientId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT subclientId, dataPathId, kind, copyId, archGroupId, flags "
                "FROM APP_SubclientDataPath WHERE subclientId = ?1 ORDER BY id",
                {static_cast<long long>(subclientId)}, found, &error);
}

long addPath(const Path& path, DBtran* tran, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_SubclientDataPath (subclientId, dataPathId, kind, copyId, "
                   "archGroupId, flags) SELECT ?1, ?2, ?3, ?4, ?5, ?6 WHERE NOT EXISTS (SELECT 1 FROM "
                   "APP_SubclientDataPath WHERE subclientId = ?1 AND dataPathId = ?2 AND kind = ?3 "
                   "AND copyId = ?4)",
                   {path.subclientId, path.dataPathId, path.kind, path.copyId, path.archGroupId, path.flags}, &error);
}

}  // namespace SubclientDataPathRows
