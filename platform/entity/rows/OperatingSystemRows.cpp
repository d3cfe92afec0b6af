#include "platform/entity/rows/OperatingSystemRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace OperatingSystemRows {

using namespace RowQueries;

long systems(std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT id, name FROM SimOperatingSystem", {}, found, error);
}

long systemType(long long osId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT type FROM SimOperatingSystem WHERE id = ?1", {osId}, found, error);
}

long system(unsigned long osId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT id, name FROM SimOperatingSystem WHERE id = ?1", {static_cast<long long>(osId)}, found,
                error);
}

long nasSystem(int osId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT 1 FROM SimOperatingSystem WHERE id = ?1 AND type = 'NAS'", {static_cast<long long>(osId)},
                found, error);
}

long clientSystem(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT O.id, O.type, O.name, O.release FROM APP_Client C "
                "JOIN SimOperatingSystem O ON O.id = C.simOperatingSystemId WHERE C.id = ?1",
                {static_cast<long long>(clientId)}, found, error);
}

long clientSystemId(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT simOperatingSystemId FROM APP_Client WHERE id = ?1", {static_cast<long long>(clientId)},
                found, error);
}

}  // namespace OperatingSystemRows
