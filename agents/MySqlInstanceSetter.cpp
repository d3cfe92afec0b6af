// The MySQL instance setter: each item fetched by its id, the settings
// gathered into the init record (on modify starting from the stored
// values), checked by the MySQL browse agent on the client when a setting
// came, then the instance created, its switches, policies and settings
// stored in one transaction.

#include "agents/AgentsHandlers.h"
#include "agents/BrowseAgentCheck.h"
#include "agents/InstanceSetterFrame.h"
#include "agents/SharedInstanceItems.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/net/AgentRecords.h"
#include "platform/password/KZPassword.h"
#include "platform/services/DatabaseAgentRecords.h"
#include "subclient/EvSubClient.h"

#include <openssl/crypto.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using dbinstance::InstanceSetterCall;
using dbinstance::TextField;
using dbinstance::textOf;

constexpr dbinstance::SetterDescriptor kMySql{"EvAppMgr::onMsgSetMySqlInstanceProperties", dbinstance::Style::Newer,
                                              "MySQL", false, false};
constexpr dbinstance::BrowseCheck kCheck{
    "MySqlBrowseAgent", AgentRecords::kMySqlInit, "KZSession::attach() to [%s] returned error %s",
    "ActivityClient: SendMessage to MySqlBrowseAgent Failed.MessageType[%d], SessionError[%s]",
    "ReceiveMessage from ClSqlBrowseAgent Failed.SessionError[%s]"};
constexpr unsigned long kAgentFailureStatus = 4444;
constexpr unsigned long kRenameRecord = 0x530001B9, kXtraBackupRecord = 0x53000635;
// The last release that gets no command-line subclient on create.
constexpr unsigned long kReleaseWithoutCommandLine = 15;
constexpr size_t kPasswordReportLength = 100;

struct MySqlValues {
    TextField name{}, unixUser{}, saUser{}, saPassword{}, binaryPath{}, dataPath{}, archiveLogIndex{}, configFile{},
        socketFile{}, ntUser{}, ntPassword{}, xtraBackupPath{}, version{};
    int32_t xtraBackupEnabled = 0;
};
using V = MySqlValues;

// The agent's reply: its text or the data directory, then the version.
struct MySqlBrowseReplyRecord {
    const char* unused;
    const char* message;
    const char* version;
};

// The settings the agent checks, in the order they are read from the request.
enum class Kind { Name, UserName, Password, Text, XtraBackup };
struct SettingRow {
    ItemId item;
    Kind kind;
    TextField V::*field;
    unsigned long record;
};
const SettingRow kSettings[] = {
    {Item::InstanceEntry, Kind::Name, &V::name, kRenameRecord},
    {Item::MySqlSaUserCredential, Kind::UserName, &V::saUser, 0x5300023C},
    {Item::MySqlSaPassword, Kind::Password, &V::saPassword, 0x5300023D},
    {Item::MySqlVersion, Kind::Text, &V::version, 0x53000246},
    {Item::MySqlBinaryFilePath, Kind::Text, &V::binaryPath, 0x53000247},
    {Item::MySqlDataFilePath, Kind::Text, &V::dataPath, 0x53000249},
    {Item::MySqlArchiveLogIndexFile, Kind::Text, &V::archiveLogIndex, 0x5300024A},
    {Item::MySqlConfigFile, Kind::Text, &V::configFile, 0x53000248},
    {Item::MySqlSocketFile, Kind::Text, &V::socketFile, 0x5300024B},
    {Item::MySqlUnixUserCredential, Kind::UserName, &V::unixUser, 0x5300024F},
    {Item::MySqlNtUserCredential, Kind::UserName, &V::ntUser, 0x5300024F},
    {Item::MySqlNtPassword, Kind::Password, &V::ntPassword, 0x53000250},
    {Item::MySqlXtraBackupBinPath, Kind::Text, &V::xtraBackupPath, 0x53000634},
    {Item::MySqlXtraBackupEnabled, Kind::XtraBackup, nullptr, kXtraBackupRecord},
};

