#include "platform/services/EvJobMgr.h"

#include <cstdio>

void EvJobMgr::ActivityName(char* buffer, size_t size, unsigned long activity, unsigned long) {
    if (!buffer || size == 0) return;
    switch (activity) {
    case kBackupActivity: std::snprintf(buffer, size, "%s", "Backup"); break;
    case kOnlineContentIndexingActivity: std::snprintf(buffer, size, "%s", "Online Content Indexing"); break;
    default: std::snprintf(buffer, size, "Activity %lu", activity);
    }
}
