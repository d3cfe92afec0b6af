// The default backup set of an agent's instance and the default subclient
// of a backup set, for the pages and requests that read their settings.

#include "entity/browse/EntityBrowseHandlers.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/log/EvDebug.h"

#include <list>
#include <string>

namespace {

// The first id flagged default; 0 when none is.
template <class Flag, class IsDefault>
int firstDefault(const std::list<unsigned long>& ids, const std::list<Flag>& flags, IsDefault isDefault) {
    auto flag = flags.begin();
    for (auto id = ids.begin(); id != ids.end() && flag != flags.end(); ++id, ++flag)
        if (isDefault(*flag)) return static_cast<int>(static_cast<uint32_t>(*id));
    return 0;
}

bool defaultSubclientOf(const char* tag, int appType, int backupSetId, int* subclientId) {
    std::list<unsigned long> ids;
    std::list<std::string> names;
    std::list<bool> defaults;
    if (int rc = ClientApplicationList::getSubclientList(ids, names, defaults, static_cast<unsigned long>(appType),
                                                         static_cast<unsigned long>(backupSetId), nullptr, 0)) {
        EvDebug::Error(tag, "Error getting default subclient [%d].", rc);
        return false;
    }
    *subclientId = firstDefault(ids, defaults, [](bool isDefault) { return isDefault; });
    return true;
}

}  // namespace

bool EntityBrowseHandlers::returnDefaults(int, int clientId, int appType, int instanceId, int* backupSetId,
                                          int* subclientId) {
    const char* const tag = "EvAppMgr::returnDefaults";
    *backupSetId = 0;
    *subclientId = 0;
    std::list<unsigned long> ids, flags;
    std::list<std::string> names;
    if (int rc = ClientApplicationList::getBackupSetList(ids, names, flags, static_cast<unsigned long>(clientId),
                                                         static_cast<unsigned long>(appType),
                                                         static_cast<unsigned long>(instanceId), nullptr, 0)) {
        EvDebug::Error(tag, "Error getting default backupset [%d].", rc);
        return false;
    }
    constexpr unsigned long kDefaultBackupSet = 8;
    *backupSetId = firstDefault(ids, flags, [](unsigned long status) { return (status & kDefaultBackupSet) != 0; });
    return defaultSubclientOf(tag, appType, *backupSetId, subclientId);
}

bool EntityBrowseHandlers::returnDefaultSubclient(int, int, int appType, int, int backupSetId, int* subclientId) {
    *subclientId = 0;
    return defaultSubclientOf("EvAppMgr::returnDefaultSubclient", appType, backupSetId, subclientId);
}
