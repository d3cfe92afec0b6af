#include "entity/setting/ReferenceTimeResets.h"

#include "catalogue/AppType.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"

#include <list>
#include <string>

namespace {

constexpr int kFullTime = 1, kIncrementalTime = 2;
constexpr int kSnapshotChanged = 25, kHigherLevel = 3;

// Removes both reference times of one subclient; failures are logged.
void removeBothTimes(EvEvent& event, const char* tag, ApplicationId& subclient, int reason, unsigned long appType) {
    if (int rc = subclient.removeBackupTime(kFullTime, reason, false, nullptr))
        event.Error(tag, "Failed to remove full backup reference time for ApplicationId, error [%d]", rc);
    else if (reason == kHigherLevel)
        event.DebugLvl(tag, 3, "Forcing next backup to a full for apptype[%ld], reason[%s]", static_cast<long>(appType),
                       "called from higher level method");
    if (int rc = subclient.removeBackupTime(kIncrementalTime, reason, false, nullptr))
        event.Error(tag, "Failed to remove incr backup reference time for ApplicationId, error [%d]", rc);
}

}  // namespace

bool ResetRefTimeForAllSubclientsIfSnapEnabled(unsigned long halvornId, unsigned long clientId) {
    constexpr const char* kTag = "ResetRefTimeForAllSubclientsIfSnapEnabled";
    EvEvent event;
    std::list<unsigned long> types;
    if (int rc = ClientApplicationList::getApplicationTypes(clientId, types, nullptr)) {
        event.Error(kTag, "Error getting App types [%d] for client [%ld]", rc, static_cast<long>(clientId));
        return false;
    }
    for (unsigned long appType : types) {
        if (!AppTypeSet::snapshotResetAgents(appType)) continue;
        const long client = static_cast<long>(clientId), type = static_cast<long>(appType);
        std::list<unsigned long> instances;
        std::list<std::string> names;
        if (int rc =
                ClientApplicationList::getInstanceList(instances, names, halvornId, clientId, appType, nullptr, 1)) {
            event.Error(kTag,
                        "Error getting instance [%d] for client [%ld], AppType [%ld]. Skipping reset ref time for this "
                        "AppType.",
                        rc, client, type);
            continue;
        }
        if (instances.size() != 1) {
            event.Error(kTag,
                        "More than one instance found [%ld] for client [%ld], AppType [%ld]. Skipping reset ref time "
                        "for this AppType.",
                        static_cast<long>(instances.size()), client, type);
            continue;
        }
        unsigned long backupSet = 0;
        std::string backupSetName;
        if (int rc = ClientApplicationList::getDefaultBackupSet(clientId, appType, instances.front(), backupSet,
                                                                backupSetName, nullptr)) {
            event.Error(kTag,
                        "Error [%d] getting default backup set for client [%ld], AppType [%ld]. Skipping reset ref "
                        "time for this AppType.",
                        rc, client, type);
            continue;
        }
        std::list<unsigned long> subclients;
        if (int rc = ClientApplicationList::getSubclientList(subclients, names, appType, backupSet, nullptr, 1)) {
            event.Error(kTag,
                        "Error [%d] getting subclient list for client [%ld], AppType [%ld]. Skipping reset ref time "
                        "for this AppType.",
                        rc, client, type);
            continue;
        }
        for (unsigned long id : subclients) {
            bool enabled = false;
            if (Subclient(id).getEnableSnapBackups(enabled, nullptr) != 0 || !enabled) continue;
            ApplicationId subclient(halvornId, clientId, appType, instances.front(), backupSet, id);
            removeBothTimes(event, kTag, subclient, kSnapshotChanged, appType);
        }
    }
    return true;
}

bool getSubclientsAndResetRefTime(unsigned long halvornId, unsigned long clientId, unsigned long appType) {
    constexpr const char* kTag = "getSubclientsAndResetRefTime";
    EvEvent event;
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (int rc = ClientApplicationList::getInstanceList(ids, names, halvornId, clientId, appType, nullptr, 1)) {
        event.Error(kTag, "Error getting instance [%d]", rc);
        return false;
    }
    if (ids.size() != 1) {
        event.Error(kTag, "More than one instance found [%ld]", static_cast<long>(ids.size()));
        return false;
    }
    const unsigned long instance = ids.front();
    unsigned long backupSet = 0;
    std::string backupSetName;
    if (int rc = ClientApplicationList::getDefaultBackupSet(clientId, appType, instance, backupSet, backupSetName,
                                                            nullptr)) {
        event.Error(kTag, "Error getting default backup set [%d]", rc);
        return false;
    }
    if (int rc = ClientApplicationList::getSubclientList(ids, names, appType, backupSet, nullptr, 1)) {
        event.Error(kTag, "Error [%d]", rc);
        return false;
    }
    for (unsigned long id : ids) {
        ApplicationId subclient(halvornId, clientId, appType, instance, backupSet, id);
        removeBothTimes(event, kTag, subclient, kHigherLevel, appType);
    }
    return true;
}
