#include "platform/entity/classes/Adapters.h"

#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"

#include <vector>

// An instance is the client's agent's while a subclient row names it, so an
// instance whose subclients were all removed is not found again.
int InstanceByName::getInstanceId(unsigned long clientId, unsigned long appTypeId, const std::string& name,
                                  unsigned long* instanceId, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = dbQuery(static_cast<DBtran*>(tran),
                              "SELECT i.id FROM APP_InstanceName i WHERE i.name = ?3 AND EXISTS (SELECT 1 FROM "
                              "APP_Application a WHERE a.instance = i.id AND a.clientId = ?1 AND a.appTypeId = ?2) "
                              "ORDER BY i.id LIMIT 1",
                              {clientId, appTypeId, name}, &rows, &error)) {
        fail(static_cast<int>(status), error);
        return 0;
    }
    if (rows.empty()) return 0;
    if (instanceId) *instanceId = static_cast<unsigned long>(rows.front()[0].asInt64());
    return 1;
}