// The stored text settings, in the order they are read; those with a
// setter are stored after the check.
struct StoredText {
    TextField V::*field;
    int (MySqlInstance::*get)(std::string&, void*);
    const char* getName;
    int (MySqlInstance::*set)(const std::string&, void*);
    const char* setName;
};
const StoredText kStored[] = {
    {&V::unixUser, &MySqlInstance::getMySqlUnixUser, "getMySqlUnixUser", &MySqlInstance::setMySqlUnixUser,
     "setMySqlUnixUser"},
    {&V::ntUser, &MySqlInstance::getMySqlNTUser, "getMySqlNTUser", &MySqlInstance::setMySqlNTUser, "setMySqlNTUser"},
    {&V::ntPassword, &MySqlInstance::getMySqlNTPassword, "getMySqlNTPassword", &MySqlInstance::setMySqlNTPassword,
     "setMySqlNTPassword"},
    {&V::saUser, &MySqlInstance::getSaUser, "getSaUser", &MySqlInstance::setSaUser, "setSaUser"},
    {&V::saPassword, &MySqlInstance::getSaPassword, "getSaPassword", &MySqlInstance::setSaPassword, "setSaPassword"},
    {&V::binaryPath, &MySqlInstance::getMySqlBinaryFilePath, "getMySqlBinaryFilePath",
     &MySqlInstance::setMySqlBinaryFilePath, "setMySqlBinaryFilePath"},
    {&V::dataPath, &MySqlInstance::getMySqlDataFilePath, "getMySqlDataFilePath", &MySqlInstance::setMySqlDataFilePath,
     "setMySqlDataFilePath"},
    {&V::archiveLogIndex, &MySqlInstance::getMySqlArchiveLogIndexFile, "getMySqlArchiveLogIndexFile",
     &MySqlInstance::setMySqlArchiveLogIndexFile, "setMySqlArchiveLogIndexFile"},
    {&V::configFile, &MySqlInstance::getMySqlConfigFile, "getMySqlConfigFile", &MySqlInstance::setMySqlConfigFile,
     "setMySqlConfigFile"},
    {&V::socketFile, &MySqlInstance::getMySqlSocketFile, "getMySqlSocketFile", &MySqlInstance::setMySqlSocketFile,
     "setMySqlSocketFile"},
    {&V::version, &MySqlInstance::getMySqlVersion, "getMySqlVersion", nullptr, nullptr},
    {&V::xtraBackupPath, &MySqlInstance::getMySqlXtraBackupBinPath, "getMySqlXtraBackupBinPath", nullptr, nullptr},
};

// The instance's switches set after the check when their value differs.
struct SwitchRow {
    ItemId item;
    int (MySqlInstance::*get)(int&, void*);
    int (MySqlInstance::*set)(int, void*);
    // The names its failures are logged under.
    const char* getName;
    const char* setName;
    unsigned long on, off;
};
const SwitchRow kProxySwitches[] = {
    {Item::MySqlProxyBackup, &MySqlInstance::getEnableProxyBackup, &MySqlInstance::setEnableProxyBackup,
     "getDbAutoDiscovery", "setDbAutoDiscovery", 0x53000454, 0x53000455},
    {Item::MySqlLogBackupOnProxy, &MySqlInstance::getRunLogBackupOnProxy, &MySqlInstance::setRunLogBackupOnProxy,
     "getRunLogBackupOnProxy", "setRunLogBackupOnProxy", 0x5300046F, 0x53000470},
    {Item::MySqlSslForProxy, &MySqlInstance::getUseSSLforProxy, &MySqlInstance::setUseSSLforProxy, "getDbAutoDiscovery",
     "setDbAutoDiscovery", 0x53000456, 0x53000457},
};
constexpr SwitchRow kDiscoverySwitch{Item::MySqlDiscoveryFlags,
                                     &MySqlInstance::getDbAutoDiscovery,
                                     &MySqlInstance::setDbAutoDiscovery,
                                     "getDbAutoDiscovery",
                                     "setDbAutoDiscovery",
                                     0x530001D3,
                                     0x530001D4};

class MySqlSetter {
public:
    explicit MySqlSetter(InstanceSetterCall& call) : m_call(call) {}

