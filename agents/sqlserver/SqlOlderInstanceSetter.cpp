// The instance setter of the older SQL Server agent (element 6753 of the
// property request). The items are collected by one table; the end item,
// once the identity item passed the rights check, configures the instance
// with the databases the console lists (operation 1) or with every database
// not configured yet (46), or changes the configured instance (3).
//
// Configuring checks the SQL login, the Windows account (not the built-in
// "LocalSystem") and the data source on the client first, then writes the
// instance and its databases in one transaction: a database that fails
// leaves nothing. A change runs in the agent library's transaction, so a
// failure, a failed commit too, changes nothing. The decrypted account
// lives for the call only and is stored in its stored form.

#include "agents/sqlserver/SqlCannotConnect.h"
#include "agents/sqlserver/SqlSetterItems.h"
#include "agents/sqlserver/SqlSetterWalk.h"

#include "catalogue/SqlFailure.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SubclientEdit.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvExternal.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/sqlagent/KZSQLRecords.h"

#include <openssl/crypto.h>
#include <strings.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

using namespace sql_setter_items;

namespace {

// Collects the items of one request into m_request through the handlers that kItems names, and
// acts on them when the end item arrives. end() goes on only if the identity item was allowed,
// then branches on the operation: change() edits the configured instance in the library's
// transaction, while configure() checks the account and creates the instance and its databases in
// the frame's transaction. In the steps below end(), false means that the failure has been
// answered, so a caller just passes it up and must not answer again.
constexpr const char* kTag = "EvAppMgr::onMsgSetSQLInstanceProperties";
constexpr auto kSetter = LegacyFrame<NoRecord>::tagged(kTag).checksSession(LegacySession::Always);

constexpr uint32_t kConfigureListed = 1, kChange = 3, kConfigureAll = 46;
constexpr const char* kBuiltInAccount = "LocalSystem";
constexpr const char* kNoLoginUser = "NotApplicable";
// The alert's comments of a change.
constexpr unsigned long kUndoPathComment = 0x530000B5, kAccountUserComment = 0x530000B6,
                        kAccountSetComment = 0x530000B7;

// One database to configure, with its data and index storage policies.
struct KZSQLCreateDatabase_t {
    std::string databaseName;
    // Both numbers start as 32-bit values, from the database item or from the request's policy
    // items, so the later casts to unsigned long lose nothing.
    uint64_t dataArchiveGroupId = 0;
    uint64_t indexArchiveGroupId = 0;
};

// Holds what the items said until the end item uses it. The flags ending in Came tell a value that
// was sent from a default: a discovery of 0 with its flag set switches discovery off, while
// without the flag the stored setting is left alone.
struct SqlInstanceRequest {
    uint32_t ids[4] = {};  // Halvorn, client, agent type, instance
    bool allowed = false;
    uint32_t operation = 0;
    uint32_t dataPolicy = 0, indexPolicy = 0;
    bool indexPolicyCame = false;
    std::string undoPath, serverName, serverType;
    bool undoPathCame = false, serverTypeCame = false;
    std::string user, password;
    bool userCame = false, passwordCame = false;
    std::vector<KZSQLCreateDatabase_t> databases;
    uint32_t discovery = 0, discoveredPolicy = 0, discoveredLogPolicy = 0, snapshotWord = 0;
    bool discoveryCame = false, discoveredPolicyCame = false, discoveredLogPolicyCame = false, snapshotWordCame = false;
};

// A setting of an existing instance on its entity: the item's received mark,
// the write and the log line of its failure.
struct InstanceSetting {
    bool SqlInstanceRequest::*came;
    int (*write)(MsSqlInstance& instance, const SqlInstanceRequest& request);
    const char* failure;
};

// Rows are written from top to bottom and the first failure ends the change, so the rows after it
// are not tried. A new row needs a flag that its item sets in kItems, and a failure line with
// exactly one %s, which entityFailure() fills.
const InstanceSetting kInstanceSettings[] = {
    {&SqlInstanceRequest::discoveryCame,
     [](MsSqlInstance& i, const SqlInstanceRequest& r) { return i.setEnableDiscovery(r.discovery == 1); },
     "setEnableDiscovery failed. ErrorString [%s]"},
    {&SqlInstanceRequest::discoveredPolicyCame,
     [](MsSqlInstance& i, const SqlInstanceRequest& r) {
         return i.setDefaultSPForDiscoveredDB(static_cast<int>(r.discoveredPolicy));
     },
     "setDefaultSPForDiscoveredDB failed. ErrorString [%s]"},
    {&SqlInstanceRequest::discoveredLogPolicyCame,
     [](MsSqlInstance& i, const SqlInstanceRequest& r) {
         return i.setDefaultLogSPForDiscoveredDB(static_cast<int>(r.discoveredLogPolicy));
     },
     "setDefaultLogSPForDiscoveredDB failed. ErrorString [%s]"},
    {&SqlInstanceRequest::serverTypeCame,
     [](MsSqlInstance& i, const SqlInstanceRequest& r) { return i.setServerType(r.serverType); },
     "setSqlServerType failed. ErrorString [%s]"},
};

class SqlOlderInstanceSetter : public SqlSetterWalk<SqlOlderInstanceSetter> {
public:
    explicit SqlOlderInstanceSetter(LegacyCall& call) : SqlSetterWalk(call, kTag, kInstanceAlert) {}
    // Runs on every way out of the call, failures included. OPENSSL_cleanse is used because a
    // compiler may drop a plain memset on memory that is about to be freed.
    ~SqlOlderInstanceSetter() {
        OPENSSL_cleanse(m_request.user.data(), m_request.user.size());
        OPENSSL_cleanse(m_request.password.data(), m_request.password.size());
    }
    // A copy would hold the decrypted account a second time.
    SqlOlderInstanceSetter(const SqlOlderInstanceSetter&) = delete;
    SqlOlderInstanceSetter& operator=(const SqlOlderInstanceSetter&) = delete;

private:
    // The handlers and kItems are private, and the base class template reaches them through this
    // friendship.
    friend class SqlSetterWalk<SqlOlderInstanceSetter>;
    static constexpr bool kSignedUnprocessedIds = false;
    static const ItemRow kItems[];
    static constexpr const char* kMarkerText = "Received SQL instance properties flag.";

