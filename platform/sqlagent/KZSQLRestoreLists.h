#pragma once
// What a restore of an older-agent database can start from, read from the
// backup catalogue (schema/sql_server_backups.sql) by the database's
// instance and name; times in UTC, a browse time of 0 taking every backup.

#include "platform/event/KZLastError.h"

#include <cstdint>
#include <list>
#include <string>

struct SIM_TimeZoneInfo_t;
class KZSQLClassProperties;

// One backup of a restore or step list; the type is the backup's letter.
struct KZSQLDBRestoreBackupSetItem_t {
    uint64_t backupNumber = 0;
    uint64_t backupTime = 0;
    uint64_t type = 0;
};

class KZSQLDatabaseLSNList {
public:
    // The remote flag is not used: the lists come from the catalogue.
    KZSQLDatabaseLSNList(KZSQLClassProperties& properties, bool remote) { (void)properties, (void)remote; }

    // The restore list of database `backupSet`: its latest full backup by
    // `browseTime` and every later backup up to then, oldest first. 1, or
    // 0 with the reason in getLastError(). The catalogue keeps UTC, so the
    // time zone changes nothing.
    int query(const SIM_TimeZoneInfo_t* timeZone, unsigned long backupSet, unsigned long browseTime);
    // The step list of a step restore in progress (its state, given, is the
    // client's): the log backups after the database's latest full backup,
    // oldest first. 1, or 0 with the reason.
    int query(unsigned long backupSet, unsigned long stepRestoreState);
    const std::list<KZSQLDBRestoreBackupSetItem_t>& getDBRestoreBSList() const { return m_restoreList; }
    const std::list<KZSQLDBRestoreBackupSetItem_t>& getDBRestoreStepList() const { return m_stepList; }
    KZLastError& getLastError() { return m_lastError; }

private:
    int read(const std::string& sql, unsigned long backupSet, unsigned long browseTime,
             std::list<KZSQLDBRestoreBackupSetItem_t>& list);

    std::list<KZSQLDBRestoreBackupSetItem_t> m_restoreList;
    std::list<KZSQLDBRestoreBackupSetItem_t> m_stepList;
    KZLastError m_lastError;
};

// `entryTime` (UTC) as the client's local time in `newTime`: 1, or 0 with
// the reason in `lastError` when no time zone is given or the time would
// leave the range of a time value. The database and the flag select nothing.
int recalculateTimeForSQLDatabase(unsigned long backupSet, uint64_t entryTime, uint64_t& newTime, bool,
                                  KZLastError& lastError, const SIM_TimeZoneInfo_t* timeZone);

// The latest time a point-in-time restore of database `backupSet` reaches
// by `browseTime`: the finish time of its latest backup by then. 1 when
// found, else 0.
int getEndTimeForFFGPITRestores(const std::string& focus, const SIM_TimeZoneInfo_t* timeZone, unsigned long backupSet,
                                unsigned long browseTime, unsigned long& endTime);
