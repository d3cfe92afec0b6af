#include "platform/entity/rows/CompanyRows.h"

#include "platform/entity/rows/RowQueries.h"

#include <vector>

namespace CompanyRows {

long property(long long companyId, const std::string& name, std::optional<std::string>& value, std::string& error) {
    return RowQueries::firstValue(
        nullptr,
        "SELECT attrVal FROM App_CompanyProp WHERE componentNameId = ?1 AND attrName = ?2 AND "
        "modified = 0 ORDER BY id LIMIT 1",
        {companyId, name}, value, &error);
}

}  // namespace CompanyRows
