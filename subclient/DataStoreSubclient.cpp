// The data-store subclient of an object server: a subclient beside the
// parent one, in its backup set, that records its parent.

#include "platform/entity/AppIdInfo.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/KZHalvornInfo.h"
#include "subclient/SubclientHandlers.h"

#include <ctime>
#include <string>

namespace {

constexpr const char* kDataStoreTag = "EvAppMgr::createObjServerDataStoreSubclient";

}  // namespace

bool SubclientHandlers::createObjServerDataStoreSubclient(unsigned long clientId, unsigned long appType,
                                                          unsigned long long parentSubclientId, DBtran* tran) {
    EvEvent event;
    ApplicationId parent(KZHalvornInfo::kLocalHalvornId, static_cast<unsigned long>(parentSubclientId), tran);
    if (parent.getApplicationId(tran)) {
        event.Error(kDataStoreTag, "Failed to get ApplicationId for appId = [%lu].",
                    static_cast<unsigned long>(parentSubclientId));
        return false;
    }
    SubclientConf* parentSubclient = parent.getSubclient();
    if (!parentSubclient) {
        event.Error(kDataStoreTag, "Failed to get subclient for appId = [%lu].",
                    static_cast<unsigned long>(parentSubclientId));
        return false;
    }
    std::string parentName;
    if (parentSubclient->lookup(tran) || parentSubclient->getSubclientName(parentName, tran)) {
        event.Error(kDataStoreTag, "Failed to get subclient name for appId = [%lu].",
                    static_cast<unsigned long>(parentSubclientId));
        return false;
    }
    AppIdInfo parentInfo, info;
    parent.getAppIdInfo(parentInfo);
    info.halvornId = KZHalvornInfo::kLocalHalvornId;
    info.clientId = clientId;
    info.appTypeId = appType;
    info.instanceId = parentInfo.instanceId;
    info.backupSetId = parentInfo.backupSetId;
    info.subclientName = "Data_Store_" + parentName + "_" + std::to_string(static_cast<long long>(std::time(nullptr)));
    ApplicationId dataStore;
    dataStore.setAppIdInfo(info);
    if (int rc = dataStore.createApplicationId(tran)) {
        if (rc == ApplicationId::kSubclientLimitReached)
            event.Error(kDataStoreTag, "Maximum number of subClients for this Rarazize has been reached.");
        else if (rc == ApplicationId::kApplicationExists)
            event.Error(kDataStoreTag,
                        "Failed to create ApplicationId for subclient; subclient already exists; error [%d]", rc);
        else
            event.Error(kDataStoreTag, "Failed to create ApplicationId for subclient, error [%d]", rc);
        return false;
    }
    SubclientConf* subclient = dataStore.getSubclient();
    if (int rc = subclient ? subclient->setObjServerDataStoreSubclient(tran) : kEntityNotFound) {
        event.Error(kDataStoreTag, "Failed in setObjServerDataStoreSubclient for subclient, error [%d]", rc);
        return false;
    }
    if (int rc = subclient->setParentSubclientId(static_cast<unsigned long>(parentSubclientId), tran)) {
        event.Error(kDataStoreTag, "Failed in setParentSubclientId for subclient, error [%d]", rc);
        return false;
    }
    return true;
}
