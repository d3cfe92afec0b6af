#include "platform/entity/rows/WorkQueueRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace WorkQueueRows {

long queue(const WorkItem& item, DBtran* tran, std::string* error) {
    return RowQueries::execute(tran,
                               "INSERT INTO APP_WorkQueue (token, clientId, secondId, details, flags, queued) "
                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                               {item.token, item.clientId, item.secondId, item.details, item.flags, item.queued},
                               error);
}

}  // namespace WorkQueueRows