    bool identity(const char* value, unsigned length) {
        // An item that cannot be read does not stop the walk and leaves `allowed` as it was. If no
        // other identity item passes, end() answers the failure.
        if (!readIdentity(m_request.ids, value, length)) return true;
        const uint32_t* ids = m_request.ids;
        m_call.event().DebugLvl(kTag, 7, "Received halvornId=%lu clientId=%lu appTypeId=%lu instanceId=%lu ",
                                static_cast<unsigned long>(ids[0]), static_cast<unsigned long>(ids[1]),
                                static_cast<unsigned long>(ids[2]), static_cast<unsigned long>(ids[3]));
        m_request.allowed = identityAllowed(ids[0], ids[1], ids[2], ids[3]);
        return m_request.allowed;
    }
    bool undoPath(const char* value, unsigned length) {
        m_request.undoPath = textOf(value, length);
        // An empty path counts as not received, so change() keeps the stored path instead of
        // clearing it.
        m_request.undoPathCame = !m_request.undoPath.empty();
        return true;
    }
    bool database(const char* value, unsigned length) {
        // The item holds the data policy at 0, the index policy at 4 and the name from 8 on: an
        // item of 13 bytes leaves 5 for the name. A shorter item than the two numbers is logged
        // and left out, and the other databases are still taken.
        uint32_t policies[2];
        if (length < sizeof policies) {
            m_call.event().Error(kTag, "Refused the database item of [%u] bytes", length);
            return true;
        }
        std::memcpy(policies, value, sizeof policies);
        KZSQLCreateDatabase_t database;
        database.databaseName = textOf(value + sizeof policies, length - sizeof policies);
        database.dataArchiveGroupId = policies[0];
        database.indexArchiveGroupId = policies[1];
        m_request.databases.push_back(std::move(database));
        return true;
    }
    // The account's user name (6020) or password (6021), decrypted; an item
    // that does not decrypt counts as not received.
    template <std::string SqlInstanceRequest::*Field, bool SqlInstanceRequest::*Came, int Kind>
    bool secret(const char* value, unsigned length) {
        if (!decryptInto(m_call.info(), value, length, Kind, m_request.*Field)) {
            m_call.event().Error(kTag, Kind == EvExternal::kPassword ? "failed to decrypt er password"
                                                                     : "failed to decrypt er user name");
            // The walk goes on and the flag stays as it was. Since changeSteps() needs both flags,
            // a password that does not decrypt, with none received before it, leaves the stored
            // account alone.
            return true;
        }
        m_request.*Came = true;
        return true;
    }

