// An instance's own row as the instance editors read and write it: its name
// and status, the client and agent it serves, and its description.

#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/InstanceRows.h"

#include <vector>

int InstInterfaceDB::lookup(unsigned long instanceId, std::string& name, long& status, unsigned long& clientId,
                            unsigned long& appTypeId, unsigned long& flags, std::string& description,
                            std::string& error, void* tran) {
    std::vector<DbRow> rows;
    if (long rc = InstanceRows::instance(static_cast<DBtran*>(tran), instanceId, rows, error))
        return static_cast<int>(rc);
    if (rows.empty()) {
        error = "the instance " + std::to_string(instanceId) + " does not exist";
        return kEntityNotFound;
    }
    name = rows[0][0].asText();
    status = static_cast<long>(rows[0][1].asInt64());
    clientId = static_cast<unsigned long>(rows[0][2].asInt64());
    appTypeId = static_cast<unsigned long>(rows[0][3].asInt64());
    flags = 0;
    description.clear();
    Instance(instanceId).getUserDescription(description, tran);
    return kEntityOk;
}

// With `rename`, the instance takes `name`, which no other instance of the
// same agent on the client may hold.
int InstInterfaceDB::update(unsigned long instanceId, const std::string& name, long& status, bool rename,
                            unsigned long clientId, unsigned long appTypeId, std::string& error, void* tran) {
    DBtran* t = static_cast<DBtran*>(tran);
    if (rename) {
        bool taken = false;
        if (long rc = InstanceRows::otherNamed(t, name, instanceId, clientId, appTypeId, taken, error))
            return static_cast<int>(rc);
        if (taken) {
            error = "another instance of the agent is named \"" + name + "\"";
            return kEntityBadValue;
        }
    }
    if (long rc = rename ? InstanceRows::rename(t, instanceId, name, status, error)
                         : InstanceRows::setStatus(t, instanceId, status, error))
        return static_cast<int>(rc);
    return kEntityOk;
}
