#pragma once
// The SQL Server agent of a client machine, one request message on a session
// to the client per call, answered by one status message (SqlAgentPeer.h):
//   kVerifyUser   request: instance name, user name, password (texts with a NUL)
//                 answer:  the status (0: the account logged in)
//   kFileGroups   request: instance id, database id (64 bits), instance name,
//                 database name; answer: the status (0: read), then the
//                 group count (32 bits) and per group its number (64 bits),
//                 its name and its file count (32 bits), per file four
//                 numbers (64 bits) and two texts (physical, logical name);
//   kServerList   request: the machine's host name; answer: the status (0:
//                 listed), the count (32 bits) and per instance its name,
//                 its version text and its server type
//   kArchiveInfo  request: a database archiving request as XML (a text with
//                 its NUL); answer: the status (0: answered), then the
//                 agent's answer as XML (a text)
//                 numbers big-endian, texts as a 32-bit length and the bytes.

#include "platform/services/DatabaseAgentRecords.h"

#include <cstdint>

#include <list>
#include <string>

namespace App {
class ValidateSQLCloudCredentialsReq;
}

// One backup of a restore chain or of a step restore list: the backup's row
// of the catalogue, its job and its finish time (seconds since 1970).
struct SQLBackupSetItem {
    uint32_t first = 0, second = 0, third = 0;
};

class CSQLServerDll {
public:
    static constexpr unsigned long kVerifyUser = 0x0900E001;
    static constexpr unsigned long kFileGroups = 0x0900E005;
    static constexpr unsigned long kServerList = 0x0900E007;
    // request: source instance, destination instance, browse time (64 bits),
    // destination instance name, database name; answer: the status, the
    // count (32 bits) and per backup its three numbers (32 bits each).
    static constexpr unsigned long kStepRestoreList = 0x0900E00D;
    // request: destination instance (64 bits), its name, the database name;
    // answer: the status, the database's state (32 bits) and its status text.
    static constexpr unsigned long kDatabaseState = 0x0900E00F;
    static constexpr unsigned long kArchiveInfo = 0x0900E011;
    // request: a cloud credential check as XML (a text with its NUL);
    // answer: the status (0: valid), then the agent's answer as XML (a text).
    static constexpr unsigned long kValidateCloudCredentials = 0x0900E089;
    // The database lists of an instance. Requests: kSpDatabaseList the three
    // parts of the name (texts); kDatabaseList and kDatabaseList11 the
    // instance id (64 bits), its name and server type; kDatabaseListOnProxy
    // the cloud client's id and the instance id (64 bits), the name and the
    // server type, sent to the proxy's agent. Answer: the status (0: listed),
    // the count (32 bits) and per database its name, its number (32 bits),
    // its id (64 bits) and, for kDatabaseList11 and kDatabaseListOnProxy,
    // its recovery model (32 bits).
    static constexpr unsigned long kSpDatabaseList = 0x0900E0A1;
    static constexpr unsigned long kDatabaseList = 0x0900E0A3;
    static constexpr unsigned long kDatabaseList11 = 0x0900E0A5;
    static constexpr unsigned long kDatabaseListOnProxy = 0x0900E0A7;
    // request: a readiness check as XML (a text with its NUL); answer: the
    // status (0: checked), then the agent's answer as XML (a text).
    static constexpr unsigned long kAppReadiness = 0x0900E0E1;

