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

// One backed-up database.
struct SqlDbBkpData {
    uint64_t databaseNumber = 0;
    uint64_t number2 = 0;
    std::string databaseName;
    std::string text2;
    int32_t int1 = 0;
    uint64_t values[6] = {};
};

struct SqlAnalysisDbBkpData {
    std::string databaseName;
    std::string text2;
};

struct LogMarkInfo_t {
    std::string markName;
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

// One table-space row.
struct OraTblGetProp_t {
    int32_t int1 = 0;
    char tableSpaceName[2048] = {};
    int32_t int2 = 0;
    int64_t value1 = 0;
    int64_t value2 = 0;
    char shortText[32] = {};
    int32_t int3 = 0;
};

// One pluggable database.
struct OraclePDBGetProp_t {
    std::string pdbName;
    int64_t value = 0;
    std::string text2;
    std::string text3;
};

// One instance of an Oracle RAC.
// One node of an Oracle RAC instance: value1 the instance id, value2 the
// node's client id; texts name, Oracle home, Oracle user, connect user,
// connect service, TNS admin; the node's number and status.
struct OracleRacInstanceInfo {
    int64_t value1 = 0;
    int64_t value2 = 0;
    std::string texts[10];
    int64_t number = 0;
    int64_t status = 0;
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
