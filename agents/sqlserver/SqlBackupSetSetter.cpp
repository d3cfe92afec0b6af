// The backup-set setter of the older SQL Server agent (element 6752 of the
// property request): a database of the instance is its backup set. The
// items are collected by one table; the end item configures the database
// (operation 1) or changes its three full-backup switches (operation 3),
// once the identity item passed the rights check. Each operation is whole or
// nothing: configuring runs in one transaction, the switches in the agent
// library's own, and a failure rolls either back.

#include "agents/sqlserver/SqlSetterItems.h"
#include "agents/sqlserver/SqlSetterWalk.h"

#include "catalogue/SqlFailure.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/StoragePolicyMoves.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/sqlagent/KZSQLRecords.h"

#include <cstring>
#include <string>

using namespace sql_setter_items;

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetSQLBackupSetProperties";
constexpr auto kSetter = LegacyFrame<NoRecord>::tagged(kTag).checksSession(LegacySession::Always);

constexpr uint32_t kConfigure = 1, kUpdate = 3;
constexpr unsigned long kPendingCopyEvent = 0x500000CA;

struct BackupSetRequest {
    uint32_t ids[5] = {};  // Halvorn, client, agent type, instance, backup set
    bool allowed = false;
    uint32_t operation = 0;
    std::string name;
    uint32_t storagePolicy = 0, indexPolicy = 0;
    bool indexPolicyCame = false;
    Command preBackup, postBackup, preSnap, postSnap;
    uint32_t nextFull = 0, fileFull = 0, nextFileFull = 0;
    bool nextFileFullCame = false;
};

// A switch of operation 3: its item's value, whether it applies, its setters
// and the texts it adds to the alert.
struct Switch {
    uint32_t BackupSetRequest::*value;
    bool BackupSetRequest::*came;  // null: always applied
    void (KZSQLDatabase::*on)();
    void (KZSQLDatabase::*off)();
    const char* onText;
    const char* offText;
};

constexpr Switch kSwitches[] = {
    {&BackupSetRequest::nextFull, nullptr, &KZSQLDatabase::setNextFullAllowedOn, &KZSQLDatabase::setNextFullAllowedOff,
     "Switch to Full Backup is on.\n", "Switch to Full Backup is off.\n"},
    {&BackupSetRequest::fileFull, nullptr, &KZSQLDatabase::setFileFullOn, &KZSQLDatabase::setFileFullOff,
     "Switch to Full Backup if New File or File Group Added is on.\n",
     "Switch to Full Backup if New File or File Group Added is off.\n"},
    {&BackupSetRequest::nextFileFull, &BackupSetRequest::nextFileFullCame, &KZSQLDatabase::setNextFileFullAllowedOn,
     &KZSQLDatabase::setNextFileFullAllowedOff, "Switch to File Full Backup is on.\n",
     "Switch to File Full Backup off.\n"},
};

// A command step of operation 1: its item, its kind, whether it is a pre
// command, and the failure texts of adding and of removing it (null: an
// empty text is added like any other).
struct CommandStep {
    Command BackupSetRequest::*command;
    KZ_PREPOST_COMMAND kind;
    bool pre;
    const char* addFailure;
    const char* deleteFailure;
};

const CommandStep kCommands[] = {
    {&BackupSetRequest::preBackup, KZ_PRECOMMAND_BACKUP, true, "Add PreBackup Command Failed.", nullptr},
    {&BackupSetRequest::postBackup, KZ_POSTCOMMAND_BACKUP, false, "Add PostBackup Command Failed.", nullptr},
    {&BackupSetRequest::preSnap, KZ_PRECOMMAND_SNAP, true, "Add PreSnap Command Failed.",
     "Delete PreSnap Command Failed."},
    {&BackupSetRequest::postSnap, KZ_POSTCOMMAND_SNAP, false, "Add PostSnap Command Failed.",
     "Delete PostSnap Command Failed."},
};

class SqlBackupSetSetter : public SqlSetterWalk<SqlBackupSetSetter> {
public:
    explicit SqlBackupSetSetter(LegacyCall& call) : SqlSetterWalk(call, kTag) {}

private:
    friend class SqlSetterWalk<SqlBackupSetSetter>;
    static constexpr bool kSignedUnprocessedIds = true;
    static const ItemRow kItems[];
    static constexpr const char* kMarkerText = "Received SQL backup set properties flag.";

