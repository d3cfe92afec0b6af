#include "agents/sqlserver/SqlConfiguredInstances.h"

#include "Db/Cursor/sqlGetInstances.h"

namespace sql_instances {

bool configuredNames(unsigned long clientId, std::list<std::string>& names) {
    SqlGetInstances instances(nullptr);
    instances.setValues(static_cast<int>(clientId));
    if (instances.openCursor() != 0) return false;
    while (instances.fetchCursor(true) == 0) names.push_back(instances.getDataPtr()->instanceName);
    instances.closeCursor();
    return true;
}

}  // namespace sql_instances
