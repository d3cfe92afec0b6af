#pragma once
// Records of the SQL agent support library: the context of one operation,
// an instance, a database, a file subclient and its configuration, and the
// settings an instance is configured with.

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "platform/event/KZLastError.h"
#include "platform/sqlagent/KZSQLValues.h"

// The context of one SQL agent operation.
class DBtran;

class KZSQLClassProperties {
public:
    KZSQLClassProperties();
    ~KZSQLClassProperties();
    KZSQLClassProperties(const KZSQLClassProperties&) = delete;
    KZSQLClassProperties& operator=(const KZSQLClassProperties&) = delete;
    // The context of the process focus; the type and the network object are
    // not used by this server.
    KZSQLClassProperties(const std::string& focus, int type, void* network);
    const std::string& focus() const { return m_focus; }
    KZLastError& getLastError() { return m_lastError; }
    KZSQLUserAndPassword& getSQLUserAndPassword() { return m_credential; }
    KZSQLServerDSN& getSQLDSN() { return m_dsn; }
    void setRemoteSqlHostName(std::string name) { m_remoteSqlHostName = std::move(name); }
    const std::string& remoteSqlHostName() const { return m_remoteSqlHostName; }

    // The writes of the agent library between a start and its commit go
    // together; a transaction the thread has open already takes them in.
    // 1, or 0 with the reason in getLastError().
    int startTransaction();
    int commitTransaction();
    int rollBackTransaction();

private:
    std::unique_ptr<DBtran> m_tran;
    KZLastError m_lastError;
    KZSQLUserAndPassword m_credential;
    KZSQLServerDSN m_dsn;
    std::string m_remoteSqlHostName;
    std::string m_focus;
};

// The version of a SQL Server instance.
class KZSQLVersion {
public:
    KZSQLVersion() = default;
    // The version of the context's server, filled by KZSQLServer::getSQLVersion.
    explicit KZSQLVersion(KZSQLClassProperties& properties) { (void)properties; }
    uint32_t major = 0, minor = 0, build = 0;
};

// One system database of an instance.
struct KZSQLDatabase_t {
    std::string databaseName;
    uint64_t databaseId = 0;
};

// One database of an instance that no subclient holds yet, and its type
// flag as the agent reported it.
struct KZSQLDBNameWithType_t {
    std::string name;
    unsigned char type = 0;
};

// The agent's request types of the lists of this file (CSQLServerDll.h
// describes the exchange):
//   kUnconfiguredDatabases  request: the server name; answer: the count and
//                           per database its name and its type flag (32 bits)
//   kDatabaseNames          request: the server name; answer: the count and
//                           the names
//   kCreateDsn              request: server name, user name, password
//                           (texts with a NUL); answer: the status alone
//   kUnconfiguredServers    request: the machine's host name; answer: the
//                           count and per server its name, the user name and
//                           major, minor and build (32 bits each)
//   kVerifyNtUser           request: server name, Windows user name and
//                           password (texts with a NUL); answer: the status
//                           alone
// A status other than 0 is the agent's error number.
namespace KZSQLAgentRequest {
constexpr unsigned long kUnconfiguredDatabases = 0x0900E081;
constexpr unsigned long kDatabaseNames = 0x0900E083;
constexpr unsigned long kCreateDsn = 0x0900E085;
constexpr unsigned long kUnconfiguredServers = 0x0900E087;
constexpr unsigned long kVerifyNtUser = 0x0900E0D1;
// The error number of an agent that did not answer.
constexpr unsigned long kAgentNotReached = 0x9000048;
}  // namespace KZSQLAgentRequest

// The state of a SQL Server as its agent reports it (1 to 4; 0 not read).
class KZSQLServerStatusControl {
public:
    unsigned long status() const { return m_status; }
    void setStatus(unsigned long status) { m_status = status; }

private:
    unsigned long m_status = 0;
};

// An instance of the SQL Server agent; `query` reads what the agent
// reported of it (the table sqlInstance of the server database).
class KZSQLServer {
public:
    KZSQLServer() = default;
    KZSQLServer(KZSQLClassProperties& properties, bool remote) : m_properties(&properties) { (void)remote; }

    // 0 when the instance is known, else non-zero with the reason in the
    // context's last error.
    int query(unsigned long instanceId);
    // The same of the server `serverName` configured for the client named
    // `clientName`.
    int query(const std::string& clientName, const std::string& serverName);
    void getSQLVersion(KZSQLVersion& version) const { version = m_version; }
    // The system databases of instance `instanceId` by database id, appended
    // to `databases`; 1, or 0 with the reason in the context's last error.
    int getSystemDatabases(std::list<KZSQLDatabase_t>& databases, unsigned long instanceId);

