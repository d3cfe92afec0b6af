#include "platform/entity/stores/SearchCloudRows.h"

#include "platform/db/DbIdList.h"
#include "platform/entity/rows/RowQueries.h"
#include "platform/entity/stores/ContentIndexEngine.h"

#include <unordered_map>

namespace SearchCloudRows {

long unityServerClouds(const std::vector<long long>& clouds, std::unordered_set<long long>& flagged,
                       std::string& error) {
    std::vector<DbRow> rows;
    if (long status = RowQueries::rows(nullptr,
                                       "SELECT componentId, longVal FROM APP_ComponentProp WHERE componentType = 2 AND "
                                       "componentId IN (SELECT value FROM json_each(?1)) AND propertyTypeId = ?2 AND "
                                       "modified = 0 ORDER BY id",
                                       {dbIdList(clouds), ContentIndexCloudProperty::kUnityServer}, rows, &error))
        return status;
    // Rows come in id order: a cloud's last one is its current flag.
    std::unordered_map<long long, bool> current;
    for (const DbRow& row : rows) current[row[0].asInt64()] = static_cast<unsigned long>(row[1].asInt64()) != 0;
    flagged.clear();
    for (const auto& [cloud, set] : current)
        if (set) flagged.insert(cloud);
    return 0;
}

}  // namespace SearchCloudRows
