#include "catalogue/AppType.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/rows/AgentTypeRows.h"

#include <list>
#include <vector>

// The client's file-system agent: the first of its agents that makes it a
// file-system client, with the name of its type.
int AppTypeInterfaceDB::getFSAppTypeNumber(unsigned long clientId, unsigned long& number, std::string& name,
                                           void* tran) {
    std::list<unsigned long> types;
    if (int rc = ClientApplicationList::getApplicationTypes(clientId, types, tran)) {
        m_error = "cannot read the agents of client " + std::to_string(clientId);
        return rc;
    }
    for (unsigned long type : types) {
        if (!AppTypeSet::clientFileSystems(type)) continue;
        std::vector<DbRow> rows;
        if (long rc = AgentTypeRows::name(type, rows, static_cast<DBtran*>(tran), &m_error))
            return static_cast<int>(rc);
        number = type;
        name = rows.empty() ? std::string() : rows[0][0].asText();
        return kEntityOk;
    }
    m_error = "client " + std::to_string(clientId) + " has no file-system agent";
    return kEntityNotFound;
}
