#include "platform/entity/media/NasClients.h"

#include "catalogue/AppType.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"

#include <vector>

namespace {
// "The NAS client could not be undeleted: ^1%s"
const int kUndeleteFailed = 0x29000034;
}  // namespace

void UndeleteNasClient::run(CKzNetwork*, const UndeleteNasClient& client, int, EvMessageContainer& messages,
                            DBtran* tran) {
    messages.Clear();
    for (unsigned long type : {AppType::Nas, AppType::CenteraFileSystem}) {
        KZApplicationType agent(client.clientId, type);
        bool deleted = false;
        int rc = agent.isDeleted(deleted, tran);
        if (rc == 0 && !deleted) continue;
        if (rc == 0) rc = agent.setUndeleted(tran);
        if (rc == 0) rc = agent.update(tran);
        if (rc != 0 && rc != kEntityNotFound) {
            messages.SetMessageID(kUndeleteFailed, true);
            messages << agent.getErrorString(rc);
            return;
        }
    }
}
