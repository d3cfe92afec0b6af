#include "platform/entity/services/ReadinessResults.h"

#include "platform/entity/rows/ReadinessRows.h"

namespace {

// The stored results of `found` appended to `rows`, or the status of the read.
long taken(long status, const std::vector<DbRow>& found, std::vector<StoredReadiness>& rows) {
    if (status != 0) return status;
    for (const DbRow& row : found) rows.push_back({row[0].asInt64(), row[1].isNull() ? "" : row[1].asText()});
    return 0;
}

}  // namespace

namespace ReadinessResults {

long ofClient(const std::string& attribute, unsigned long clientId, std::vector<StoredReadiness>& rows,
              std::string& error) {
    std::vector<DbRow> found;
    return taken(ReadinessRows::ofClient(attribute, clientId, found, &error), found, rows);
}

long ofAgent(const std::string& attribute, unsigned long clientId, unsigned long appType,
             std::vector<StoredReadiness>& rows, std::string& error) {
    std::vector<DbRow> found;
    return taken(ReadinessRows::ofAgent(attribute, clientId, appType, found, &error), found, rows);
}

long ofAgentsOf(const std::string& attribute, const std::vector<unsigned long>& clientIds,
                std::vector<StoredReadiness>& rows, std::string& error) {
    std::vector<DbRow> found;
    return taken(ReadinessRows::ofAgentsOf(attribute, clientIds, found, &error), found, rows);
}

}  // namespace ReadinessResults
