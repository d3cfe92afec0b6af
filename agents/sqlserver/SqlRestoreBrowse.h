#pragma once
// The restore browse of the current SQL Server agent (onMsgSQL61Browse): the
// request collected from its items, and what the worker of a browse mode
// gets once the end item came, the rights check passed, the instance's
// server type was read and the reply was begun with the mode item.

#include "platform/base/AppIdItem.h"

#include <cstdint>
#include <string>
#include <vector>

class AgentsSqlserverHandlers;
class LegacyCall;
class MsSqlInstance;

// One field per request item; numbers are the items' 32-bit values widened
// to 64 bits (chainStart with its sign, every other without). The records
// (15260, 15264, 15265) are kept whole, as their bytes.
struct Sql61BrowseItems {
    uint32_t destinationInstanceId = 0;
    std::string destinationInstanceName;
    bool destinationInstanceReceived = false;
    int64_t includeSecondNumber = 0;
    int64_t chainStart = 0;
    int64_t browseMode = 0;
    int64_t destinationClientId = 0;
    int64_t copyPrecedence = 0;
    int64_t restoreFlags = 0;
    bool restoreFlagsReceived = false;
    int64_t fromTime = 0;
    int64_t toTime = 0;
    AppIdItem entity;
    bool entityReceived = false;
    int64_t browseHalvornId = 0;
    int64_t browseSecondNumber = 0;
    std::vector<std::string> databases;
    std::string lastDatabase;
    bool lastDatabaseReceived = false;
    std::vector<std::string> files;
    std::vector<std::string> fileGroups;
    int64_t browseOption = 0;
    int64_t browseLastNumber = 0;
    int64_t allDatabases = 0;
};

struct SqlBrowseCall {
    AgentsSqlserverHandlers& manager;
    LegacyCall& call;
    const Sql61BrowseItems& request;
    MsSqlInstance& instance;
    const std::string& serverType;
    // Set by a worker that failed: it decides the result and is logged, never sent.
    std::string failure;
};

// Mode 1: the databases backed up up to the browse time.
void browseBackedUpDatabases(SqlBrowseCall& browse);
// Mode 2: the instances that may receive the restore.
void browseDestinations(SqlBrowseCall& browse);
// Mode 3: the backups that restore the last database to the browse time.
void browseRestoreChain(SqlBrowseCall& browse);
// Mode 4: the database files the restore writes, with their backups.
void browseRestoreDevices(SqlBrowseCall& browse);
// Mode 5: the state of the last database on the destination instance.
void browseDatabaseState(SqlBrowseCall& browse);
// Mode 6: the file groups and files the backups of the first database hold.
void browseFileGroups(SqlBrowseCall& browse);
// Mode 7: the transaction log marks of the databases.
void browseLogMarks(SqlBrowseCall& browse);
// Mode 8: the step restore list of the last database on the destination.
void browseStepRestore(SqlBrowseCall& browse);

// Whether the backup browse with additional information is used: the
// Halvorn parameter "SQLNewBrowseAddInfo", trimmed and read as a decimal
// integer, when it exists; `whenMissing` otherwise.
bool browseWithAdditionalInformation(bool whenMissing);

// The name in a database record (item 15260) of the request.
std::string databaseNameOf(const std::string& record);
