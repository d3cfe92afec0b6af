#include "platform/entity/classes/Adapters.h"

#include "platform/base/Utf8Wide.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/rows/GlobalFilerRows.h"

#include <vector>

int AdHocInfo::getGlobalFilerNameFromId(unsigned long filerId, std::wstring& name, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = GlobalFilerRows::name(filerId, rows, static_cast<DBtran*>(tran), error))
        return fail(static_cast<int>(rc), "reading global filer " + std::to_string(filerId) + " failed: " + error);
    if (rows.empty()) return fail(kEntityNotFound, "global filer " + std::to_string(filerId) + " does not exist");
    name = utf8ToWide(rows[0][0].asText());
    return 0;
}