    long run() {
        if (!m_call.start()) return m_call.result();
        emptyPasswords();
        const bool create = m_call.operation() == dbinstance::kCreate;
        if (!create && !readStored()) return 0;
        bool settingsChanged = false;
        if (!readSettings(settingsChanged)) return 0;

        unsigned long replyType = AgentRecords::kMySqlCompleted;
        MySqlBrowseReplyRecord reply{};
        if (settingsChanged && !check(create, replyType, reply)) return 0;

        if (replyType == AgentRecords::kMySqlFailed) {
            m_call.event().Error(tag(), "received SQL_BROWSE_FAILED");
            m_call.answer(kAgentFailureStatus, reply.message ? reply.message : "");
            m_call.sendRecords();
            return dbinstance::kAnswered;
        }
        if (replyType != AgentRecords::kMySqlCompleted) {
            m_call.event().Error(tag(), "Received Invalid Message from MySqlBrowseAgent.Message Type[%ld]",
                                 static_cast<long>(replyType));
            m_call.event() << kCheck.program;
            return m_call.answerMessage(0, Msg::AgentProgramAnsweredOtherKind);
        }
        m_call.event().Error(tag(), "received SQL_BROWSE_COMPLETED");
        return m_call.storeAndAnswer([&] { return complete(create, settingsChanged ? &reply : nullptr); });
    }

private:
    const char* tag() const { return m_call.tag(); }
    EvEvent& event() { return m_call.event(); }
    SetInstancePropertiesHeaderItem& header() { return m_call.header(); }

    void emptyPasswords() {
        KZPassword passwords;
        for (TextField* field : {&m_values.saPassword, &m_values.ntPassword}) {
            unsigned long capacity = field->size();
            if (!passwords.encrypt("", field->data(), &capacity)) event().Error(tag(), "Failed ridadidize encryption");
        }
    }

    // The stored values of the header's instance; false when it is not the
    // header's client's MySQL instance.
    bool readStored() {
        event().Error(tag(), "lookup existing instance");
        m_instance = std::make_unique<MySqlInstance>(header().instanceId);
        if (!m_call.instanceOfHeader() || m_instance->lookup() != 0) {
            event().Error(tag(), "Failed lookup; instance=%d", static_cast<int>(header().instanceId));
            return false;
        }
        std::string value;
        if (int rc = m_instance->getInstanceName(value))
            event().Error(tag(), "Errorcode [%d] returned from getInstanceName.", rc);
        else
            dbinstance::copyInto(m_values.name, value);
        for (const StoredText& stored : kStored) {
            if (int rc = ((*m_instance).*stored.get)(value, nullptr))
                event().Error(tag(), "Errorcode [%d] returned from %s.", rc, stored.getName);
            else
                dbinstance::copyInto(m_values.*stored.field, value);
        }
        int enabled = 0;
        if (int rc = m_instance->getMySqlXtraBackupEnabled(enabled))
            event().Error(tag(), "Errorcode [%d] returned from getMySqlXtraBackupEnabled.", rc);
        m_values.xtraBackupEnabled = enabled == 1 ? 1 : 0;
        return true;
    }

    // The setting items into the init record; false when the request ends
    // (a password that cannot be deciphered, a text longer than its field).
    bool readSettings(bool& settingsChanged) {
        for (const SettingRow& row : kSettings) {
            unsigned length = 0;
            const char* value = m_call.find(itemId(row.item), &length);
            if (!value) continue;
            settingsChanged = true;
            if (!apply(row, value, length)) return false;
        }
        return true;
    }

    bool apply(const SettingRow& row, const char* value, unsigned length) {
        const uint32_t id = itemId(row.item);
        switch (row.kind) {
        case Kind::Name: {
            TextField name{};
            const unsigned offset = length < 4 ? length : 4;
            if (!m_call.text(value + offset, length - offset, name.data(), name.size(), id)) return false;
            if (textOf(m_values.name) != textOf(name)) {
                m_call.record(row.record, {std::string(m_call.instanceName()), textOf(name)});
                m_values.name = name;
                std::memcpy(m_call.instanceName(), name.data(), kInstanceNameMax + 1);
            }
            return true;
        }
        case Kind::Text: {
            TextField next{};
            if (!m_call.text(value, length, next.data(), next.size(), id)) return false;
            TextField& current = m_values.*row.field;
            m_call.record(row.record, {textOf(current), textOf(next)});
            current = next;
            return true;
        }
        case Kind::UserName: {
            std::string name;
            TextField& current = m_values.*row.field;
            if (!m_call.decryptUserName(value, length, name)) {
                event().Error(tag(), "failed to decrypt user name");
                name = textOf(current);  // the stored name stays
            } else if (name.size() >= dbinstance::kTextFieldSize) {
                event().Error(tag(), "The user name of item [%u] is longer than its field.", id);
                return false;
            }
            m_call.record(row.record, {textOf(current), name});
            dbinstance::copyInto(current, name);
            return true;
        }
        case Kind::Password: return applyPassword(row, value, length);
        case Kind::XtraBackup: {
            const int32_t next = m_call.findNumber(id, 0) == 1 ? 1 : 0;
            m_call.record(row.record,
                          {static_cast<unsigned long>(m_values.xtraBackupEnabled), static_cast<unsigned long>(next)});
            m_values.xtraBackupEnabled = next;
            return true;
        }
        }
        return true;
    }