    unsigned long sqlId() const { return m_sqlId; }
    unsigned long instanceId() const { return m_sqlId; }
    const std::string& sqlServerName() const { return m_serverName; }
    const std::string& undoFilePath() const { return m_undoFilePath; }
    // The instance's account; its password in the stored form.
    const std::string& sa() const { return m_credential.sqlUser(); }
    const std::string& ntUser() const { return m_credential.sqlUser(); }
    const std::string& saPassword() const { return m_credential.sqlPassword(); }
    const std::string& ntUserPassword() const { return m_credential.sqlPassword(); }
    // Write the queried instance's undo file path, or its account (the
    // password given plain, stored in its stored form) when the instance is
    // one of the client named `clientName`, on the thread's transaction: 1,
    // or 0 with the reason in getLastError().
    int setUndoFilePath(const std::string& path);
    int setNTUser(const std::string& clientName, const std::string& user, const std::string& password);
    KZSQLLogicalDeletion& setDeleteFlag() { return m_deletion; }
    // The state of the server, asked of the agent on the context's remote
    // host with the context's account (kServerStatus): 1, or 0 with the
    // reason in getLastError() (the agent's status as its number,
    // KZSQLAgentRequest::kAgentNotReached when no answer came).
    int remoteSqlServerStatus(KZSQLServerStatusControl& status);
    // request: the server name, user name and password (texts with a NUL);
    // answer: the status, then the server's state (32 bits).
    static constexpr unsigned long kServerStatus = 0x0900E0C1;
    KZLastError& getLastError() { return m_properties ? m_properties->getLastError() : m_ownError; }

    // The databases that the agent finds in the instance `instanceId` of the
    // client named `clientName` and that the server database does not hold
    // yet, in the agent's order: 1, or 0 with the reason in getLastError().
    int getUnConfiguredDBsWithType(std::list<KZSQLDBNameWithType_t>& list, const std::string& clientName,
                                   unsigned long instanceId);
    // Their names; null with the reason in getLastError(). The list belongs
    // to the server object.
    const std::list<std::string>* getUnConfiguredDBs(const std::string& clientName, unsigned long instanceId);
    // Every database name of the server `serverName` on the client, through
    // the data source created for it; null with the reason in getLastError()
    // (the agent's error number). The list belongs to the server object.
    const std::list<std::string>* getDatabaseNames(unsigned long halvornId, unsigned long clientId,
                                                   const std::string& serverName);

    void setSqlId(unsigned long id) { m_sqlId = id; }
    void setSqlServerName(const std::string& name) { m_serverName = name; }
    KZSQLUserAndPassword& credential() { return m_credential; }

private:
    unsigned long m_sqlId = 0;
    std::string m_serverName;
    std::string m_undoFilePath;
    KZSQLUserAndPassword m_credential;
    KZSQLLogicalDeletion m_deletion;
    KZSQLClassProperties* m_properties = nullptr;
    KZSQLVersion m_version;
    KZLastError m_ownError;
    std::list<std::string> m_databaseNames;
    std::list<std::string> m_unconfiguredNames;
};

class KZSQLDatabaseLayout;

// A database of the older agent, which is a backup set of it: `query` reads
// it by the backup set id (1 when known, else 0 with the reason in
// getLastError()).
class KZSQLDatabase {
public:
    static constexpr unsigned long kSystemDatabase = 0x1;
    static constexpr unsigned long kMaster = 0x4;
    static constexpr unsigned long kModel = 0x10;
    static constexpr unsigned long kMSDB = 0x20;

    KZSQLDatabase() = default;
    // The server, when given, is not used: a database id names one database.
    KZSQLDatabase(KZSQLClassProperties& properties, KZSQLServer* server) { (void)properties, (void)server; }

