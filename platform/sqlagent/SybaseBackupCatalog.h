#pragma once
// The Sybase side of the agent library: what the backup catalogue knows of a
// Sybase server (SybBackupDatabase, SybLogBackup and SybDatabaseDevice rows,
// schema/sybase_backup_catalog.sql), the instances a restore can go to, and
// the live status the server or one of its databases reports through the
// client's Sybase agent.

#include "platform/base/AppIdItem.h"
#include "platform/event/EvEvent.h"
#include "platform/services/SybaseDatabaseItem.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// One transaction-log backup of a database.
struct LogIDItem {
    int64_t value = 0;
    int64_t time = 0;
    char text[128] = {};
};
static_assert(sizeof(LogIDItem) == 144, "the record of item 14025");

struct SybDevice {
    int64_t value = 0;
    std::string name;
    std::string path;
    int64_t secondValue = 0;
};

struct SybDatabaseDevice {
    SybaseDatabaseItem database;
    std::vector<SybDevice> devices;
};

// A client that can receive a restore, with its instances paired by position.
struct SybClientInstance {
    uint64_t clientId = 0;
    std::string clientName;
    std::vector<uint64_t> instanceIds;
    std::vector<std::string> instanceNames;
};

// The catalogue's browses over the backups of the entity's instance (its
// client, agent type and instance; a backup set and subclient when they are
// not 0) taken from `start` to `end` (0: no end), on copy `copyPrecedence`
// (0: any copy). Each answers 0, or the database's error.
class SybBackupCatalog {
public:
    // The latest backup of each database in the window, by database number.
    int BrowseSybaseDatabases(const AppIdItem& entity, uint32_t start, uint32_t end, uint32_t copyPrecedence,
                              std::vector<SybaseDatabaseItem>& databases);
    // The log backups of `database` in the window, oldest first.
    int BrowseBackupInfo(const AppIdItem& entity, const SybaseDatabaseItem& database, uint32_t start, uint32_t end,
                         uint32_t copyPrecedence, std::vector<LogIDItem>& logs);
    // The devices of the given databases, or of every database in the window.
    int BrowseDatabaseDevices(const AppIdItem& entity, const std::vector<SybaseDatabaseItem>& databases, uint32_t start,
                              uint32_t end, uint32_t copyPrecedence, std::vector<SybDatabaseDevice>& devices);
    int BrowseDatabaseDevices(const AppIdItem& entity, uint32_t start, uint32_t end, uint32_t copyPrecedence,
                              std::vector<SybDatabaseDevice>& devices);
    // The clients with an instance of the entity's agent type, by client name.
    int GetSybDestInstances(const AppIdItem& entity, std::vector<SybClientInstance>& clients);

private:
    EvEvent m_event;
};

// The live status through the Sybase agent of the entity's client (request
// 0x47000011 to the client's machine: the instance name, then the database
// name or an empty text; the answer's status and text). A client that does
// not answer gives status -1 with the reason; the result is 0 when the
// agent answered.
class SybGetStatusUtil {
public:
    static constexpr unsigned long kStatusRequest = 0x47000011;
    static int GetSybaseServerStatus(const AppIdItem& entity, int& status, std::string& text);
    static int GetSybaseServerDatabaseStatus(const AppIdItem& entity, const std::string& database, int& status,
                                             std::string& text);
};