    bool identity(const char* value, unsigned length) {
        if (!readIdentity(m_request.ids, value, length)) return true;
        const uint32_t* ids = m_request.ids;
        m_alert.setBackupsetId(ids[4], nullptr);
        m_call.event().DebugLvl(
            kTag, 7, "Received halvornId=%lu clientId=%lu appTypeId=%lu instanceId=%lu backupSetId=%lu",
            static_cast<unsigned long>(ids[0]), static_cast<unsigned long>(ids[1]), static_cast<unsigned long>(ids[2]),
            static_cast<unsigned long>(ids[3]), static_cast<unsigned long>(ids[4]));
        m_request.allowed = identityAllowed(ids[0], ids[1], ids[2], ids[3]);
        return m_request.allowed;
    }
    bool name(const char* value, unsigned length) {
        m_request.name = textOf(value, length);
        m_call.event().DebugLvl(kTag, 7, "Received backup set name of %s.", m_request.name.c_str());
        return true;
    }
    template <Command BackupSetRequest::*Field>
    bool command(const char* value, unsigned length) {
        m_request.*Field = commandOf(value, length);
        return true;
    }

    bool end(const char*, unsigned) {
        if (!m_request.allowed)
            return fail("The request names no backup set identity (item 8521) to check, so nothing is changed.");
        if (m_request.operation == kConfigure) return configure();
        if (m_request.operation == kUpdate) return update();
        m_call.event().DebugLvl(kTag, 7, "Received invalid operation type [%lu].",
                                static_cast<unsigned long>(m_request.operation));
        return fail("Received invalid operation type");
    }

    // The server's instance read and the client's name; false, answered,
    // when they cannot be read.
    bool serverAndClient(KZSQLClassProperties& properties, KZSQLServer& server, std::string& clientName) {
        if (server.query(m_request.ids[3]) != 0) return agentFailure(properties.getLastError());
        KZClient client(m_request.ids[0], m_request.ids[1]);
        if (int rc = client.getName(clientName, nullptr)) {
            m_call.event().DebugLvl(kTag, 7, "Failed to get client Name for client [%lu] ErrorString [%s]",
                                    static_cast<unsigned long>(m_request.ids[1]), client.getErrorString(rc).c_str());
            return fail("The client of the request cannot be read.");
        }
        return true;
    }

    bool configure() {
        FrameTransaction& tran = m_call.transaction();
        const TransactionScope scope(tran);
        if (tran.start() != 0) return fail(tran.errorText());
        if (!configureSteps()) return false;
        return tran.commit() == 0 || fail(tran.errorText());
    }

    bool configureSteps() {
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLServer server(properties, false);
        KZSQLDatabase database(properties, &server);
        std::string clientName;
        if (!serverAndClient(properties, server, clientName)) return false;
        if (database.config(clientName, server.sqlServerName(), m_request.name, m_request.storagePolicy) != 1 ||
            database.query(m_request.ids[3], m_request.name.c_str()) != 1)
            return agentFailure(database.getLastError());
        ApplicationId id(m_request.ids[0], database.applicationNumber());
        if (id.getApplicationId(nullptr) != 0) {
            m_call.event().Error(kTag, "Failed to get ApplicationId");
            return fail("The configured database cannot be read.");
        }
        for (const CommandStep& step : kCommands)
            if (!runCommand(id, step)) return false;
        if (database.isSystemDatabase()) m_request.indexPolicy = m_request.storagePolicy;
        return !m_request.indexPolicyCame || setIndexPolicy(id);
    }

    bool runCommand(ApplicationId& id, const CommandStep& step) {
        const Command& command = m_request.*step.command;
        if (!command.came) return true;
        const bool remove = step.deleteFailure && command.text.empty();
        int rc = 0;
        if (remove)
            rc = step.pre ? id.delPreCommand(step.kind, nullptr, nullptr)
                          : id.delPostCommand(step.kind, nullptr, nullptr);
        else
            rc = step.pre ? id.addPreCommand(step.kind, command.text, nullptr, nullptr)
                          : id.addPostCommand(step.kind, command.text, nullptr, nullptr);
        if (rc == 0) return true;
        const char* text = remove ? step.deleteFailure : step.addFailure;
        m_call.event().Error(kTag, "%s", text);
        return fail(text);
    }

