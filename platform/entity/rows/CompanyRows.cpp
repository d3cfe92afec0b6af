#include "platform/entity/rows/CompanyRows.h"

#include "platform/entity/rows/RowQueries.h"

#include <vector>

namespace CompanyRows {

long property(long long companyId, const std::string& name, std::optional<std::string>& value, std::string& error) {
    std::vector<DbRow> found;
    if (long status = RowQueries::rows(nullptr,
                                       "SELECT attrVal FROM App_CompanyProp WHERE componentNameId = ?1 AND attrName = "
                                       "?2 AND modified = 0 ORDER BY id LIMIT 1",
                                       {companyId, name}, found, &error))
        return status;
    if (!found.empty()) value = found.front()[0].asText();
    return 0;
}

}  // namespace CompanyRows
