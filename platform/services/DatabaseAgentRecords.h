#pragma once
// Records that the database-agent libraries (SQL Server, Analysis Services,
// Oracle, MySQL, DB2) and the client-validation library fill for the
// database-agent handlers.

#include <cstdint>
#include <list>
#include <string>

struct SQLServerInfo_t {
    std::list<std::string> serverNames;
    std::list<std::string> list2;
    std::list<std::string> list3;
};

struct DatabaseInfo_t {
    std::list<std::string> databaseNames;
    std::list<uint64_t> values1;
    std::list<uint64_t> values2;
};

struct DatabaseInfo_11_t {
    std::list<std::string> databaseNames;
    std::list<uint64_t> values1;
    std::list<uint64_t> values2;
    std::list<uint64_t> values3;
};

struct SqlDbFile {
    uint64_t values[4] = {};
    std::string logicalName;
    std::string physicalName;
};

struct SqlFileGroup {
    uint64_t fileGroupId = 0;
    std::string fileGroupName;
    std::list<SqlDbFile> files;
};

struct DatabaseContents_t {
    std::list<SqlFileGroup> fileGroups;
};

// One backed-up database: its latest backup in the browsed window. The
// plain browse fills the fields up to backupRecord; the browse with
// additional information fills them all.
struct SqlDbBkpData {
    uint64_t databaseNumber = 0;
    uint64_t backupTime = 0;  // the backup's finish, seconds since 1970
    std::string databaseName;
    std::string backupTimeText;  // the same as "YYYY-MM-DD HH:MM:SS" (UTC)
    uint64_t backupRecord = 0;   // the backup's row of the catalogue
    uint64_t jobId = 0;
    uint64_t fullBackupJobId = 0;  // the latest full backup's job at or before it
    int32_t backupKind = 0;        // 1 streamed, 2 snapshot
    uint64_t backupSetId = 0;
    uint64_t subclientId = 0;
    uint8_t logBackup = 0;  // 1 when the backup is a log backup
};

// One backed-up Analysis Services database: its latest backup in the window.
struct SqlAnalysisDbBkpData {
    std::string databaseName;
    std::string backupTimeText;
};

struct LogMarkInfo_t {
    std::string markName;
    uint64_t markNumber = 0;
};

// One calendar date and time of a client.
struct SIM_ClientSysTime_t {
    int32_t year = 0, month = 0, dayOfWeek = 0, day = 0;
    int32_t hour = 0, minute = 0, second = 0, milliseconds = 0;
};

// A client's time zone; zero throughout after construction.
struct SIM_TimeZoneInfo_t {
    int64_t bias = 0;
    char standardName[257] = {};
    SIM_ClientSysTime_t standardDate;
    int64_t standardBias = 0;
    char daylightName[257] = {};
    SIM_ClientSysTime_t daylightDate;
    int64_t daylightBias = 0;
};

// One node of an Oracle RAC instance, a row of APP_OracleRacInstance: the
// row id, the RAC instance, the node's client, its thread id, instance
// number, status (90 unknown) and flag, then its texts; the passwords in
// their stored form. Copies take each text up to its first NUL.
struct OracleRacInstanceInfo {
    uint64_t id = 0;
    uint64_t instaceId = 0;
    uint64_t clientId = 0;
    uint64_t threadId = 0;
    uint64_t instanceNumber = 0;
    uint64_t status = 0;
    uint64_t flag = 0;
    std::string name;
    std::string oracleHome;
    std::string oracleUser;
    std::string parellelInstance;
    std::string instanceOraUser;
    std::string instanceOraPasswd;
    std::string instanceOraService;
    std::string tnsAdmin;
    std::string sbtLibName;
    std::string ntPassword;

    OracleRacInstanceInfo() = default;
    OracleRacInstanceInfo(const OracleRacInstanceInfo& other) { *this = other; }
    OracleRacInstanceInfo& operator=(const OracleRacInstanceInfo& other) {
        if (this == &other) return *this;
        id = other.id;
        instaceId = other.instaceId;
        clientId = other.clientId;
        threadId = other.threadId;
        instanceNumber = other.instanceNumber;
        status = other.status;
        flag = other.flag;
        name = other.name.c_str();
        oracleHome = other.oracleHome.c_str();
        oracleUser = other.oracleUser.c_str();
        parellelInstance = other.parellelInstance.c_str();
        instanceOraUser = other.instanceOraUser.c_str();
        instanceOraPasswd = other.instanceOraPasswd.c_str();
        instanceOraService = other.instanceOraService.c_str();
        tnsAdmin = other.tnsAdmin.c_str();
        sbtLibName = other.sbtLibName.c_str();
        ntPassword = other.ntPassword.c_str();
        return *this;
    }
};

struct mysqlInitData_t {
    void* pointers[12] = {};
    int32_t value = 0;
    void* context = nullptr;
};

struct Db2discover_t {
    int32_t int1 = 0;
    int64_t value = 0;
};