    // True when the SQL Server instance `instanceName` on client `clientId`
    // accepted the account; false when it refused it or was not reached
    // (the reason in lastError()). The password's bytes are wiped once sent.
    bool verifyUser(unsigned long clientId, const std::string& userName, const std::string& password,
                    const std::string& instanceName);
    // The file groups and files of one database of the instance, in the
    // agent's order; false with the reason in lastError() and `contents`
    // left empty when the agent was not reached, failed or answered a
    // malformed list.
    bool getSqlDatabaseFileFileGroups(unsigned long clientId, unsigned long instanceId, const std::string& instanceName,
                                      unsigned long databaseId, const std::string& databaseName,
                                      DatabaseContents_t& contents);
    // The SQL Server instances on the machine `hostName` of client
    // `clientId`: names, full version texts and server types appended to
    // `info`; false with the reason in `errorText` (and lastError()).
    bool getSQLServerList(unsigned long clientId, const std::string& hostName, SQLServerInfo_t& info,
                          std::string& errorText);
    // The databases of an instance appended to `info`, each list in step;
    // false with the reason in `errorText` (and lastError()), `info` as it
    // was. The name of three parts asks its three parts.
    bool getSPDatabaseList(unsigned long clientId, const std::string& firstPart, const std::string& secondPart,
                           const std::string& thirdPart, DatabaseInfo_t& info, std::string& errorText);
    bool getSQLDatabaseList(unsigned long clientId, unsigned long instanceId, const std::string& instanceName,
                            const std::string& serverType, DatabaseInfo_t& info, std::string& errorText);
    // The same with each database's recovery model, for agents of release 11
    // and later.
    bool getSQLDatabaseList_11(unsigned long clientId, unsigned long instanceId, const std::string& instanceName,
                               const std::string& serverType, DatabaseInfo_11_t& info, std::string& errorText);
    // The databases of a cloud client's instance as its proxy's agent finds
    // them; a proxy of 0 is the client's own agent.
    bool getSQLDatabaseListOnProxy(unsigned long clientId, unsigned long proxyClientId, unsigned long instanceId,
                                   const std::string& instanceName, const std::string& serverType,
                                   DatabaseInfo_11_t& info, std::string& errorText);
    // Hands a database archiving request (XML whose field 1 is the source
    // entity, a KzEntities::GenericEntity naming the client) to the client's
    // agent: 0 with the agent's answer in `xml`; else the agent's status, or
    // -1 when the request names no client or the agent was not reached (the
    // reason in lastError()), `xml` untouched.
    int GetArchiveInfo(std::string& xml);
    // Checks the cloud credentials of `request` (whose XML is `xml`) on the
    // access node `clientId`: 1 with the agent's answer in `xml`; 0 when
    // they were refused or the node was not reached (the reason in
    // lastError()), `xml` untouched.
    int ValidateSQLCloudCredentials(unsigned long clientId, const App::ValidateSQLCloudCredentialsReq& request,
                                    std::string& xml);
    // Checks the readiness of the SQL Server agent of the client that the
    // Api::SQLAppReadinessReq `request` names by number (its 1#1): true with
    // the agent's answer in `output`; false when the request names no
    // client, the agent was not reached or failed (the reason in
    // lastError()), `output` then an Api::GenericResp with code 1 and it.
    bool RunSQLAppReadiness(const std::string& request, std::string& output);
    // The databases of instance `instanceId` backed up between `fromTime`
    // and `toTime` (both included), each with its latest backup there, by
    // name, from the server database's backup catalogue (SqlBackupBrowse.cpp).
    // A copy precedence (read as a signed 32-bit number) other than 0 keeps
    // the backups whose job wrote data to that copy of its storage policy
    // (-1: the policy's default copy); records carry their time value only
    // with `withTime`. The option and the three Halvorn numbers select
    // nothing in a catalogue of one Halvorn. False with the reason in
    // lastError(), the list untouched.
    bool browseDbBackupDataAddInfo(unsigned long toTime, unsigned long fromTime, unsigned long instanceId,
                                   unsigned long option, unsigned long copyPrecedence, unsigned long withTime,
                                   unsigned long halvornId, unsigned long halvornSecond, unsigned long halvornLast,
                                   std::list<SqlDbBkpData>& databases);
    // The same without the additional information (job numbers, backup
    // kind, backup set, subclient, log mark), keeping only the backups whose
    // kind is one of `kinds`, decimal numbers joined by ","; empty keeps all.
    bool browseDbBackupData(unsigned long toTime, unsigned long fromTime, unsigned long instanceId,
                            unsigned long option, unsigned long copyPrecedence, unsigned long withTime,
                            unsigned long halvornId, unsigned long halvornSecond, unsigned long halvornLast,
                            std::list<SqlDbBkpData>& databases, const std::wstring& kinds);
    // The backups that restore database `name` of instance `instanceId` to
    // `toTime`, in restore order, from the catalogue: its latest full backup
    // at or before then (the backup of row `chainStart` when that is above
    // 0), then its log backups after it up to the first that ends at or
    // after `toTime`; with a copy precedence as the browse takes it. False
    // with the reason, the list untouched; an empty chain is no failure.
    bool getDatabaseChain(unsigned long instanceId, const std::string& name, unsigned long toTime, unsigned long,
                          unsigned long, unsigned long copyPrecedence, int64_t chainStart,
                          std::list<SQLBackupSetItem>& chain);
    // The file groups of database `name` of the instance that its backups up
    // to `toTime` (0: all of them) recorded, by name, each with its files by
    // logical name; a file's values are its latest file record, type, page
    // size and database backup record. The groups are appended; false with
    // the reason, the list untouched.
    bool getFFGBackups(unsigned long instanceId, const std::string& name, unsigned long toTime,
                       unsigned long copyPrecedence, std::list<SqlFileGroup>& groups, bool);
    // Whether the catalogue's backup of row `first` and job `second` is a snapshot.
    bool isVSSBackup(uint32_t first, uint32_t second);
    // The same question as the advanced restore asks it.
    bool isSnapBackup(uint32_t first, uint32_t second);
    // Appends the log marks of database `name` of the instance recorded by
    // its backups up to `toTime`, in time order.
    bool getLogMarksForDatabaseRestore(unsigned long instanceId, const std::string& name, unsigned long copyPrecedence,
                                       unsigned long toTime, unsigned long, std::list<LogMarkInfo_t>& marks);
    // Asked of the destination client's agent (the requests above).
    bool getStepRestoreList(unsigned long clientId, unsigned long sourceInstanceId, unsigned long destinationInstanceId,
                            const std::string& destinationInstanceName, const std::string& databaseName,
                            unsigned long toTime, std::list<SQLBackupSetItem>& backups);
    bool getDatabaseState(unsigned long clientId, unsigned long destinationInstanceId,
                          const std::string& destinationInstanceName, const std::string& databaseName, uint32_t& state,
                          std::string& statusText);
    // The catalogue's number of the name `name` of kind `type` (1 a
    // database; schema/sql_server_backups.sql, sqlNames2): 0 when the
    // catalogue holds no such name, -1 with the reason in lastError().
    long getSqlNameId(const std::string& name, int type);
    const std::string& lastError() const { return m_error; }
    // The number of the last list's failure (a database or server list): the
    // agent's status, kListNotReached or kListMalformed.
    unsigned long lastErrorCode() const { return m_errorCode; }
    static constexpr unsigned long kListNotReached = 0x9000048, kListMalformed = 1;

private:
    // Sends `xml` to the agent of `clientId` as request `type`: true with the
    // agent's answer text when it answered status 0; false with the reason
    // in m_error, whose text begins with `who`.
    bool exchangeXml(unsigned long clientId, unsigned long type, const std::string& xml, const std::string& who,
                     const char* refusal, std::string& answer);

    std::string m_error;
    unsigned long m_errorCode = 0;
};
