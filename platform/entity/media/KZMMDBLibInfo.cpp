#include "platform/entity/media/KZMMDBLibInfo.h"

#include "platform/db/DbSql.h"

#include <vector>

int KZMMDBLibInfo::isCloudLibrary(int lookupKind, int libraryId, bool& isCloud, void* tran) {
    if (lookupKind != kByLibraryId) return 0;
    std::vector<DbRow> rows;
    if (dbQuery(static_cast<DBtran*>(tran),
                "SELECT EXISTS (SELECT 1 FROM MMCloudLibrary C WHERE C.LibraryId = L.LibraryId) FROM MMLibrary L "
                "WHERE L.LibraryId = ?1",
                {libraryId}, &rows, nullptr) != 0 ||
        rows.empty())
        return 0;
    isCloud = rows[0][0].asInt64() != 0;
    return 1;
}
