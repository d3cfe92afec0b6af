#pragma once
// The transaction log marks of the older agent's databases, from the backup
// catalogue (schema/sql_log_marks.sql): those a restore of one database can
// stop at, and those common to several databases.

#include "platform/event/KZLastError.h"

#include <cstdint>
#include <list>
#include <string>

class KZSQLClassProperties;

struct KZSQL_LogMark_t {
    uint64_t markNumber = 0;
    uint64_t backupId = 0;
    uint64_t markTime = 0;
    std::string markName;
    std::string databaseName;
    std::string backupType;
};

class KZSQLLogMarkName {
public:
    // The remote flag is not used: the catalogue is the server's.
    KZSQLLogMarkName(KZSQLClassProperties& properties, bool remote) { (void)properties, (void)remote; }

    // The marks of database `databaseId` recorded by its backups at or
    // before `browseTime` (0: all), in time order, appended to `marks`;
    // false with the reason in getLastError(), the list untouched.
    bool getLogMarksForDatabaseRestore(unsigned long halvornId, unsigned long databaseId,
                                       std::list<KZSQL_LogMark_t>& marks, unsigned long browseTime, int);
    // The marks of the first database whose name every other database of
    // `databases` recorded too, in the first one's order.
    bool getCommonDatabaseLogMarks(unsigned long halvornId, unsigned long instanceId,
                                   const std::list<unsigned long>& databases, unsigned long browseTime,
                                   std::list<KZSQL_LogMark_t>& marks);
    KZLastError& getLastError() { return m_lastError; }

private:
    KZLastError m_lastError;
};
