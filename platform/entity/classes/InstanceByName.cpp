#include "platform/entity/classes/Adapters.h"

#include "platform/entity/EntityStatus.h"
#include "platform/entity/rows/InstanceRows.h"

#include <vector>

// An instance is the client's agent's while a subclient row names it, so an
// instance whose subclients were all removed is not found again.
int InstanceByName::getInstanceId(unsigned long clientId, unsigned long appTypeId, const std::string& name,
                                  unsigned long* instanceId, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = InstanceRows::named(static_cast<DBtran*>(tran), clientId, appTypeId, name, rows, error)) {
        fail(static_cast<int>(status), error);
        return 0;
    }
    if (rows.empty()) return 0;
    if (instanceId) *instanceId = static_cast<unsigned long>(rows.front()[0].asInt64());
    return 1;
}