    bool applyPassword(const SettingRow& row, const char* value, unsigned length) {
        std::string stored, clear;
        const bool opened = m_call.decryptPassword(value, length, stored, clear);
        const size_t clearLength = clear.size();
        OPENSSL_cleanse(clear.data(), clear.size());
        if (!opened) {
            event().Error(tag(), "failed to decrypt er password");
            return false;
        }
        if (stored.size() >= dbinstance::kTextFieldSize) {
            event().Error(tag(), "The stored form of item [%u] is longer than its field.", itemId(row.item));
            return false;
        }
        if (clearLength > kPasswordReportLength)
            event().DebugLvl(
                tag(), 5, "INFORMIX_PASSWORD_ITEM: Something Wrong. Length of decrypted password too big (%ld chars)",
                static_cast<long>(clearLength));
        TextField& current = m_values.*row.field;
        if (!dbinstance::samePassword(textOf(current), stored)) m_call.recordWithoutAuditArgument(row.record);
        dbinstance::copyInto(current, stored);
        return true;
    }

    // The browse agent's check of the init record; false (the pending
    // message set) when the agent cannot be reached.
    bool check(bool create, unsigned long& replyType, MySqlBrowseReplyRecord& reply) {
        mysqlInitData_t init;
        TextField* const texts[] = {
            &m_values.name,       &m_values.unixUser, &m_values.saUser,          &m_values.saPassword,
            &m_values.binaryPath, &m_values.dataPath, &m_values.archiveLogIndex, &m_values.configFile,
            &m_values.socketFile, &m_values.ntUser,   &m_values.ntPassword};
        for (size_t i = 0; i < sizeof texts / sizeof texts[0]; ++i) init.pointers[i] = texts[i]->data();
        init.value = m_values.xtraBackupEnabled;
        init.context = m_values.xtraBackupPath.data();
        return dbinstance::checkWithBrowseAgent(m_call, m_session, kCheck, create ? "-new" : "-modify", &init,
                                                sizeof init, replyType, &reply, sizeof reply);
    }

    // After the agent's completion, in the segment's transaction.
    bool complete(bool create, const MySqlBrowseReplyRecord* reply) {
        if (create && !createInstance()) return false;
        if (!commandLinePolicy()) return false;
        for (const SwitchRow& row : kProxySwitches) applySwitch(row);
        applyProxyServer();
        applySwitch(kDiscoverySwitch);
        applyXtraBackup();
        storeSettings(reply);
        if (m_call.has(itemId(Item::Db2ArchiveGroup))) {
            dbinstance::LogPolicyDepartures departures;
            departures.checkedOnCreate = false;
            departures.recorded = false;
            if (!dbinstance::applyLogStoragePolicy(m_call, m_call.findNumber(itemId(Item::Db2ArchiveGroup), 0),
                                                   dbinstance::LogPolicyScope::AllSubclients, departures))
                return false;
        }
        if (m_call.has(itemId(Item::LogBackupStreams)) &&
            !dbinstance::applyLogBackupStreams(m_call, m_call.findNumber(itemId(Item::LogBackupStreams), 0)))
            return false;
        if (int rc = m_instance->update(m_call.tran())) {
            event().Error(tag(), "Errorcode [%d] returned from update.", rc);
            return false;
        }
        return true;
    }