    int query(unsigned long databaseId);
    // By name within instance `instanceId`; a null name reads the database
    // whose id is the first argument. 1, or 0 with the reason.
    int query(unsigned long instanceId, const char* databaseName);
    // By name within the server `sqlServerName` configured for the client
    // named `clientName`; 1, or 0 with the reason.
    int query(const std::string& clientName, const std::string& sqlServerName, const std::string& databaseName);
    // Registers database `databaseName` of the client's server as a backup
    // set of its instance, whose default subclient keeps its data on
    // `storagePolicy`; a registered database takes the policy anew. 1, or 0
    // with the reason.
    int config(const std::string& clientName, const std::string& sqlServerName, const std::string& databaseName,
               unsigned long storagePolicy);
    // The switches of the next backups, held until updateAllowFlags()
    // writes them for the queried database (1, or 0 with the reason).
    void setNextFullAllowedOn() { m_switches.nextFull = true; }
    void setNextFullAllowedOff() { m_switches.nextFull = false; }
    void setFileFullOn() { m_switches.fileFull = true; }
    void setFileFullOff() { m_switches.fileFull = false; }
    void setNextFileFullAllowedOn() { m_switches.nextFileFull = true; }
    void setNextFileFullAllowedOff() { m_switches.nextFileFull = false; }
    int updateAllowFlags();
    // The database's file groups and files, each marked with what any file
    // subclient of it holds; 1, or 0 with the reason in getLastError().
    int getDatabaseLayout(unsigned long databaseId, KZSQLDatabaseLayout& layout);
    // Writes the streams and log streams of setStreams() to the queried
    // database; 1, or 0 with the reason.
    int updateStreams();
    // Sets allow flag `flag` (a bit number) of database `databaseId` to
    // `value`; the last argument is not used. 1, or 0 with the reason.
    int updateFlag(unsigned long databaseId, unsigned long flag, unsigned long value, unsigned long);
    // Asks the client's agent for the live file groups and files of database
    // `databaseId` of instance `instanceId` (`sqlServerName`) and makes the
    // stored layout match on the thread's transaction: new groups and files
    // added, names brought up to date, those the client no longer has marked
    // client removed. 1, or 0 with the reason in getLastError().
    int CompareAndUpdate(const std::string& clientName, const std::string& sqlServerName, unsigned long instanceId,
                         unsigned long databaseId);

    KZLastError& getLastError() { return m_lastError; }
    unsigned long sqlDatabaseId() const { return m_databaseId; }
    unsigned long applicationNumber() const { return m_applicationNumber; }
    unsigned long systemFlags() const { return m_systemFlags; }
    const std::string& databaseName() const { return m_databaseName; }
    KZSQLStreams& setStreams() { return m_streams; }

    bool isSystemDatabase() const { return (m_systemFlags & kSystemDatabase) != 0; }
    bool isMaster() const { return (m_systemFlags & kMaster) != 0; }
    bool isModel() const { return (m_systemFlags & kModel) != 0; }
    bool isMSDB() const { return (m_systemFlags & kMSDB) != 0; }
    // The file group names of the queried database in the order of their
    // numbers; null with the reason in getLastError(). The arguments select
    // nothing here. The list belongs to the database object.
    const std::list<std::string>* getFileGroupNames(bool, unsigned long, const std::string&);

    void setApplicationNumber(unsigned long number) { m_applicationNumber = number; }
    void setSystemFlags(unsigned long flags) { m_systemFlags = flags; }
    void setDatabaseName(const std::string& name) { m_databaseName = name; }

private:
    KZLastError m_lastError;
    unsigned long m_databaseId = 0;
    unsigned long m_applicationNumber = 0;
    unsigned long m_systemFlags = 0;
    std::string m_databaseName;
    KZSQLStreams m_streams;
    struct Switches {
        bool nextFull = false, fileFull = false, nextFileFull = false;
    } m_switches;
    std::list<std::string> m_fileGroupNames;
};

// A file subclient of a database: whole file groups or single files of it.
// `query` reads it by its id (the subclient's SQL file group id): 1 when
// known, else 0 with the reason in getLastError().
class KZSQLFileSubClient {
public:
    KZSQLFileSubClient() = default;
    explicit KZSQLFileSubClient(KZSQLClassProperties& properties) { (void)properties; }

    int query(unsigned long fileSubClientId);
    // Writes the name and the streams of the queried file subclient; 1, or
    // 0 with the reason.
    int update();

    KZLastError& getLastError() { return m_lastError; }
    unsigned long fileSubClientId() const { return m_id; }
    unsigned long sqlDatabaseId() const { return m_databaseId; }
    unsigned long applicationNumber() const { return m_applicationNumber; }
    KZSQLStreams& streams() { return m_streams; }
    void setSubClientName(const std::string& name) { m_subClientName = name; }
    const std::string& subClientName() const { return m_subClientName; }
    void setApplicationNumber(unsigned long number) { m_applicationNumber = number; }

private:
    KZLastError m_lastError;
    unsigned long m_id = 0;
    unsigned long m_databaseId = 0;
    unsigned long m_applicationNumber = 0;
    KZSQLStreams m_streams;
    std::string m_subClientName;
};

// The configuration view of a file subclient.
class KZSQLFileSubClientConfig {
public:
    explicit KZSQLFileSubClientConfig(KZSQLFileSubClient& subClient) : m_subClient(subClient) {}
    KZLastError& getLastError() { return m_lastError; }
    KZSQLFileSubClient& fileSubClient() { return m_subClient; }
    KZSQLStreams& streams() { return fileSubClient().streams(); }

