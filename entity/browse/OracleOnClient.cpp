#include "catalogue/AppType.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "platform/entity/classes/ClientApplicationList.h"

#include <algorithm>
#include <list>

bool EntityBrowseHandlers::isOracleInstalledOnClient(uint32_t clientId, DBtran* tran) {
    std::list<unsigned long> types;
    if (ClientApplicationList::getApplicationTypes(clientId, types, tran) != 0) return false;
    return std::any_of(types.begin(), types.end(), AppTypeSet::oracleInstalled);
}
