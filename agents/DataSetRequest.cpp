#include "agents/DataSetRequest.h"

#include "agents/AgentsHandlers.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"

#include <algorithm>
#include <cstring>

namespace dbinstance {

void localHalvorn(DataSetRecord& record) {
    if (record.halvornId == 0) record.halvornId = 2;
}

std::string dataSetText(const MessageInfo* info) {
    const size_t end = std::min<size_t>(info->bodyLength, MessageInfo::kBodySize);
    if (end <= sizeof(DataSetRecord)) return std::string();
    const char* text = reinterpret_cast<const char*>(info->body) + sizeof(DataSetRecord);
    return std::string(text, strnlen(text, end - sizeof(DataSetRecord)));
}

bool defaultApplicationId(AgentsHandlers& manager, const char* tag, const DataSetIds& ids, bool db2Defaults,
                          unsigned long& appId) {
    int backupSet = static_cast<int>(ids.backupSetId), subclient = 0;
    const int halvorn = static_cast<int>(ids.halvornId), client = static_cast<int>(ids.clientId),
              appType = static_cast<int>(ids.appType), instance = static_cast<int>(ids.instanceId);
    const bool found = db2Defaults
                           ? EntityBrowseHandlers::of(manager.app())
                                 .returnDefaultSubclient(halvorn, client, appType, instance, backupSet, &subclient)
                           : EntityBrowseHandlers::of(manager.app())
                                 .returnDefaults(halvorn, client, appType, instance, &backupSet, &subclient);
    if (!found || backupSet == 0 || subclient == 0) {
        EvDebug::Error(tag, "No default subclient for instance [%u].", ids.instanceId);
        return false;
    }
    ApplicationId id(ids.halvornId, ids.clientId, ids.appType, ids.instanceId, static_cast<unsigned long>(backupSet),
                     static_cast<unsigned long>(subclient));
    if (id.getApplicationId() != 0) {
        EvDebug::Error(tag,
                       "Failed to get ApplicationId; halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                       "subClient=%d.",
                       halvorn, client, appType, instance, backupSet, subclient);
        return false;
    }
    if (int rc = id.getAppId(appId)) {
        EvDebug::Error(tag, "Error [%d] returned from getAppId.", rc);
        return false;
    }
    return true;
}

}  // namespace dbinstance
