// The subclient setter of the older SQL Server agent (element 6754 of the
// property request): the items are collected by one table, the end item runs
// the creation of a file subclient or the change of a subclient. The
// identity item must come with a passed rights check before the end item
// does anything. The whole run is one transaction (the agent library's own
// brackets nest in it): a failure leaves nothing half made, and the alerts
// and events of the changes are raised once it committed.

#include "agents/sqlserver/SqlSubclientSetter.h"

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/SqlFailure.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/BrowseList.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "framework/LegacyItems.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/StoragePolicyMoves.h"
#include "platform/entity/media/MultiAgingRules.h"
#include "platform/entity/services/KZManageDBForJM.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/JMActivityCtrl.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/sqlagent/KZSQLDatabaseLayout.h"
#include "platform/sqlagent/KZSQLRecords.h"

#include <openssl/crypto.h>
#include <strings.h>

#include <cstring>
#include <string>
#include <vector>

using namespace sql_subclient_setter;

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetSQLSubClientProperties";
constexpr auto kSetter = LegacyFrame<NoRecord>::tagged(kTag).checksSession(LegacySession::Always);

constexpr unsigned long kCreate = 1, kChange = 3;
constexpr unsigned long kSubclientReply = 1011;
constexpr unsigned long kBackupActivity = 4;
constexpr long kAlertId = 3020, kAlertCondition = 7, kRefusalCondition = 12;
constexpr int kUserNameKind = 3, kPasswordKind = 1;
constexpr int kClearReason = 2;
constexpr unsigned long kPendingCopyEvent = 0x500000CA;
// The comments of the audited changes.
constexpr unsigned long kSelectionComment = 0x5300005B, kPreBackupComment = 0x53000110,
                        kOtherCommandComment = 0x53000111, kPolicyComment = 0x5300010F;

uint32_t numberOf(const char* value, unsigned length) {
    uint32_t number = 0;
    std::memcpy(&number, value, length < sizeof number ? length : sizeof number);
    return number;
}

std::string textOf(const char* value, unsigned length) { return std::string(value, strnlen(value, length)); }

// A command item: a 4-byte value, then the command.
SqlSubclientRequest::Command commandOf(const char* value, unsigned length) {
    return {length > 4 ? textOf(value + 4, length - 4) : std::string(), true};
}

class SqlSubclientSetter {
public:
    explicit SqlSubclientSetter(LegacyCall& call) : m_call(call) {
        m_alert.setAlert(kAlertId, nullptr);
        m_alert.setCondition(kAlertCondition);
        m_alert.setWhomId(static_cast<long>(call.userId()), nullptr);
    }
    ~SqlSubclientSetter() { OPENSSL_cleanse(m_request.password.data(), m_request.password.size()); }
    SqlSubclientSetter(const SqlSubclientSetter&) = delete;
    SqlSubclientSetter& operator=(const SqlSubclientSetter&) = delete;

    long run() {
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length))
            if (!intake(id, value, length)) return 0;
        return 1;
    }