    bool end(const char*, unsigned) {
        // `allowed` starts as false, so this also catches an end item that comes before any
        // identity item.
        if (!m_request.allowed)
            return fail("The request names no SQL Server instance (item 6999) to check, so nothing is changed.");
        if (m_request.operation == kChange) return change();
        if (m_request.operation == kConfigureListed || m_request.operation == kConfigureAll) return configure();
        // An operation of 0, the value when no operation item came, ends here as well.
        m_call.event().DebugLvl(kTag, 7, "Received operation type [%lu]: nothing to do.",
                                static_cast<unsigned long>(m_request.operation));
        return true;
    }

    // The client's name; false, answered with `messageId`, when it is not found.
    bool clientName(std::string& name, unsigned long messageId) {
        KZClient client(m_request.ids[0], m_request.ids[1]);
        if (int rc = client.getName(name, nullptr)) {
            const std::string reason = client.getErrorString(rc);
            m_call.event().DebugLvl(kTag, 7, "Failed to get client Name for client [%lu] ErrorString [%s]",
                                    static_cast<unsigned long>(m_request.ids[1]), reason.c_str());
            return answerFailure(messageId, reason);
        }
        return true;
    }

    bool change() {
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLServer server(properties, false);
        // The query by number yields the instance's name, which the ownership check below needs,
        // and the stored SQL login, which goes into the context before the transaction.
        if (server.query(m_request.ids[3]) != 0) return changeFailure(server.getLastError());
        std::string client, hostName;
        if (!clientName(client, SqlFailure::AccountNotStored)) return false;
        // The rights were checked on the header's client: the instance must be one of it.
        KZSQLServer owned(properties, false);
        if (owned.query(client, server.sqlServerName()) != 0) return changeFailure(owned.getLastError());
        // Say the header names client 5 and instance 40, but 40 belongs to client 9. Looking up
        // its name on client 5 either fails above or finds another instance, such as 17, and 17 is
        // not 40, so the change is refused.
        if (owned.instanceId() != server.instanceId())
            return fail("The SQL Server instance " + std::to_string(server.instanceId()) + " is not one of client " +
                        client);
        // This call reports into the error object of `server`, which is why the failure is read
        // from there.
        if (getClientHostname(server.getLastError(), m_request.ids[0], client, hostName) != 1)
            return changeFailure(server.getLastError());
        properties.setRemoteSqlHostName(hostName);
        properties.getSQLUserAndPassword().setSqlUser(server.sa());
        properties.getSQLUserAndPassword().setSqlPassword(server.saPassword());
        // Without a started transaction there is nothing to roll back, so this failure returns
        // directly.
        if (properties.startTransaction() != 1) return changeFailure(properties.getLastError());
        const bool changed = changeSteps(server, client);
        if (changed && properties.commitTransaction() == 1) return true;
        // Steps that failed have answered already, so only a failed commit is answered here. That
        // happens before the rollback, which works on the same `properties` and could replace its
        // last error.
        if (changed) changeFailure(properties.getLastError());
        properties.rollBackTransaction();
        return false;
    }

