#include "platform/entity/rows/DataClassificationRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace DataClassificationRows {

long volumes(DBtran* tran, unsigned long clientId, unsigned long appTypeId, std::vector<DbRow>& found,
             std::string& error) {
    return RowQueries::rows(tran,
                            "SELECT number1, number2, number3, number4, number5, number6, number7, mountPath "
                            "FROM DCVolumeMountPaths WHERE clientId = ?1 AND appTypeId = ?2 ORDER BY position",
                            {clientId, appTypeId}, found, &error);
}

long removeVolumes(DBtran* tran, unsigned long clientId, unsigned long appTypeId, std::string& error) {
    return RowQueries::execute(tran, "DELETE FROM DCVolumeMountPaths WHERE clientId = ?1 AND appTypeId = ?2",
                               {clientId, appTypeId}, &error);
}

}  // namespace DataClassificationRows