private:
    using Reader = bool (SqlSubclientSetter::*)(const char* value, unsigned length);
    struct ItemRow {
        ItemId id;
        Reader read;
    };
    static const ItemRow kItems[];

    bool intake(unsigned id, const char* value, unsigned length);

    bool identity(const char* value, unsigned length) {
        if (length < sizeof m_request.ids) {
            m_call.event().Error(kTag, "Refused the identity item of [%u] bytes", length);
            return true;
        }
        std::memcpy(m_request.ids, value, sizeof m_request.ids);
        const uint32_t* ids = m_request.ids;
        m_alert.setHalvornId(ids[0], nullptr);
        m_alert.setClientId(ids[1], nullptr);
        m_alert.setappTypeId(ids[2], nullptr);
        m_alert.setInstanceId(ids[3], nullptr);
        m_call.event().DebugLvl(kTag, 7,
                                "Received halvornId=%lu clientId=%lu appTypeId=%lu instanceId=%lu backupSetId=%lu, "
                                "subclientId=%lu",
                                static_cast<unsigned long>(ids[0]), static_cast<unsigned long>(ids[1]),
                                static_cast<unsigned long>(ids[2]), static_cast<unsigned long>(ids[3]),
                                static_cast<unsigned long>(ids[4]), static_cast<unsigned long>(ids[5]));
        EvSecurityCheck security(m_call.requestValue());
        if (security.canManageApplication(m_call.userId(), ids[0], ids[1], ids[2], ids[3], 0, 0) == 1) {
            m_request.allowed = true;
            return true;
        }
        const std::string refusal = security.getResponseString();
        m_alert.setCondition(kRefusalCondition);
        m_alert.setComment(refusal);
        m_alert.sendAlert(0, 0, 0);
        m_call.event().Error(kTag, "%s", refusal.c_str());
        return fail(refusal);
    }
    bool name(const char* value, unsigned length) {
        m_request.name = textOf(value, length);
        m_request.nameCame = true;
        return true;
    }
    // A number item, with its received mark when it has one.
    template <uint32_t SqlSubclientRequest::*Field, bool SqlSubclientRequest::*Came = nullptr>
    bool number(const char* value, unsigned length) {
        m_request.*Field = numberOf(value, length);
        if constexpr (Came != nullptr) m_request.*Came = true;
        return true;
    }
    template <SqlSubclientRequest::Command SqlSubclientRequest::*Field>
    bool command(const char* value, unsigned length) {
        m_request.*Field = commandOf(value, length);
        return true;
    }
    bool selection(const char* value, unsigned length) {
        uint32_t entry[2];
        if (length < sizeof entry) {
            m_call.event().Error(kTag, "Refused the file selection item of [%u] bytes", length);
            return true;
        }
        std::memcpy(entry, value, sizeof entry);
        m_request.selection.emplace_back(entry[0], entry[1]);
        return true;
    }
    bool prePostUser(const char* value, unsigned length) {
        std::string name;
        unsigned long use = 0;
        if (!EvExternal(0).decryptAndPrepForStorage(m_call.info(), value, length, kUserNameKind, name, &use)) {
            m_call.event().Error(kTag, "failed to decrypt user name");
            return true;
        }
        m_request.prePostUser = name;
        m_request.usePrePostUser = use;
        m_request.prePostUserCame = true;
        return true;
    }
    bool prePostPassword(const char* value, unsigned length) {
        std::string password;
        char stored[LegacyCall::kCopyBufferSize] = {};
        unsigned long capacity = sizeof stored;
        if (!EvExternal(0).decryptAndPrepForStorage(m_call.info(), value, length, kPasswordKind, password, nullptr,
                                                    &capacity, stored)) {
            m_call.event().Error(kTag, "failed to decrypt password");
            return true;
        }
        m_request.password = password;
        OPENSSL_cleanse(password.data(), password.size());
        m_request.storedPassword = stored;
        m_request.passwordCame = true;
        return true;
    }
    bool options(const char* value, unsigned length) {
        uint64_t word = 0;
        if (length < sizeof word) {
            m_call.event().Error(kTag, "Refused the option word of [%u] bytes", length);
            return true;
        }
        std::memcpy(&word, value, sizeof word);
        m_request.prePostOption = prePostOptionOf(word);
        m_request.failOverFirst = (word & 0x1000000) != 0;
        m_request.failOverSecond = (word & 0x2000000) != 0;
        m_request.optionsCame = true;
        return true;
    }
    bool activity(const char* value, unsigned length) {
        m_request.activityEnabled = (numberOf(value, length) & 1) != 0;
        m_request.activityCame = true;
        return true;
    }
    bool activityEnable(const char* value, unsigned length) {
        if (numberOf(value, length) != 0) m_request.activityEnabled = true;
        m_request.activityCame = true;
        return true;
    }
    bool marker(const char*, unsigned) {
        m_call.event().DebugLvl(kTag, 7, "Received SQL subclient properties flag.");
        return true;
    }
    bool end(const char*, unsigned) {
        if (!m_request.allowed)
            return fail(localized(SqlFailure::SubclientNotSet, "the request names no subclient identity to check"));
        if (m_request.operation == kCreate) return inTransaction(&SqlSubclientSetter::create);
        if (m_request.operation == kChange) return inTransaction(&SqlSubclientSetter::change);
        m_call.event().DebugLvl(kTag, 7, "Received invalid operation type [%lu].",
                                static_cast<unsigned long>(m_request.operation));
        return fail(localized(SqlFailure::SubclientNotSet, "Received invalid operation type"));
    }

    // Runs `step` in the request's transaction: committed when it succeeds,
    // else rolled back (its answer given).
    bool inTransaction(bool (SqlSubclientSetter::*step)(DBtran&)) {
        FrameTransaction& tran = m_call.transaction();
        const TransactionScope scope(tran);
        if (tran.start() != 0) return fail(localized(SqlFailure::SubclientNotSet, tran.errorText()));
        if (!(this->*step)(tran)) return false;
        if (tran.commit() != 0) return fail(localized(SqlFailure::SubclientNotSet, tran.errorText()));
        for (EvAlertEx& alert : m_changeAlerts) alert.sendAlert(0, 0, 0);
        for (const std::string& policy : m_pendingCopyPolicies) {
            EvEvent event;
            event << policy;
            event.MajorEvent(kPendingCopyEvent, 0, 0);
        }
        return reply();
    }

    // The name of the request's client; false when it cannot be read (answered).
    bool readClientName(std::string& name) {
        KZClient client(m_request.ids[0], m_request.ids[1]);
        if (int rc = client.getName(name)) {
            m_call.event().DebugLvl(kTag, 7, "Failed to get client Name for client [%lu] ErrorString [%s]",
                                    static_cast<unsigned long>(m_request.ids[1]), client.getErrorString(rc).c_str());
            return fail(localized(SqlFailure::SubclientNotSet, "The client of the request cannot be read."));
        }
        return true;
    }

    bool create(DBtran&) {
        if (m_request.nameCame && strcasecmp(m_request.name.c_str(), "default") == 0) {
            m_call.event().Error(kTag,
                                 "Cannot create new subclient with default name when subclient flagged as "
                                 "default already exists.");
            return fail(localized(SqlFailure::DefaultNameTaken));
        }
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLFileSubClient fileSubClient(properties);
        KZSQLFileSubClientConfig config(fileSubClient);
        KZSQLDatabase database(properties, nullptr);
        std::string clientName;
        if (!readClientName(clientName)) return false;
        KZSQLDatabaseLayout layout;
        if (database.getDatabaseLayout(m_request.ids[4], layout) != 1) return agentFailure(database.getLastError());
        markAdditions(layout, m_request.selection);
        if (properties.startTransaction() != 1) return agentFailure(properties.getLastError());
        if (m_request.streamsCame) {
            config.streams().setStreams(m_request.streams);
            config.streams().setMaxStreams(m_request.streams);
        }
        if (config.createFileSubClientLayout(clientName, m_request.ids[0],
                                             m_request.dataPolicyCame ? m_request.dataPolicy : 0, layout,
                                             m_request.name) != 1) {
            agentFailure(config.getLastError());
            properties.rollBackTransaction();
            return false;
        }
        if (properties.commitTransaction() != 1) return agentFailure(properties.getLastError());
        m_id.reset(new ApplicationId(m_request.ids[0], fileSubClient.applicationNumber()));
        if (m_id->getApplicationId() != 0) {
            const uint32_t* ids = m_request.ids;
            m_call.event().Error(kTag,
                                 "Failed to get ApplicationId; halvorn=%lu client=%lu appType=%lu instance=%lu "
                                 "backupSet=%lu subClient=%lu.",
                                 static_cast<unsigned long>(ids[0]), static_cast<unsigned long>(ids[1]),
                                 static_cast<unsigned long>(ids[2]), static_cast<unsigned long>(ids[3]),
                                 static_cast<unsigned long>(ids[4]), static_cast<unsigned long>(ids[5]));
            return fail(localized(SqlFailure::SubclientNotSet, "The new subclient cannot be read."));
        }
        return subclientSettings(fileSubClient.applicationNumber(), true);
    }

    // What creation and change write on the entity store's subclient.
    bool subclientSettings(unsigned long number, bool creating) {
        SubclientConf* subclient = m_id->getSubclient();
        if (!subclient) return fail(localized(SqlFailure::SubclientNotSet, "the subclient cannot be read"));
        if (m_request.activityCame &&
            JMActivityCtrl::enableDisableSubclient(number, m_request.activityEnabled, kBackupActivity, nullptr) != 1)
            m_call.event().Error(kTag, "%s", m_call.event().evPrintf(SqlFailure::ActivityNotChanged).c_str());
        if (m_request.encryptionCame && subclient->setEncryptionFlag(static_cast<int>(m_request.encryption)) != 0)
            return fail(localized(SqlFailure::SubclientNotSet, "The encryption flag could not be set."));
        CreateArchConfigArgs_t args;
        args.appId = number;
        args.compressionLocation = static_cast<int>(m_request.archiveOption);
        args.value = static_cast<int>(m_request.archiveSecondOption);
        CreateArchConfigRet_t result;
        if (ArchiveManagerOQ().createArchConfig(&args, &result) != 0)
            return fail(localized(SqlFailure::SubclientNotSet, "The archive configuration could not be written."));
        if (!commands(creating)) return false;
        storePrePostUser(*subclient);
        if (m_request.optionsCame)
            if (int rc = subclient->setPrePostOption(m_request.prePostOption))
                m_call.event().Error(kTag, "Errorcode [%d] returned from setPrePostOption", rc);
        if (subclient->setFailOverToSPdataPaths(1, m_request.failOverFirst) != 0 ||
            subclient->setFailOverToSPdataPaths(0, m_request.failOverSecond) != 0 || subclient->update() != 0)
            return fail(localized(SqlFailure::SubclientNotSet, "The fail-over to the data paths could not be set."));
        return storePassword(*subclient);
    }

    // A creation removes a snap command that came empty; a change stores it
    // empty and audits each command it changed.
    bool commands(bool creating) {
        struct Row {
            const SqlSubclientRequest::Command& command;
            int kind;
            bool pre, snap;
            const char* addFailure;
            const char* deleteFailure;
            unsigned long comment;
        } rows[] = {
            {m_request.preBackup, KZ_PRECOMMAND_BACKUP, true, false, "Add PreBackup Command Failed.", nullptr,
             kPreBackupComment},
            {m_request.postBackup, KZ_POSTCOMMAND_BACKUP, false, false, "Add PostBackup Command Failed.", nullptr,
             kOtherCommandComment},
            {m_request.preSnap, KZ_PRECOMMAND_SNAP, true, true, "Add PreSnap Command Failed.",
             "Delete PreSnap Command Failed.", kOtherCommandComment},
            {m_request.postSnap, KZ_POSTCOMMAND_SNAP, false, true, "Add PostSnap Command Failed.",
             "Delete PostSnap Command Failed.", kOtherCommandComment},
        };
        for (const Row& row : rows) {
            if (!row.command.came) continue;
            const bool remove = creating && row.snap && row.command.text.empty();
            int changed = 0, rc = 0;
            if (remove)
                rc = row.pre ? m_id->delPreCommand(row.kind) : m_id->delPostCommand(row.kind);
            else
                rc = row.pre ? m_id->addPreCommand(row.kind, row.command.text, nullptr, &changed)
                             : m_id->addPostCommand(row.kind, row.command.text, nullptr, &changed);
            if (rc == kEntityNotFound && remove) rc = 0;
            if (rc != 0) {
                const char* text = remove ? row.deleteFailure : row.addFailure;
                m_call.event().Error(kTag, "%s", text);
                return fail(localized(
                    row.snap && creating ? SqlFailure::SnapCommandNotSet : SqlFailure::SubclientNotSet, text));
            }
            if (!creating && changed) auditChange(row.comment);
        }
        return true;
    }

    // The prepared alert with the comment of one audited change, raised after the commit.
    void auditChange(unsigned long comment) {
        m_alert.SetComments(comment);
        if (!m_alert.getMsgString().empty()) m_alert.setComment(m_alert.getMsgString());
        m_changeAlerts.push_back(m_alert);
    }

    void logIds(const char* format) {
        const uint32_t* ids = m_request.ids;
        m_call.event().Error(kTag, format, static_cast<unsigned long>(ids[0]), static_cast<unsigned long>(ids[1]),
                             static_cast<unsigned long>(ids[2]), static_cast<unsigned long>(ids[3]),
                             static_cast<unsigned long>(ids[4]), static_cast<unsigned long>(ids[5]));
    }

    bool change(DBtran&) {
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLServer server(properties, false);
        KZSQLDatabase database(properties, &server);
        KZSQLFileSubClient fileSubClient(properties);
        KZSQLFileSubClientConfig config(fileSubClient);
        std::string clientName;
        if (!readClientName(clientName)) return false;
        const uint32_t* ids = m_request.ids;
        m_id.reset(new ApplicationId(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]));
        if (m_id->getApplicationId() != 0) {
            logIds(
                "Failed to get ApplicationId; halvorn=%lu client=%lu appType=%lu instance=%lu backupSet=%lu "
                "subClient=%lu.");
            return fail(localized(SqlFailure::SubclientNotSet, "The subclient of the request cannot be read."));
        }
        SubclientConf* subclient = m_id->getSubclient();
        if (!subclient) {
            logIds(
                "Failed to get Subclient from appId; halvorn=%lu client=%lu appType=%lu instance=%lu "
                "backupSet=%lu subClient=%lu.");
            return fail(localized(SqlFailure::SubclientNotSet, "The subclient of the request cannot be read."));
        }
        if (m_request.nameCame && strcasecmp(m_request.name.c_str(), "default") == 0) {
            bool isDefault = false;
            if (subclient->isDefaultSubclient(isDefault) != 0 || !isDefault) {
                m_call.event().Error(kTag,
                                     "Cannot create new subclient with default name when subclient flagged "
                                     "as default already exists.");
                return fail(localized(SqlFailure::DefaultNameTaken));
            }
        }
        unsigned long number = 0;
        m_id->getAppId(number);
        if (!noJobUnderPolicyChange(*subclient, number)) return false;
        if (server.query(ids[3]) != 0) return agentFailure(properties.getLastError());
        std::string host;
        if (getClientHostname(properties.getLastError(), ids[0], clientName, host) != 1)
            return agentFailure(properties.getLastError());
        properties.setRemoteSqlHostName(host);
        properties.getSQLUserAndPassword().setSqlUser(server.sa());
        properties.getSQLUserAndPassword().setSqlPassword(server.saPassword());
        unsigned long fileSubClientId = 0;
        if (int rc = browse::storedOrDefault(subclient->getSQLFileGroupID(fileSubClientId))) {
            m_call.event().DebugLvl(kTag, 7, "Failed to get SQLFileGrp Id for subclient [%lu] ErrorString [%s]",
                                    static_cast<unsigned long>(ids[5]), subclient->getErrorString(rc).c_str());
            return fail(localized(SqlFailure::SubclientNotSet, "The subclient of the request cannot be read."));
        }
        if (database.query(ids[4]) != 1) return agentFailure(database.getLastError());
        if (fileSubClientId != 0 && fileSubClient.query(fileSubClientId) != 1)
            return agentFailure(fileSubClient.getLastError());
        if (m_request.streamsCame && !changeStreams(properties, database, fileSubClient, fileSubClientId != 0))
            return false;
        if (m_request.nameCame && !rename(properties, *subclient, fileSubClient, fileSubClientId != 0)) return false;
        if (fileSubClientId != 0 && !m_request.selection.empty() &&
            !changeSelection(properties, config, fileSubClientId))
            return false;
        if (!subclientSettings(number, false)) return false;
        if (m_request.dataPolicyCame && !changeDataPolicy(properties, database, number)) return false;
        if (m_request.indexPolicyCame && !changeIndexPolicy()) return false;
        return true;
    }

    // A changed storage policy waits for the subclient's running jobs.
    bool noJobUnderPolicyChange(SubclientConf& subclient, unsigned long number) {
        if (!m_request.dataPolicyCame && !m_request.indexPolicyCame) return true;
        unsigned long data = 0, index = 0;
        if (!currentPolicies(data, index)) return false;
        if (m_request.dataPolicy == data && m_request.indexPolicy == index) return true;
        unsigned long long job = 0;
        if (!KZManageDBForJM::areJobsRunningForAppId(number, job)) return true;
        std::string name;
        subclient.lookup();
        subclient.getSubclientName(name);
        m_call.event() << name << std::to_string(job);
        const std::string text = m_call.event().evPrintf(SqlFailure::JobsRunning);
        m_call.event().Error(kTag, "%s", text.c_str());
        return fail(text);
    }

    bool currentPolicies(unsigned long& data, unsigned long& index) {
        if (m_id->getDataArchiveGroup(data) == 0 && m_id->getIndexArchiveGroup(index) == 0) return true;
        logIds(
            "Failed to get Data Archive Group; halvorn=%lu client=%lu appType=%lu instance=%lu backupSet=%lu "
            "subClient=%lu.");
        return fail(localized(SqlFailure::SubclientNotSet, "The subclient of the request cannot be read."));
    }

    // A step of the agent library in a transaction of its own.
    template <class Step>
    bool libraryStep(KZSQLClassProperties& properties, Step&& step) {
        if (properties.startTransaction() != 1) return agentFailure(properties.getLastError());
        if (!step()) {
            properties.rollBackTransaction();
            return false;
        }
        if (properties.commitTransaction() != 1) return agentFailure(properties.getLastError());
        return true;
    }

    bool changeStreams(KZSQLClassProperties& properties, KZSQLDatabase& database, KZSQLFileSubClient& fileSubClient,
                       bool fileLevel) {
        return libraryStep(properties, [&] {
            if (fileLevel) {
                fileSubClient.streams().setStreams(m_request.streams);
                fileSubClient.streams().setMaxStreams(m_request.streams);
                return fileSubClient.update() == 1 || agentFailure(fileSubClient.getLastError());
            }
            database.setStreams().setStreams(m_request.streams);
            if (m_request.logStreamsCame) database.setStreams().setLogStreams(m_request.logStreams);
            return database.updateStreams() == 1 || agentFailure(database.getLastError());
        });
    }

    bool rename(KZSQLClassProperties& properties, SubclientConf& subclient, KZSQLFileSubClient& fileSubClient,
                bool fileLevel) {
        if (subclient.setSubclientName(m_request.name) != 0 || subclient.update() != 0) {
            m_call.event().Error(kTag, "Set Sub Client Name Failed.");
            return fail("Set Sub Client Name Failed.");
        }
        if (!fileLevel) return true;
        return libraryStep(properties, [&] {
            fileSubClient.setSubClientName(m_request.name);
            return fileSubClient.update() == 1 || agentFailure(fileSubClient.getLastError());
        });
    }

    bool changeSelection(KZSQLClassProperties& properties, KZSQLFileSubClientConfig& config,
                         unsigned long fileSubClientId) {
        KZSQLDatabaseLayout layout;
        if (config.getFileSubClientLayout(fileSubClientId, layout) != 1 || config.query(fileSubClientId) != 1)
            return agentFailure(config.getLastError());
        KZSQLDatabaseLayoutInternal setter(layout);
        setter.setSqlFileSubClientId(fileSubClientId);
        setter.update();
        const bool marked = markChanges(layout, m_request.selection);
        if (!libraryStep(properties, [&] {
                return config.updateFileSubClientLayout(layout) == 1 || agentFailure(config.getLastError());
            }))
            return false;
        if (marked) auditChange(kSelectionComment);
        return true;
    }

    // Whether subclients may join `policy`: a refusal is answered; a policy
    // whose copies fell behind is announced after the commit.
    bool associationAllowed(uint32_t policy) {
        int code = 0;
        if (!PropertiesQuery::checkIsStoragePolicyEntityAssociationAllowed(static_cast<int>(policy), code)) {
            char text[1024] = {};
            EvGetLocText(static_cast<unsigned long>(code), text, sizeof text, m_call.requestValue());
            return fail(text);
        }
        if (code == PropertiesQuery::kMuchDataPendingCopy) {
            char name[256] = {};
            EvExternal(0).getArchiveGroupName(static_cast<int>(policy), name);
            m_pendingCopyPolicies.emplace_back(name);
        }
        return true;
    }

    bool changeDataPolicy(KZSQLClassProperties& properties, KZSQLDatabase& database, unsigned long number) {
        unsigned long data = 0, index = 0;
        if (!currentPolicies(data, index)) return false;
        if (m_request.dataPolicy == data) return true;
        if (int rc = m_id->removeBackupTime(1, kClearReason, false))
            m_call.event().Error(kTag, "Failed to remove full backup reference time for ApplicationId; errorcode [%d]",
                                 rc);
        if (int rc = m_id->removeBackupTime(2, kClearReason, false))
            m_call.event().Error(kTag, "Failed to remove incr backup reference time for ApplicationId; errorcode [%d]",
                                 rc);
        if (MultiAgingRules::setFullCyclesByApp(number, m_request.ids[0], 0) != 0)
            m_call.event().Error(kTag, "Failed to set number of full cycles to 0 for ApplicationId");
        const unsigned long databaseId = m_request.ids[4];
        if (!libraryStep(properties, [&] {
                if (isClientVersionLessThan42(m_request.ids[0], m_request.ids[1]) == 1 &&
                    database.updateFlag(databaseId, 0, 1, 0) != 1)
                    return agentFailure(database.getLastError());
                return database.updateFlag(databaseId, 9, 1, 0) == 1 || agentFailure(database.getLastError());
            }))
            return false;
        return setPolicy(m_request.dataPolicy, true);
    }

    bool changeIndexPolicy() {
        unsigned long data = 0, index = 0;
        if (!currentPolicies(data, index)) return false;
        if (m_request.indexPolicy == index) return true;
        return setPolicy(m_request.indexPolicy, false);
    }

    // The data (or index) policy set after the association check, audited.
    bool setPolicy(unsigned long policy, bool data) {
        if (!associationAllowed(policy)) return false;
        const char* kind = data ? "data" : "index";
        if (int rc = data ? m_id->setDataArchiveGroup(policy) : m_id->setIndexArchiveGroup(policy)) {
            m_call.event().Error(kTag, "Failed to set %s archive group for ApplicationId errorcode [%d]", kind, rc);
            return fail(localized(SqlFailure::SubclientNotSet,
                                  std::string("Failed to set ") + kind + " archive group for ApplicationId error."));
        }
        auditChange(kPolicyComment);
        return true;
    }

    void storePrePostUser(SubclientConf& subclient) {
        if (!m_request.prePostUserCame) return;
        std::string current;
        if (int rc = subclient.getPrePostUserName(current))
            m_call.event().Error(kTag, "Errorcode [%d] returned from getPrePostUserName.", rc);
        if (current != m_request.prePostUser)
            if (subclient.setPrePostUserName(m_request.prePostUser) != 0)
                m_call.event().Error(kTag, "Unable to set [%d] [%s] = [%s]", itemId(Item::PrePostUser),
                                     getMessageName(Item::PrePostUser), m_request.prePostUser.c_str());
        bool use = false;
        if (int rc = subclient.getUsePrePostUser(use))
            m_call.event().Error(kTag, "Errorcode [%d] returned from isUsePrePostUser.", rc);
        if (use != (m_request.usePrePostUser != 0))
            if (int rc = subclient.setUsePrePostUser(static_cast<int>(m_request.usePrePostUser)))
                m_call.event().Error(kTag, "Errorcode [%d] returned from setUsePrePostUser.", rc);
    }

    bool storePassword(SubclientConf& subclient) {
        if (!m_request.passwordCame) return true;
        std::string stored;
        if (int rc = subclient.getPrePostUserPassword(stored))
            m_call.event().Error(kTag, "Errorcode [%d] returned from getPrePostUserPassword.", rc);
        bool same = false;
        if (!EvExternal(0).compareToOldPassword(stored, m_request.password, same)) {
            m_call.event().Error(kTag, "Unable to compare passwords.");
            return fail(localized(SqlFailure::SubclientNotSet, "The stored pre/post password cannot be compared."));
        }
        if (!same)
            if (int rc = subclient.setPrePostUserPassword(m_request.storedPassword))
                m_call.event().Error(kTag, "Errorcode [%d] returned from setPrePostUserPassword", rc);
        return true;
    }

    // The 1011 reply: instance, backup set and subclient with their names.
    bool reply() {
        Instance* instance = m_id->getInstance();
        BackupSet* backupSet = m_id->getBackupSet();
        SubclientConf* subclient = m_id->getSubclient();
        std::string instanceName, backupSetName, subclientName;
        unsigned long instanceId = 0, backupSetId = 0, subclientId = 0;
        if (!subclient) {
            m_call.event().Error(kTag, "Error creating Subclient object.");
            return false;
        }
        int rc = 0;
        if (!instance || (rc = instance->lookup()) != 0 || (rc = instance->getInstanceName(instanceName)) != 0) {
            m_call.event().Error(kTag, "Errorcode [%lu] returned from getInstanceName.",
                                 static_cast<unsigned long>(rc));
            return false;
        }
        if (!backupSet || (rc = backupSet->lookup()) != 0 || (rc = backupSet->getBackupSetName(backupSetName)) != 0) {
            m_call.event().Error(kTag, "Errorcode [%lu] returned from getBackupSetName.",
                                 static_cast<unsigned long>(rc));
            return false;
        }
        if ((rc = subclient->getSubclientName(subclientName)) != 0) {
            m_call.event().Error(kTag, "Errorcode [%lu] returned from getSubclientName.",
                                 static_cast<unsigned long>(rc));
            return false;
        }
        instance->getInstanceId(instanceId);
        backupSet->getBackupSetId(backupSetId);
        subclient->getSubclientId(subclientId);
        m_call.sendReply(kSubclientReply, [&](LegacyItems& items) {
            items.addRecord(Item::InstanceEntry, static_cast<uint32_t>(instanceId), instanceName);
            items.addRecord(Item::BackupSetEntry, static_cast<uint32_t>(backupSetId), backupSetName);
            items.addRecord(Item::SubclientEntry, static_cast<uint32_t>(subclientId), subclientName);
            items.addInt(Item::End, 0);
        });
        return true;
    }

    std::string localized(unsigned long messageId, const std::string& argument) {
        m_call.event() << argument;
        return m_call.event().evPrintf(messageId);
    }
    std::string localized(unsigned long messageId) { return m_call.event().evPrintf(messageId); }
    bool agentFailure(const KZLastError& error) {
        const std::string text = error.formatLastErrorMessage();
        m_call.event().DebugLvl(kTag, 7, "%s", text.c_str());
        return fail(localized(SqlFailure::SubclientNotSet, text));
    }
    bool fail(const std::string& text) {
        m_call.answerStatus(0, text);
        return false;
    }

    LegacyCall& m_call;
    EvAlertEx m_alert;
    SqlSubclientRequest m_request;
    std::unique_ptr<ApplicationId> m_id;
    std::vector<EvAlertEx> m_changeAlerts;
    std::vector<std::string> m_pendingCopyPolicies;
};