    // The instance's own rows, then its entity's settings, in the library's
    // transaction; false when answered.
    bool changeSteps(KZSQLServer& server, const std::string& client) {
        if (m_request.undoPathCame) {
            // Read before the setter runs, because the alert shows the old path beside the new
            // one.
            const std::string old = server.undoFilePath();
            if (server.setUndoFilePath(m_request.undoPath) != 1) return changeFailure(server.getLastError());
            // The path is written in any case, but one that differs only in letter case is not
            // reported as a change.
            if (strcasecmp(old.c_str(), m_request.undoPath.c_str()) != 0) {
                m_alert.SetComments(kUndoPathComment);
                m_alert << old << m_request.undoPath;
            }
        }
        // The account is replaced as a whole: a user name without a password, or the reverse,
        // changes nothing.
        if (m_request.userCame && m_request.passwordCame) {
            const std::string old = server.ntUser();
            if (server.setNTUser(client, m_request.user, m_request.password) != 1)
                return changeFailure(server.getLastError());
            // This comparison respects letter case. With the same user and a new password, the
            // alert gets only the comment set after this block.
            if (old != m_request.user) {
                m_alert.SetComments(kAccountUserComment);
                m_alert << old << m_request.user;
            }
            m_alert.SetComments(kAccountSetComment);
        }
        MsSqlInstance instance(m_request.ids[3]);
        for (const InstanceSetting& setting : kInstanceSettings) {
            if (!(m_request.*setting.came)) continue;
            // The entity's setters return 0 for success and an error code otherwise, the reverse
            // of the agent library's setters above, which return 1 for success.
            if (int rc = setting.write(instance, m_request)) return entityFailure(instance, rc, setting.failure);
        }
        // Kept out of kInstanceSettings because it reads the stored value first, and its failure
        // lines also take the instance number.
        return !m_request.snapshotWordCame || setSnapshotWriter(instance);
    }

    bool setSnapshotWriter(MsSqlInstance& instance) {
        // Only the lowest bit counts: a word of 3 asks for on, a word of 2 for off.
        const bool wish = (m_request.snapshotWord & 1) != 0;
        bool current = false;
        // A setting not stored yet reads as off.
        if (int rc = instance.isUseSnapshotWriter(current); rc && rc != kEntityNotFound)
            return snapshotFailure(instance, rc, "isUseSnapshotWriter failed for instanceID [%ld]. ErrorString [%s]");
        // No write when nothing would change. With no stored setting `current` is still false, so
        // a wish for off stores nothing.
        if (current == wish) return true;
        if (int rc = instance.setUseSnapshotWriter(wish))
            return snapshotFailure(instance, rc, "setUseSnapshotWriter failed for instanceID [%ld]. ErrorString [%s]");
        return true;
    }

    bool configure() {
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLServerConfig config(properties);
        config.setHalvornId(m_request.ids[0]);
        config.setClientId(m_request.ids[1]);
        config.setAppTypeId(m_request.ids[2]);
        config.setSqlServerName(m_request.serverName);
        config.setUndoFilePath(m_request.undoPath);
        // Only the data policy goes in here; the index policy is set on each database in
        // configureDatabase().
        config.setArchiveGroupId(m_request.dataPolicy);
        std::string client;
        if (!clientName(client, SqlFailure::AccountNotVerified)) return false;
        // The data source is made with the account, so the context holds it
        // before the client's checks.
        properties.getSQLUserAndPassword().setSqlUser(m_request.user);
        properties.getSQLUserAndPassword().setSqlPassword(m_request.password);
        // The checks on the client and the data source come before the frame's transaction, so it
        // is not held open while the client works. The first check that fails ends the call with
        // nothing written to the server database.
        if (config.verifySQLUser(kNoLoginUser, "") != 1) return configureFailure(config.getLastError());
        // The built-in account is matched in any letter case and skips this check.
        if (strcasecmp(m_request.user.c_str(), kBuiltInAccount) != 0 &&
            config.verifyNTUser(m_request.user, m_request.password) != 1)
            return configureFailure(config.getLastError());
        if (config.createDSN() != 1) return configureFailure(config.getLastError());

        FrameTransaction& tran = m_call.transaction();
        const TransactionScope scope(tran);
        if (tran.start() != 0) return answerFailure(SqlFailure::AccountNotVerified, tran.errorText());
        // The instance has to exist before its databases: configureAll() looks it up by name, and
        // configureDatabase() names it as the owner.
        if (config.config() != 1) return configureFailure(config.getLastError());
        KZSQLDatabase database(properties, nullptr);
        const bool configured = m_request.operation == kConfigureListed ? configureListed(client, database)
                                                                        : configureAll(properties, client, database);
        // Leaves without the commit, so the instance written above is not kept either.
        if (!configured) return false;
        if (tran.commit() != 0) return answerFailure(SqlFailure::AccountNotVerified, tran.errorText());
        // Sent after the commit, so that a commit that fails is answered with its own error and
        // not with this text as well.
        if (!m_unlistedAnswer.empty()) m_call.answerStatus(0, m_unlistedAnswer);
        return true;
    }