    bool createInstance() {
        event().Error(tag(), "creating new instance");
        ApplicationId app;
        if (m_call.createEntity(DefaultDummyBackupSetName, dbinstance::defaultBackupsetName, app) != 0) return false;
        Instance* created = app.getInstance();
        unsigned long instanceId = 0;
        if (!created || created->lookup(m_call.tran()) != 0 || created->getInstanceId(instanceId) != 0) {
            event().Error(tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
            return false;
        }
        header().instanceId = static_cast<uint32_t>(instanceId);
        m_instance = std::make_unique<MySqlInstance>(instanceId);
        if (m_instance->lookup(m_call.tran()) != 0) {
            event().Error(tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
            return false;
        }
        if (m_call.has(itemId(Item::SubclientDataPolicy)) && !dbinstance::associateDefaultPolicy(m_call, app, true))
            return false;
        unsigned long release = 0;
        KZClient(header().clientId).getReleaseId(release, m_call.tran());
        if (release <= kReleaseWithoutCommandLine) return true;
        if (!m_call.createCommandLineSubclient(app, dbinstance::commandLineSubclient)) return false;
        if (!m_call.has(itemId(Item::Db2ArchiveGroup))) return true;
        const uint32_t policy = m_call.findNumber(itemId(Item::Db2ArchiveGroup), 0);
        const uint32_t reset = m_call.findNumber(itemId(Item::LogPolicyReset), 1);
        if (m_call.has(itemId(Item::LogPolicyReset)))
            event().DebugLvl(tag(), 5, "Recvd RESET_SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM [%d] for SP [%d]",
                             static_cast<int>(reset), static_cast<int>(policy));
        ApplicationId commandLine;
        nameCommandLine(commandLine, DefaultDummyBackupSetName);
        if (commandLine.getApplicationId(m_call.tran()) != 0) return true;
        return associate(commandLine, policy, policy, reset != 0) != EvSubClient::kPoliciesRefused || refused();
    }

    // `app` names the command-line subclient of the instance in `backupSet`.
    void nameCommandLine(ApplicationId& app, const char* backupSet) {
        const SetInstancePropertiesHeaderItem& h = header();
        AppIdInfo identity;
        identity.halvornId = h.halvornId;
        identity.clientId = h.clientId;
        identity.appTypeId = h.appTypeId;
        identity.instanceId = h.instanceId;
        identity.instanceName = m_call.instanceName();
        identity.backupSetName = backupSet;
        identity.subclientName = dbinstance::commandLineSubclient;
        app.setAppIdInfo(identity);
    }

    int associate(ApplicationId& app, uint32_t dataPolicy, uint32_t logPolicy, bool reset) {
        int previous = 0;
        return m_call.subclient().addStoragePoliciesForSubclient(
            m_call.info(), header().halvornId, &app, static_cast<int>(dataPolicy), static_cast<int>(logPolicy), reset,
            &previous, m_call.tran(), true);
    }

    // A refused association: its held text answers the console.
    bool refused() {
        dbinstance::answerHeldRefusal(m_call);
        return false;
    }

    // Item 14250: the command-line subclient of the dummy backup set, or
    // else of the file-system one. A subclient that is not there is passed
    // over; a refused association ends the request.
    bool commandLinePolicy() {
        if (!m_call.has(itemId(Item::MySqlDataPolicy))) return true;
        const uint32_t policy = m_call.findNumber(itemId(Item::MySqlDataPolicy), 0);
        event().Error(tag(), " Got Command Line Policy ");
        event().Error(tag(), " Got Command Line Policy [%u]", policy);
        const bool reset =
            m_call.findNumber(itemId(Item::LogPolicyReset), m_call.findNumber(itemId(Item::ArchivingModeFlag), 1)) != 0;
        int rc = 0;
        for (const char* backupSet : {DefaultDummyBackupSetName, DefaultFSBackupSetName}) {
            ApplicationId app;
            nameCommandLine(app, backupSet);
            if (app.getApplicationId(m_call.tran()) != 0) continue;
            rc = associate(app, policy, 0, reset);
            if (rc == EvSubClient::kPoliciesRefused) return refused();
            return true;
        }
        event().Error(tag(), "Errorcode [%d] returned from EVSubclient::addStoragePoliciesForSubclient", rc);
        return true;
    }

    void applySwitch(const SwitchRow& row) {
        if (!m_call.has(itemId(row.item))) return;
        int old = 0;
        if (int rc = ((*m_instance).*row.get)(old, m_call.tran()))
            event().Error(tag(), "Errorcode [%d] returned from %s.", rc, row.getName);
        const int next = static_cast<int>(m_call.findNumber(itemId(row.item), 0));
        if (old == next) return;
        if (int rc = ((*m_instance).*row.set)(next, nullptr))
            event().Error(tag(), "Errorcode [%d] returned from %s.", rc, row.setName);
        m_call.recordWithoutAuditArgument(next != 0 ? row.on : row.off);
    }

    // Item 14243: the proxy's instance id, then its name from byte 4.
    void applyProxyServer() {
        unsigned length = 0;
        const char* value = m_call.find(itemId(Item::MySqlProxyServer), &length);
        if (!value) return;
        const unsigned long id = m_call.findNumber(itemId(Item::MySqlProxyServer), 0);
        const std::string name = length > 4 ? std::string(value + 4, strnlen(value + 4, length - 4)) : std::string();
        unsigned long oldId = 0;
        if (int rc = m_instance->getMysqlProxyServerInstance(oldId, m_call.tran()))
            event().Error(tag(), "Errorcode [%d] returned from getMysqlProxyServerInstance.", rc);
        if (oldId == id) return;
        if (int rc = m_instance->setMysqlProxyServerInstance(id))
            event().Error(tag(), "Errorcode [%d] returned from setMysqlProxyServerInstance.", rc);
        std::string oldName;
        if (int rc = m_instance->getMySqlProxyServerName(oldName, m_call.tran()))
            event().Error(tag(), "Errorcode [%d] returned from getMySqlUnixUser.", rc);
        if (oldName == name) return;
        if (int rc = m_instance->setMySqlProxyServerName(name))
            event().Error(tag(), "Errorcode [%d] returned from setMySqlProxyServerName.", rc);
    }

    // Items 14251 (the value as it came) and 14252, stored when they came.
    void applyXtraBackup() {
        if (m_call.has(itemId(Item::MySqlXtraBackupEnabled))) {
            int old = 0;
            if (int rc = m_instance->getMySqlXtraBackupEnabled(old, m_call.tran()))
                event().Error(tag(), "Errorcode [%d] returned from getMySqlXtraBackupEnabled.", rc);
            const int next = static_cast<int>(m_call.findNumber(itemId(Item::MySqlXtraBackupEnabled), 0));
            if (old != next)
                if (int rc = m_instance->setMySqlXtraBackupEnabled(next))
                    event().Error(tag(), "Errorcode [%d] returned from getMySqlXtraBackupEnabled.", rc);
        }
        if (m_call.has(itemId(Item::MySqlXtraBackupBinPath)))
            if (int rc = m_instance->setMySqlXtraBackupBinPath(textOf(m_values.xtraBackupPath)))
                event().Error(tag(), "Errorcode [%d] returned from setMySqlXtraBackupBinPath.", rc);
    }

    // The settings, and what the agent reported when it checked them.
    void storeSettings(const MySqlBrowseReplyRecord* reply) {
        event().Error(tag(), "setting instance props");
        for (const StoredText& stored : kStored) {
            if (!stored.set) continue;
            if (int rc = ((*m_instance).*stored.set)(textOf(m_values.*stored.field), nullptr))
                event().Error(tag(), "Errorcode [%d] returned from %s.", rc, stored.setName);
        }
        if (!reply) return;
        if (int rc = m_instance->setMySqlDataDir(reply->message ? reply->message : ""))
            event().Error(tag(), "Errorcode [%d] returned from setMySqlDataDir.", rc);
        if (int rc = m_instance->setMySqlVersion(reply->version ? reply->version : ""))
            event().Error(tag(), "Errorcode [%d] returned from setMySqlVersion.", rc);
    }

    InstanceSetterCall& m_call;
    MySqlValues m_values;
    std::unique_ptr<MySqlInstance> m_instance;
    dbinstance::BrowseAgentSession m_session;
};

}  // namespace

long AgentsHandlers::onMsgSetMySqlInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                     char* instanceName, EvSubClient& subclient, EvEvent& event) {
    InstanceSetterCall call(kMySql, *this, info, *header, instanceName, subclient, event);
    return MySqlSetter(call).run();
}
