#include "entity/browse/PageReads.h"

#include "entity/browse/BrowseList.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/log/EvDebug.h"

bool pageRead(int status, const char* tag, ReadFailure form, const char* getter) {
    if (browse::storedOrDefault(status) == 0) return true;
    EvDebug::Error(tag,
                   form == ReadFailure::Error ? "Error [%d] returned from %s." : "ErrorCode [%d] returned from %s.",
                   status, getter);
    return false;
}

bool resolveSingleInstance(unsigned long halvornId, unsigned long clientId, unsigned long appType, const char* tag,
                           SingleInstance& out) {
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (int rc = ClientApplicationList::getInstanceList(ids, names, halvornId, clientId, appType, nullptr, 1)) {
        EvDebug::Error(tag, "Error getting instance [%d]", rc);
        return false;
    }
    if (ids.size() != 1) {
        EvDebug::Error(tag, "More than one instance found [%d]", -1);
        return false;
    }
    out.instanceId = static_cast<uint32_t>(ids.front());
    ids.clear();
    names.clear();
    std::list<unsigned long> flags;
    if (int rc =
            ClientApplicationList::getBackupSetList(ids, names, flags, clientId, appType, out.instanceId, nullptr, 1)) {
        EvDebug::Error(tag, "Error getting backup set [%d]", rc);
        return false;
    }
    out.backupSetId = ids.empty() ? 0 : ids.front();
    return true;
}

bool loadPageInstance(Instance& instance, const char* tag, const char* qualifiedTag) {
    if (instance.lookup() == 0) return true;
    EvDebug::Debug(tag, "[%s]: Instance lookup failed.", qualifiedTag);
    return false;
}
