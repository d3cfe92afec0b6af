#include "platform/entity/media/KZMMDBLibInfo.h"

#include "platform/entity/rows/MediaRows.h"

#include <vector>

int KZMMDBLibInfo::isCloudLibrary(int lookupKind, int libraryId, bool& isCloud, void* tran) {
    if (lookupKind != kByLibraryId) return 0;
    std::vector<DbRow> rows;
    if (MediaRows::cloudLibrary(libraryId, rows, static_cast<DBtran*>(tran), nullptr) != 0 || rows.empty()) return 0;
    isCloud = rows[0][0].asInt64() != 0;
    return 1;
}