    bool configureListed(const std::string& client, KZSQLDatabase& database) {
        // An empty list is no failure: the instance is then configured without databases. The
        // first database that fails ends the loop, and configure() skips the commit.
        for (const KZSQLCreateDatabase_t& listed : m_request.databases)
            if (!configureDatabase(client, database, listed)) return false;
        return true;
    }

    // Every database of the instance the client's agent lists and the server
    // database does not hold yet. When the agent cannot list them the
    // instance stays configured: the connection failures are answered once
    // it is committed, the others only logged.
    bool configureAll(KZSQLClassProperties& properties, const std::string& client, KZSQLDatabase& database) {
        KZSQLServer server(properties, false);
        // Finds the instance that config() has just written, to get its number for the listing.
        if (server.query(client, m_request.serverName) != 0) return configureFailure(server.getLastError());
        const std::list<std::string>* names = server.getUnConfiguredDBs(client, server.instanceId());
        // Null means that the listing failed, while an empty list means that no database is left
        // to configure.
        if (!names) {
            const KZLastError& error = server.getLastError();
            m_call.event().Error(kTag, "Error : [%s]", error.formatLastErrorMessage().c_str());
            if (sql_connection::cannotConnect(error.number())) {
                KZLastErrorEvent(error).raiseMajor();
                m_unlistedAnswer = sql_connection::cannotConnectText(server.sqlServerName());
            }
            // Reports success so that configure() commits the instance; false would drop it along
            // with the databases.
            return true;
        }
        for (const std::string& name : *names) {
            KZSQLCreateDatabase_t found;
            found.databaseName = name;
            // Listed names carry no policies of their own, so each database found gets the
            // request's. An index policy that never came is 0 here, but configureDatabase()
            // returns before using it.
            found.dataArchiveGroupId = m_request.dataPolicy;
            found.indexArchiveGroupId = m_request.indexPolicy;
            if (!configureDatabase(client, database, found)) return false;
        }
        return true;
    }

    bool configureDatabase(const std::string& client, KZSQLDatabase& database, const KZSQLCreateDatabase_t& wanted) {
        const unsigned long dataPolicy = static_cast<unsigned long>(wanted.dataArchiveGroupId);
        // config() stores the database and query() then loads it, which gives the application
        // number used below. The || skips the query when config() fails, so the error read is that
        // of the step that failed.
        if (database.config(client, m_request.serverName, wanted.databaseName, dataPolicy) != 1 ||
            database.query(client, m_request.serverName, wanted.databaseName) != 1)
            return configureFailure(database.getLastError());
        ApplicationId id(m_request.ids[0], database.applicationNumber());
        if (id.getApplicationId() != 0) {
            m_call.event().Error(kTag, "Failed to get ApplicationId");
            return answerFailure(SqlFailure::AccountNotVerified, "Failed to get ApplicationId");
        }
        // This flag belongs to the request's own index policy item, for listed databases too.
        // Without that item, the index number in a database's entry is not written.
        if (!m_request.indexPolicyCame) return true;
        if (int rc = id.setIndexArchiveGroup(static_cast<unsigned long>(wanted.indexArchiveGroupId))) {
            m_call.event().Error(kTag, "Failed to set index archive group for ApplicationId errorcode [%d]", rc);
            return answerFailure(SqlFailure::AccountNotVerified,
                                 "Failed to set index archive group for ApplicationId error.");
        }
        return true;
    }

