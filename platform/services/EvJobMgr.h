#pragma once
// The job manager's names of its activities, as the console shows them.

#include <cstddef>

class EvJobMgr {
public:
    static constexpr unsigned long kBackupActivity = 1, kOnlineContentIndexingActivity = 19;
    // The display name of `activity` into `buffer` (NUL-terminated, cut to
    // `size`); an activity without a name of its own is "Activity N".
    static void ActivityName(char* buffer, size_t size, unsigned long activity, unsigned long appType);
};
