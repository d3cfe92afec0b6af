#pragma once
// The job manager's names of its activities, as the console shows them, and
// its pruning of the event records.

#include <cstddef>

class EvJobMgr {
public:
    static constexpr unsigned long kBackupActivity = 1, kOnlineContentIndexingActivity = 19;
    // The display name of `activity` into `buffer` (NUL-terminated, cut to
    // `size`); an activity without a name of its own is "Activity N".
    static void ActivityName(char* buffer, size_t size, unsigned long activity, unsigned long appType);

    // Prunes the events (EvEvents) to the stored limits: the newest
    // "MaxEvents" of them, none older than "MaxEventsRetentionDays" days; a
    // limit not stored, or 0, prunes nothing. 0, or the database's code.
    int onEventPruningRequest();
};
