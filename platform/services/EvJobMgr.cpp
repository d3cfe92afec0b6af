#include "platform/services/EvJobMgr.h"

#include "platform/db/DbSql.h"
#include "platform/db/TranWrapper.h"
#include "platform/settings/KZGlobalParam.h"

#include <cstdio>
#include <ctime>
#include <string>

void EvJobMgr::ActivityName(char* buffer, size_t size, unsigned long activity, unsigned long) {
    if (!buffer || size == 0) return;
    switch (activity) {
    case kBackupActivity: std::snprintf(buffer, size, "%s", "Backup"); break;
    case kOnlineContentIndexingActivity: std::snprintf(buffer, size, "%s", "Online Content Indexing"); break;
    default: std::snprintf(buffer, size, "Activity %lu", activity);
    }
}

int EvJobMgr::onEventPruningRequest() {
    KZGlobalParam settings;
    long long kept = 0, days = 0;
    if (settings.get(MAX_EVENTS_PARAM, kept) == KZGP_BAD_VALUE) kept = 0;
    if (settings.get(MAX_EVENTS_PARAM_RETDAYS, days) == KZGP_BAD_VALUE) days = 0;
    TranWrapper wrapper(nullptr, "EvJobMgr");
    std::string error;
    if (long status = wrapper.ensureTran(&error)) return static_cast<int>(status);
    long status = 0;
    if (days > 0)
        status = dbExecute(wrapper, "DELETE FROM EvEvents WHERE created < ?1",
                           {static_cast<long long>(time(nullptr)) - days * 86400}, &error);
    if (status == 0 && kept > 0)
        status = dbExecute(wrapper,
                           "DELETE FROM EvEvents WHERE id NOT IN (SELECT id FROM EvEvents ORDER BY id DESC LIMIT ?1)",
                           {kept}, &error);
    if (status) {
        wrapper.rollbackIfOwnTran(&error);
        return static_cast<int>(status);
    }
    return static_cast<int>(wrapper.commitIfOwnTran(&error));
}
