#include "platform/entity/rows/FirewallTppmRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace FirewallTppmRows {

using namespace RowQueries;

long removeFrom(long long entityType, long long entityId, DBtran* tran, std::string& error) {
    return execute(tran, "DELETE FROM APP_FirewallTPPM WHERE fromEntityType = ?1 AND fromEntityId = ?2",
                   {entityType, entityId}, &error);
}

long add(const Proxy& proxy, DBtran* tran, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_FirewallTPPM (tppmType, fromEntityType, fromEntityId, fromPortNumber, "
                   "toEntityType, toEntityId, toPortNumber, status, tppmParams) VALUES (?1, ?2, ?3, 0, ?4, ?5, ?6, "
                   "?7, '')",
                   {proxy.tppmType, proxy.fromEntityType, proxy.fromEntityId, proxy.toEntityType, proxy.toEntityId,
                    proxy.toPortNumber, proxy.status},
                   &error);
}

}  // namespace FirewallTppmRows