    // The layout of the database of file subclient `fileSubClientId`, marked
    // with what that subclient holds; 1, or 0 with the reason in getLastError().
    int getFileSubClientLayout(unsigned long fileSubClientId, KZSQLDatabaseLayout& layout);
    // A new file subclient of the layout's database named `subClientName`,
    // holding the groups and files the layout marks for addition, with the
    // streams of fileSubClient(): the subclient of the entity store under
    // the database's backup set, with its data storage policy, then its SQL
    // record. 1, with the new subclient's number in
    // fileSubClient().applicationNumber(), or 0 with the reason.
    // Reads the file subclient into fileSubClient(); 1, or 0 with the reason.
    int query(unsigned long fileSubClientId);
    // Applies the layout's marks to the file subclient the layout names:
    // a group or file marked for addition is held from now on (a whole
    // group in place of its single files), one marked for deletion no more.
    // 1, or 0 with the reason.
    int updateFileSubClientLayout(const KZSQLDatabaseLayout& layout);
    int createFileSubClientLayout(const std::string& clientName, unsigned long halvornId,
                                  unsigned long dataArchiveGroupId, const KZSQLDatabaseLayout& layout,
                                  const std::string& subClientName);

private:
    KZLastError m_lastError;
    KZSQLFileSubClient& m_subClient;
};

// The settings with which an instance is configured.
class KZSQLServerConfig {
public:
    KZSQLServerConfig() = default;
    // The checks below take the account of the context's credential.
    explicit KZSQLServerConfig(KZSQLClassProperties& properties) : m_properties(&properties) {}
    KZLastError& getLastError() { return m_lastError; }
    // Whether the server of the client accepts the account; 1, or 0 with
    // the reason in getLastError().
    int verifySQLUser(const std::string& user, const std::string& password);
    // Whether the client's machine accepts the Windows account; 1, or 0
    // with the reason.
    int verifyNTUser(const std::string& user, const std::string& password);
    // Creates on the client the data source of the server with the
    // context's account; 1, or 0 with the reason.
    int createDSN();
    // Configures the server as an instance of the client's agent on the
    // thread's transaction: a new one in the entity store (its backup set
    // "defaultBackupSet" with the subclient "default" on the archive group)
    // and its sqlInstance row; a configured one takes the undo file path,
    // the account and the archive group anew. The account is the context's,
    // its password stored in its stored form. 1, or 0 with the reason.
    int config();
    void setSqlServerName(const std::string& name) { m_serverName = name; }
    void setUndoFilePath(const std::string& path) { m_undoFilePath = path; }
    void setHalvornId(unsigned long id) { m_halvornId = id; }
    void setClientId(unsigned long id) { m_clientId = id; }
    void setAppTypeId(unsigned long id) { m_appTypeId = id; }
    void setArchiveGroupId(unsigned long id) { m_archiveGroupId = id; }

private:
    std::string m_serverName;
    std::string m_undoFilePath;
    unsigned long m_halvornId = 0;
    unsigned long m_clientId = 0;
    unsigned long m_appTypeId = 0;
    unsigned long m_archiveGroupId = 0;
    KZSQLClassProperties* m_properties = nullptr;
    KZLastError m_lastError;
};

// The version record of a server found on a client: major, minor and build,
// a further number and three texts.
struct MSVersion {
    uint32_t major = 0, minor = 0, build = 0, further = 0;
    std::string texts[3];
};

// One SQL Server found on a client, with the user name the agent found for it.
struct KZSQLServerUnconfigured_t {
    std::string name;
    std::string userName;
    MSVersion version;
};

// The agent's application on a client.
class KZSQLApplication {
public:
    explicit KZSQLApplication(KZSQLClassProperties& properties) : m_properties(properties) {}
    KZLastError& getLastError() { return m_properties.getLastError(); }
    // The servers the agent finds on the client that the server database
    // does not hold as instances of the client yet, in the agent's order:
    // 1, or 0 with the reason.
    int getUnconfiguredSQLServersForClient(unsigned long halvornId, unsigned long clientId,
                                           std::list<KZSQLServerUnconfigured_t>& list);

private:
    KZSQLClassProperties& m_properties;
};

// The network host name of the client `clientName`, through which the older
// agent reaches its SQL Server: 1, or 0 with the reason in `lastError`.
int getClientHostname(KZLastError& lastError, unsigned long halvornId, const std::string& clientName,
                      std::string& hostName);
// 1 when the client's software is below release 4.2, else 0.
int isClientVersionLessThan42(unsigned long halvornId, unsigned long clientId, int = 0);
// 1 when the client's software is below release 4.1, else 0.
int isClientVersionLessThan41(unsigned long halvornId, unsigned long clientId, int = 0);