    bool setIndexPolicy(ApplicationId& id) {
        const unsigned long policy = m_request.indexPolicy;
        int code = 0;
        if (!PropertiesQuery::checkIsStoragePolicyEntityAssociationAllowed(static_cast<int>(policy), code)) {
            char text[1024] = {};
            EvGetLocText(static_cast<unsigned long>(code), text, sizeof text, m_call.requestValue());
            m_call.answerStatus(0, text);
            return false;
        }
        // The warning is about the policy: it stands whether the association is then stored or not.
        if (code == PropertiesQuery::kMuchDataPendingCopy) {
            char name[256] = {};
            EvExternal(0).getArchiveGroupName(static_cast<int>(policy), name);
            m_call.event() << name;
            m_call.event().MajorEvent(kPendingCopyEvent, 0, 0);
        }
        if (int rc = id.setIndexArchiveGroup(policy, nullptr, 0, 0)) {
            m_call.event().Error(kTag, "Failed to set index archive group for ApplicationId errorcode [%d]", rc);
            m_call.answerStatus(0, localized(SqlFailure::SubclientNotSet,
                                             "Failed to set index archive group for ApplicationId error."));
            return false;
        }
        return true;
    }

    bool update() {
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLServer server(properties, false);
        KZSQLDatabase database(properties, &server);
        std::string clientName, hostName;
        if (!serverAndClient(properties, server, clientName)) return false;
        if (getClientHostname(properties.getLastError(), m_request.ids[0], clientName, hostName) != 1)
            return agentFailure(properties.getLastError());
        properties.setRemoteSqlHostName(hostName);
        properties.getSQLUserAndPassword().setSqlUser(server.sa());
        properties.getSQLUserAndPassword().setSqlPassword(server.saPassword());
        if (database.query(m_request.ids[4], nullptr) != 1) return agentFailure(database.getLastError());
        if (properties.startTransaction() != 1) return agentFailure(properties.getLastError());
        std::string texts;
        for (const Switch& change : kSwitches) {
            if (change.came && !(m_request.*change.came)) continue;
            const bool on = m_request.*change.value != 0;
            (database.*(on ? change.on : change.off))();
            texts += on ? change.onText : change.offText;
            if (database.updateAllowFlags() != 1) {
                agentFailure(database.getLastError());
                properties.rollBackTransaction();
                return false;
            }
        }
        if (properties.commitTransaction() != 1) {
            agentFailure(properties.getLastError());
            properties.rollBackTransaction();
            return false;
        }
        m_alert.getMsgString() += texts;
        return true;
    }

    std::string localized(unsigned long messageId, const std::string& argument) {
        m_call.event() << argument;
        return m_call.event().evPrintf(messageId);
    }
    bool agentFailure(KZLastError& error) {
        const std::string text = error.formatLastErrorMessage();
        m_call.event().DebugLvl(kTag, 7, "%s", text.c_str());
        return fail(text);
    }
    // The setter's failure message (Msg::SqlSnapshotCommandNotSet) carrying `text`.
    bool fail(const std::string& text) { return answerFailure(SqlFailure::SnapCommandNotSet, text); }

    BackupSetRequest m_request;
};

using S = SqlBackupSetSetter;
using R = BackupSetRequest;
const S::ItemRow S::kItems[] = {
    {Item::SqlBackupSetProperties, &S::marker},
    {Item::BackupSetIdentity, &S::identity},
    {Item::Operation, &S::number<&R::operation>},
    {Item::SubclientBackupSetName, &S::name},
    {Item::SubclientDataPolicy, &S::number<&R::storagePolicy>},
    {Item::SqlStoragePolicy, &S::number<&R::storagePolicy>},
    {Item::Db2ArchiveGroup, &S::number<&R::indexPolicy, &R::indexPolicyCame>},
    {Item::SetPreBackupCommand, &S::command<&R::preBackup>},
    {Item::SetPostBackupCommand, &S::command<&R::postBackup>},
    {Item::PreSnapCommand, &S::command<&R::preSnap>},
    {Item::PostSnapCommand, &S::command<&R::postSnap>},
    {Item::NextFullAllowed, &S::number<&R::nextFull>},
    {Item::FileFullOn, &S::number<&R::fileFull>},
    {Item::NextFileFullAllowed, &S::number<&R::nextFileFull, &R::nextFileFullCame>},
    {Item::End, &S::end},
};

}  // namespace

long AgentsSqlserverHandlers::onMsgSetSQLBackupSetProperties(void*, MessageInfo* info) {
    return SqlBackupSetSetter::serve(*this, kSetter, info);
}
