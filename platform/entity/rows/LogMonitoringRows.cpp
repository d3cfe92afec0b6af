#include "platform/entity/rows/LogMonitoringRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace LogMonitoringRows {

long recordState(const EntityState& entity, DBtran* tran, std::string* error) {
    return RowQueries::execute(tran,
                               "INSERT INTO LMContinuousState (clientGroupId, clientId, appTypeId, instanceId, "
                               "backupSetId, subclientId, state, modified) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
                               "ON CONFLICT (clientGroupId, clientId, appTypeId, instanceId, backupSetId, "
                               "subclientId) DO UPDATE SET state = excluded.state, modified = excluded.modified",
                               {entity.clientGroupId, entity.clientId, entity.appTypeId, entity.instanceId,
                                entity.backupSetId, entity.subclientId, entity.state, entity.modified},
                               error);
}

}  // namespace LogMonitoringRows
