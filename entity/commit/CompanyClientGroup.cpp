#include "entity/commit/CompanyClientGroup.h"

#include "platform/entity/rows/CompanyRows.h"

#include <cstdlib>
#include <string>

std::optional<long long> companyClientGroup(EvEvent& event, const char* tag, long long companyId) {
    std::optional<std::string> stored;
    std::string error;
    long status = CompanyRows::property(companyId, "Associated Smart Client Group", stored, error);
    if (status == 0 && !stored) status = 100;
    if (status != 0) {
        event.Error(tag, "Error[%d], company id [%d] is not associated to client group.", static_cast<int>(status),
                    static_cast<int>(companyId));
        return std::nullopt;
    }
    const long long group = std::strtoll(stored->c_str(), nullptr, 10);
    event.Debug(tag, "Company id [%d] is associated to client group id[%d].", static_cast<int>(companyId),
                static_cast<int>(group));
    return group;
}
