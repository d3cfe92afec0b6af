#include "platform/entity/rows/HalvornMetadataRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace HalvornMetadataRows {

using namespace RowQueries;

long store(const std::string& guid, int kind, const std::string& metadata, long long modified, DBtran* tran,
           std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_HalvornMetadata (halvornGUID, kind, metadata, modified) VALUES (?1, ?2, ?3, ?4) "
                   "ON CONFLICT (halvornGUID) DO UPDATE SET kind = ?2, metadata = ?3, modified = ?4",
                   {guid, kind, metadata, modified}, &error);
}

long own(std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT h.oqGUID, m.metadata FROM APP_Halvorn h LEFT JOIN APP_HalvornMetadata m ON m.halvornGUID = "
                "h.oqGUID WHERE h.id = 2",
                {}, found, &error);
}

long defaultConfiguration(std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran, "SELECT configuration FROM APP_DefaultHalvornConfiguration WHERE id = 1", {}, found, &error);
}

long setDefaultConfiguration(const std::string& configuration, long long modified, DBtran* tran, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_DefaultHalvornConfiguration (id, configuration, modified) VALUES (1, ?1, ?2) ON "
                   "CONFLICT (id) DO UPDATE SET configuration = ?1, modified = ?2",
                   {configuration, modified}, &error);
}

}  // namespace HalvornMetadataRows