    // A library failure answered with `messageId` and the formatted error.
    bool libraryFailure(unsigned long messageId, KZLastError& error) {
        const std::string text = error.formatLastErrorMessage();
        // The text is passed as an argument and not as the format, since an error message may
        // contain percent signs.
        m_call.event().DebugLvl(kTag, 7, "%s", text.c_str());
        return answerFailure(messageId, text);
    }
    // The two wrappers differ only in the message: a failed change says the account was not
    // stored, a failed configuration that it was not verified.
    bool changeFailure(KZLastError& error) { return libraryFailure(SqlFailure::AccountNotStored, error); }
    bool configureFailure(KZLastError& error) { return libraryFailure(SqlFailure::AccountNotVerified, error); }
    bool entityFailure(MsSqlInstance& instance, int rc, const char* line) {
        const std::string reason = instance.getErrorString(rc);
        m_call.event().DebugLvl(kTag, 7, line, reason.c_str());
        return answerFailure(SqlFailure::AccountNotStored, reason);
    }
    // Differs from entityFailure() in its format: `line` must hold %ld for the instance and then
    // %s for the reason, and the cast to long matches the %ld.
    bool snapshotFailure(MsSqlInstance& instance, int rc, const char* line) {
        const std::string reason = instance.getErrorString(rc);
        m_call.event().DebugLvl(kTag, 7, line, static_cast<long>(m_request.ids[3]), reason.c_str());
        return answerFailure(SqlFailure::AccountNotStored, reason);
    }
    // The setter's refusal (Msg::SqlServerInstancePropertiesNotSet) carrying `text`.
    bool fail(const std::string& text) { return answerFailure(SqlFailure::AccountNotStored, text); }

    SqlInstanceRequest m_request;
    // The answer of a configuration whose databases could not be listed.
    std::string m_unlistedAnswer;
};

using S = SqlOlderInstanceSetter;
using R = SqlInstanceRequest;
// Ties each item to its handler; a second template argument names the flag to set when the item
// arrives. Operation, data policy and server name have no flag, so a missing one is seen as 0 or
// as empty text. The end item acts on what has arrived by then, so it has to follow the items it
// depends on.
const S::ItemRow S::kItems[] = {
    {Item::SqlInstanceProperties, &S::marker},
    {Item::InstanceHeader, &S::identity},
    {Item::Operation, &S::number<&R::operation>},
    {Item::SubclientDataPolicy, &S::number<&R::dataPolicy>},
    {Item::Db2ArchiveGroup, &S::number<&R::indexPolicy, &R::indexPolicyCame>},
    {Item::SqlUndoFilePath, &S::undoPath},
    {Item::SqlWindowsAccountCredential, &S::secret<&R::user, &R::userCame, EvExternal::kText>},
    {Item::NtPassword, &S::secret<&R::password, &R::passwordCame, EvExternal::kPassword>},
    {Item::SqlServerName, &S::text<&R::serverName>},
    {Item::SqlDatabaseToConfigure, &S::database},
    {Item::SqlEnableDiscovery, &S::number<&R::discovery, &R::discoveryCame>},
    {Item::SqlDiscoveredDbPolicy, &S::number<&R::discoveredPolicy, &R::discoveredPolicyCame>},
    {Item::SqlDiscoveredDbLogPolicy, &S::number<&R::discoveredLogPolicy, &R::discoveredLogPolicyCame>},
    {Item::SqlInstanceFlags, &S::number<&R::snapshotWord, &R::snapshotWordCame>},
    {Item::SqlServerType, &S::text<&R::serverType, &R::serverTypeCame>},
    {Item::End, &S::end},
};

}  // namespace

long AgentsSqlserverHandlers::onMsgSetSQLInstanceProperties(void*, MessageInfo* info) {
    return SqlOlderInstanceSetter::serve(*this, kSetter, info);
}