using S = SqlSubclientSetter;
using R = SqlSubclientRequest;
const S::ItemRow S::kItems[] = {
    {Item::SqlSubclientIdentity, &S::identity},
    {Item::Operation, &S::number<&R::operation>},
    {Item::SubclientName, &S::name},
    {Item::SubclientDataPolicy, &S::number<&R::dataPolicy, &R::dataPolicyCame>},
    {Item::Db2ArchiveGroup, &S::number<&R::indexPolicy, &R::indexPolicyCame>},
    {Item::CompressionLocation, &S::number<&R::archiveOption>},
    {Item::ArchConfigValue, &S::number<&R::archiveSecondOption>},
    {Item::SetPreBackupCommand, &S::command<&R::preBackup>},
    {Item::SetPostBackupCommand, &S::command<&R::postBackup>},
    {Item::PreSnapCommand, &S::command<&R::preSnap>},
    {Item::PostSnapCommand, &S::command<&R::postSnap>},
    {Item::DataBackupStreams, &S::number<&R::streams, &R::streamsCame>},
    {Item::SqlLogBackupStreams, &S::number<&R::logStreams, &R::logStreamsCame>},
    {Item::SqlFileSelection, &S::selection},
    {Item::PrePostUser, &S::prePostUser},
    {Item::PrePostUserPassword, &S::prePostPassword},
    {Item::SubclientPropertiesFlags, &S::options},
    {Item::SubclientEncryption, &S::number<&R::encryption, &R::encryptionCame>},
    {Item::ActivityFlags, &S::activity},
    {Item::ActivityEnable, &S::activityEnable},
    {Item::SqlSubclientProperties, &S::marker},
    {Item::End, &S::end},
};

bool SqlSubclientSetter::intake(unsigned id, const char* value, unsigned length) {
    for (const ItemRow& row : kItems)
        if (itemId(row.id) == id) return (this->*row.read)(value, length);
    m_call.event().Error(kTag, "Has received an unprocessed element type [%u-%s]", id,
                         getMessageName(static_cast<ItemId>(id)));
    return true;
}

}  // namespace

long AgentsSqlserverHandlers::onMsgSetSQLSubClientProperties(void*, MessageInfo* info) {
    if (!info) {
        EvDebug::DebugLvl(kTag, 7, "Bad Parameter Received.");
        return 0;
    }
    return runLegacyFrame(*this, kSetter, info,
                          [&](LegacyCall& call, const NoRecord&) { return SqlSubclientSetter(call).run(); });
}
