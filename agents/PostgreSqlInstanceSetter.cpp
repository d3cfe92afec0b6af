// The PostgreSQL instance setter: the request's values gathered into
// buffers (on modify starting from the stored ones), checked by the
// PostgreSQL browse agent on the client, then stored, with the instance, its
// dump and file-system backup sets created on create, in one transaction.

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
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/BackupContent.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/net/AgentRecords.h"
#include "platform/password/KZPassword.h"
#include "subclient/EditorItems.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace {

using dbinstance::InstanceSetterCall;

constexpr dbinstance::SetterDescriptor kPostgreSql{"EvAppMgr::onMsgSetPostgreSQLInstanceProperties",
                                                   dbinstance::Style::Newer, "PostgreSQL", true, false};
constexpr const char* kProgram = "PostgreSQLBrowseAgent";
constexpr unsigned long kProperty = 0x53000330;
constexpr unsigned long kAgentFailureStatus = 4444;
constexpr size_t kBufferSize = dbinstance::kTextFieldSize;
constexpr dbinstance::BrowseCheck kCheck{
    kProgram, AgentRecords::kPostgreSqlInit, "CKzNetwork::Attach_RemoteCommand() to [%s] returned error %s",
    "ActivityClient: SendMessage to MySqlBrowseAgent Failed.MessageType[%d], SessionError[%s]",
    "ReceiveMessage from PostgreSqlBrowseAgent Failed.SessionError[%s]"};

using Buffer = dbinstance::TextField;
using dbinstance::copyInto;
using dbinstance::textOf;

struct PostgreSqlValues {
    Buffer name{}, unixUser{}, saUser{}, saPassword{}, configFile{}, socketFile{}, binaryDirectory{}, dataDirectory{},
        archiveDirectory{}, port{}, ntPassword{}, ntUser{}, version{}, uncUser{}, uncPassword{};
    bool archiveDelete = false;
    std::string standbyOptions;
};

// The init record the browse agent checks: thirteen texts.
struct postgresqlInitData_t {
    const char* instanceName = nullptr;
    const char* unixUser = nullptr;
    const char* saUser = nullptr;
    const char* saPassword = nullptr;
    const char* configFile = nullptr;
    const char* socketFile = nullptr;
    const char* binaryDirectory = nullptr;
    const char* dataDirectory = nullptr;
    const char* archiveDirectory = nullptr;
    const char* port = nullptr;
    const char* ntPassword = nullptr;
    const char* ntUser = nullptr;
    const char* unused = "";
};
// The agent's reply: its message and the server version it found.
struct PostgreSqlReply {
    const char* unused;
    const char* message;
    const char* version;
};

enum class Kind { Name, Text, UserName, Password, ArchiveDelete, Standby, LookedUp };

struct ItemRow {
    ItemId item;
    Kind kind;
    Buffer PostgreSqlValues::*buffer;
    unsigned long record;
    const char* decryptFailure;
};

using V = PostgreSqlValues;
const ItemRow kRows[] = {
    {Item::InstanceEntry, Kind::Name, &V::name, 0x530001B9, nullptr},
    {Item::SqlWindowsAccountCredential, Kind::UserName, &V::ntUser, 0x5300024F, "failed to decrypt user name"},
    {Item::NtPassword, Kind::Password, &V::ntPassword, 0x53000250, "failed to decrypt er password"},
    {Item::SybaseVersion, Kind::Text, &V::version, 0x530003C0, nullptr},
    {Item::SybaseIqSaUserCredential, Kind::UserName, &V::saUser, 0x5300023C, "failed to decrypt user name"},
    {Item::SaPassword, Kind::Password, &V::saPassword, 0x5300023D, "failed to decrypt SA password"},
    {Item::SybaseIqUnixUserCredential, Kind::UserName, &V::unixUser, 0x5300024F, "failed to decrypt user name"},
    {Item::PostgreSqlPort, Kind::Text, &V::port, 0x53000331, nullptr},
    {Item::PostgreSqlBinaryDirectory, Kind::Text, &V::binaryDirectory, 0x53000332, nullptr},
    {Item::PostgreSqlDataDirectory, Kind::Text, &V::dataDirectory, 0x53000334, nullptr},
    {Item::PostgreSqlWalArchiveDirectory, Kind::Text, &V::archiveDirectory, 0x53000335, nullptr},
    {Item::PostgreSqlConfigFile, Kind::Text, &V::configFile, 0x53000333, nullptr},
    {Item::PostgreSqlSocketFile, Kind::Text, &V::socketFile, 0x53000336, nullptr},
    {Item::PostgreSqlArchiveDelete, Kind::ArchiveDelete, nullptr, 0x530003D2, nullptr},
    {Item::PostgreSqlUncUserCredential, Kind::UserName, &V::uncUser, 0x530005DD, "failed to decrypt UNC user name"},
    {Item::UncPassword, Kind::Password, &V::uncPassword, 0x5300023D, "failed to decrypt UNC password"},
    {Item::PostgreSqlStandbyOptions, Kind::Standby, nullptr, 0, nullptr},
    {Item::SubclientDataPolicy, Kind::LookedUp, nullptr, 0, nullptr},
    {Item::ArchivingModeFlag, Kind::LookedUp, nullptr, 0, nullptr},
    {Item::Db2ArchiveGroup, Kind::LookedUp, nullptr, 0, nullptr},
    {Item::LogBackupStreams, Kind::LookedUp, nullptr, 0, nullptr},
};

const ItemRow* rowOf(unsigned id) {
    for (const ItemRow& row : kRows)
        if (itemId(row.item) == id) return &row;
    return nullptr;
}

class PostgreSqlSetter {
public:
    explicit PostgreSqlSetter(InstanceSetterCall& call) : m_call(call) {}

    long run() {
        if (!m_call.start()) return m_call.result();
        if (!emptyPasswords()) return 0;
        const bool create = m_call.operation() == dbinstance::kCreate;
        if (!create && !readStored()) return 0;
        bool validate = false;
        if (!walk(validate)) return m_call.answered() ? dbinstance::kAnswered : 0;

        unsigned long replyType = 0;
        PostgreSqlReply reply{};
        if (!validate)
            replyType = AgentRecords::kPostgreSqlCompleted;
        else if (!check(create, replyType, reply))
            return 0;

        if (replyType == AgentRecords::kPostgreSqlFailed) {
            m_call.event().Error(tag(), "received POSTGRESQL_BROWSE_FAILED");
            m_call.answer(kAgentFailureStatus, reply.message ? reply.message : "");
            m_call.sendRecords();
            return dbinstance::kAnswered;
        }
        if (replyType != AgentRecords::kPostgreSqlCompleted &&
            replyType != AgentRecords::kPostgreSqlCompletedWithVersion) {
            m_call.event().Error(tag(), "Received Invalid Message from PostgreSQLBrowseAgent.Message Type[%ld]",
                                 static_cast<long>(replyType));
            m_call.event() << kProgram;
            return m_call.answerMessage(0, Msg::AgentProgramAnsweredOtherKind);
        }
        m_call.event().Error(tag(), "received POSTGRESQL_BROWSE_COMPLETED");
        return m_call.storeAndAnswer([&] { return complete(create); });
    }

private:
    const char* tag() const { return m_call.tag(); }

    bool emptyPasswords() {
        KZPassword passwords;
        for (Buffer* buffer : {&m_values.ntPassword, &m_values.saPassword}) {
            unsigned long capacity = buffer->size();
            if (!passwords.encrypt("", buffer->data(), &capacity)) {
                m_call.event().Error(tag(), "Failed kzpassword encryption");
                return false;
            }
        }
        return true;
    }

    // The stored values of the header's instance; false when it is not the
    // header's client's PostgreSQL instance.
    bool readStored() {
        m_call.event().Error(tag(), "lookup existing instance");
        m_instance = std::make_unique<PostgreSQLInstance>(m_call.header().instanceId);
        if (!m_call.instanceOfHeader() || m_instance->lookup() != 0) {
            m_call.event().Error(tag(), "Failed lookup; instance=%d", static_cast<int>(m_call.header().instanceId));
            return false;
        }
        PostgreSQLInstance& i = *m_instance;
        struct Read {
            int (PostgreSQLInstance::*getter)(std::string&, void*);
            Buffer PostgreSqlValues::*buffer;
            const char* failure;
        };
        const Read reads[] = {
            {&PostgreSQLInstance::getInstanceName, &V::name, "Errorcode [%d] returned from getInstanceName."},
            {&PostgreSQLInstance::getUnixUser, &V::unixUser, "Errorcode [%d] returned from getPostgreSQLUnixUser."},
            {&PostgreSQLInstance::getNTUser, &V::ntUser, "Errorcode [%d] returned from getPostgreSQLNTUser."},
            {&PostgreSQLInstance::getNTPassword, &V::ntPassword,
             "Errorcode [%d] returned from getPosgreSQLNTPassword."},
            {&PostgreSQLInstance::getSaUser, &V::saUser, "Errorcode [%d] returned from getSaUser."},
            {&PostgreSQLInstance::getSaPassword, &V::saPassword, "Errorcode [%d] returned from getSaPassword."},
            {&PostgreSQLInstance::getBinaryDirectory, &V::binaryDirectory,
             "Errorcode [%d] returned from getBinaryDirectory."},
            {&PostgreSQLInstance::getDataDirectoryPath, &V::dataDirectory,
             "Errorcode [%d] returned from getDataDirectory."},
            {&PostgreSQLInstance::getWriteAheadArchiveLogDir, &V::archiveDirectory,
             "Errorcode [%d] returned from getWriteAheadArchiveLogDir."},
            {&PostgreSQLInstance::getConfigFile, &V::configFile, "Errorcode [%d] returned from getMySqlConfigFile."},
            {&PostgreSQLInstance::getSocketFile, &V::socketFile, "Errorcode [%d] returned from getMySqlSocketFile."},
            {&PostgreSQLInstance::getPort, &V::port, "Errorcode [%d] returned from getPort."},
            {&PostgreSQLInstance::getPostgreSQLVersion, &V::version,
             "Errorcode [%d] returned from getPostgreSQLVersion."},
        };
        for (const Read& read : reads) {
            std::string value;
            if (int rc = (i.*read.getter)(value, nullptr))
                m_call.event().Error(tag(), read.failure, rc);
            else
                copyInto(m_values.*read.buffer, value);
        }
        if (int rc = i.isArchiveDeleteSet(m_values.archiveDelete))
            m_call.event().Error(tag(), "Errorcode [%d] returned from isArchiveDeleteSet.", rc);
        std::string value;
        if (int rc = i.getUNCUser(value))
            m_call.event().Error(tag(), "Errorcode [%d] returned from getUNCUser.", rc);
        else
            copyInto(m_values.uncUser, value);
        if (int rc = i.getUNCPassword(value))
            m_call.event().Error(tag(), "Errorcode [%d] returned from getUNCPassword.", rc);
        else
            copyInto(m_values.uncPassword, value);
        return true;
    }

    // Every item into its buffer; false when the request ends (a password
    // that cannot be deciphered, a text longer than its buffer).
    bool walk(bool& validate) {
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            const ItemRow* row = rowOf(id);
            if (!row) {
                m_call.event().Error(tag(), "Has received an unprocessed element type [%d-%s]", static_cast<int>(id),
                                     getMessageName(static_cast<int>(id)));
                continue;
            }
            if (row->kind != Kind::Standby && row->kind != Kind::LookedUp) validate = true;
            if (!apply(*row, value, length)) return false;
        }
        return true;
    }

    bool apply(const ItemRow& row, const char* value, unsigned length) {
        switch (row.kind) {
        case Kind::Name: {
            Buffer name{};
            if (!m_call.text(value, length, name.data(), name.size(), id(row))) return false;
            if (textOf(m_values.name) != textOf(name)) {
                m_call.record(row.record, {textOf(m_values.name), textOf(name)});
                m_values.name = name;
                std::memcpy(m_call.instanceName(), name.data(), name.size());
            }
            return true;
        }
        case Kind::Text: {
            Buffer next{};
            if (!m_call.text(value, length, next.data(), next.size(), id(row))) return false;
            Buffer& current = m_values.*row.buffer;
            if (textOf(current) != textOf(next)) {
                m_call.record(row.record, {kProperty, textOf(current), textOf(next)});
                current = next;
            }
            return true;
        }
        case Kind::UserName: {
            std::string name;
            if (!m_call.decryptUserName(value, length, name)) {
                m_call.event().Error(tag(), "%s", row.decryptFailure);
                return true;  // the stored name stays
            }
            if (name.size() >= kBufferSize) {
                m_call.event().Error(tag(), "The user name of item [%u] is longer than its buffer.", id(row));
                return false;
            }
            Buffer& current = m_values.*row.buffer;
            if (textOf(current) != name) {
                m_call.record(row.record, {textOf(current), name});
                copyInto(current, name);
            }
            return true;
        }
        case Kind::Password: {
            std::string stored;
            if (!m_call.decryptPassword(value, length, stored)) {
                m_call.event().Error(tag(), "%s", row.decryptFailure);
                return false;
            }
            Buffer& current = m_values.*row.buffer;
            if (stored.size() >= kBufferSize) {
                m_call.event().Error(tag(), "The stored form of item [%u] is longer than its buffer.", id(row));
                return false;
            }
            if (!dbinstance::samePassword(textOf(current), stored)) {
                m_call.recordPassword(row.record);
                copyInto(current, stored);
            }
            return true;
        }
        case Kind::ArchiveDelete: {
            uint32_t number = 0;
            std::memcpy(&number, value, std::min<size_t>(length, sizeof number));
            const bool on = number == 1;
            if (on != m_values.archiveDelete) {
                m_values.archiveDelete = on;
                m_call.record(on ? row.record : row.record + 1, {kProperty, std::string(m_call.instanceName())});
            }
            return true;
        }
        case Kind::Standby: m_values.standbyOptions.append(value, strnlen(value, length)); return true;
        case Kind::LookedUp:
            m_call.event().Error(tag(), "Has received an unprocessed element type [%d-%s]", static_cast<int>(id(row)),
                                 getMessageName(static_cast<int>(id(row))));
            return true;
        }
        return true;
    }

    static unsigned id(const ItemRow& row) { return itemId(row.item); }

    // The browse agent's check of the values; false (the pending message
    // set) when the agent cannot be reached.
    bool check(bool create, unsigned long& replyType, PostgreSqlReply& reply) {
        postgresqlInitData_t init;
        init.instanceName = m_values.name.data();
        init.unixUser = m_values.unixUser.data();
        init.saUser = m_values.saUser.data();
        init.saPassword = m_values.saPassword.data();
        init.configFile = m_values.configFile.data();
        init.socketFile = m_values.socketFile.data();
        init.binaryDirectory = m_values.binaryDirectory.data();
        init.dataDirectory = m_values.dataDirectory.data();
        init.archiveDirectory = m_values.archiveDirectory.data();
        init.port = m_values.port.data();
        init.ntPassword = m_values.ntPassword.data();
        init.ntUser = m_values.ntUser.data();
        if (!dbinstance::checkWithBrowseAgent(m_call, m_session, kCheck, create ? "-new" : "-modify", &init,
                                              sizeof init, replyType, &reply, sizeof reply))
            return false;
        if (replyType == AgentRecords::kPostgreSqlCompletedWithVersion) {
            m_call.event().Error(tag(), "PostGreSql response [%s] [%s]", reply.message, reply.version);
            if (reply.version && *reply.version) copyInto(m_values.version, reply.version);
        }
        return true;
    }

    // After the agent's completion, in the segment's transaction.
    bool complete(bool create) {
        if (create && !createInstance()) return false;
        storeProperties();
        if (!m_values.standbyOptions.empty() && !storeStandbyOptions()) return false;
        if (m_call.has(itemId(Item::Db2ArchiveGroup)) &&
            !dbinstance::applyLogStoragePolicy(m_call, m_call.findNumber(itemId(Item::Db2ArchiveGroup), 0),
                                               dbinstance::LogPolicyScope::FileSystemBackupSet))
            return false;
        if (m_call.has(itemId(Item::LogBackupStreams)) &&
            !dbinstance::applyLogBackupStreams(m_call, m_call.findNumber(itemId(Item::LogBackupStreams), 0)))
            return false;
        if (int rc = m_instance->update(m_call.tran())) {
            m_call.event().Error(tag(), "Errorcode [%d] returned from update.", rc);
            return false;
        }
        return true;
    }

    // A default subclient of `app`: content "\" and the marks.
    bool prepareDefault(ApplicationId& app, bool fileSystem) {
        auto* sc = dynamic_cast<PostgreSQLSubclient*>(app.getSubclient());
        DBtran* tran = m_call.tran();
        if (!sc || sc->lookup(tran) != 0) return false;
        BackupContent content;
        content.addToContent("\\");
        sc->setDefaultSubclient();
        if (fileSystem) sc->setFSSubclient(true);
        sc->simpleAddToFiles(content);
        return sc->update(tran) == 0 && sc->updateContent(tran) == 0;
    }

    bool createInstance() {
        EvEvent& event = m_call.event();
        event.Error(tag(), "creating new instance");
        ApplicationId dump;
        if (m_call.createEntity(DefaultDumpBackupSetName, "default", dump) != 0) return false;
        Instance* created = dump.getInstance();
        unsigned long instanceId = 0;
        if (!created || created->getInstanceId(instanceId) != 0) {
            event.Error(tag(), "Failed lookup; instance=%d", 0);
            return false;
        }
        m_call.header().instanceId = static_cast<uint32_t>(instanceId);
        m_instance = std::make_unique<PostgreSQLInstance>(instanceId);
        if (m_instance->lookup(m_call.tran()) != 0 || !prepareDefault(dump, false)) {
            event.Error(tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
            return false;
        }
        event.Error(tag(), "creating new instance");
        ApplicationId fileSystem;
        if (m_call.createEntity(DefaultFSBackupSetName, "default", fileSystem) != 0) return false;
        BackupSet* set = fileSystem.getBackupSet();
        unsigned long setId = 0;
        if (set) set->getBackupSetId(setId);
        PostgreSQLBackupSet backupSet(setId);
        if (backupSet.lookup(m_call.tran()) != 0 || backupSet.setDefaultFSBackupSet(true) != 0 ||
            backupSet.update(m_call.tran()) != 0 || !prepareDefault(fileSystem, true)) {
            event.Error(tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
            return false;
        }
        if (!m_call.has(itemId(Item::SubclientDataPolicy))) return true;
        return dbinstance::associateDefaultPolicy(m_call, dump, false) &&
               dbinstance::associateDefaultPolicy(m_call, fileSystem, true);
    }

    void storeProperties() {
        EvEvent& event = m_call.event();
        event.Error(tag(), "setting instance props");
        PostgreSQLInstance& i = *m_instance;
        struct Write {
            int (PostgreSQLInstance::*setter)(const std::string&, void*);
            Buffer PostgreSqlValues::*buffer;
            const char* failure;
            bool skipEmpty;
        };
        const Write writes[] = {
            {&PostgreSQLInstance::setUnixUser, &V::unixUser, "Errorcode [%d] returned from setUnixUser.", false},
            {&PostgreSQLInstance::setNTUser, &V::ntUser, "Errorcode [%d] returned from setNTUser.", false},
            {&PostgreSQLInstance::setNTPassword, &V::ntPassword, "Errorcode [%d] returned from setNTPassword.", false},
            {&PostgreSQLInstance::setSaUser, &V::saUser, "Errorcode [%d] returned from setSaUser.", false},
            {&PostgreSQLInstance::setSaPassword, &V::saPassword, "Errorcode [%d] returned from setSaPassword.", false},
            {&PostgreSQLInstance::setBinaryDirectory, &V::binaryDirectory,
             "Errorcode [%d] returned from setBinaryDirectory.", false},
            {&PostgreSQLInstance::setDataDirectoryPath, &V::dataDirectory,
             "Errorcode [%d] returned from setDataDirectoryPath.", false},
            {&PostgreSQLInstance::setWriteAheadArchiveLogDir, &V::archiveDirectory,
             "Errorcode [%d] returned from setWriteAheadArchiveLogDir.", false},
            {&PostgreSQLInstance::setConfigFile, &V::configFile, "Errorcode [%d] returned from setConfigFile.", false},
            {&PostgreSQLInstance::setSocketFile, &V::socketFile, "Errorcode [%d] returned from setSocketFile.", false},
            {&PostgreSQLInstance::setPort, &V::port, "Errorcode [%d] returned from setPort.", false},
            {&PostgreSQLInstance::setPostgreSQLVersion, &V::version,
             "Errorcode [%d] returned from setPostgreSQLVersion.", true},
        };
        for (const Write& write : writes) {
            const std::string value = textOf(m_values.*write.buffer);
            if (write.skipEmpty && value.empty()) continue;
            if (int rc = (i.*write.setter)(value, nullptr)) event.Error(tag(), write.failure, rc);
        }
        if (int rc = i.setArchiveDeleteFlag(m_values.archiveDelete))
            event.Error(tag(), "Errorcode [%d] returned from setArchiveDeleteFlag.", rc);
        if (!textOf(m_values.uncUser).empty())
            if (int rc = i.setUNCUser(textOf(m_values.uncUser)))
                event.Error(tag(), "Error code [%d] returned from setUNCUser", rc);
        if (!textOf(m_values.uncPassword).empty())
            if (int rc = i.setUNCPassword(textOf(m_values.uncPassword)))
                event.Error(tag(), "Error code [%d] returned from setUNCPassword", rc);
    }

    bool storeStandbyOptions();

    InstanceSetterCall& m_call;
    PostgreSqlValues m_values;
    std::unique_ptr<PostgreSQLInstance> m_instance;
    dbinstance::BrowseAgentSession m_session;
};

// The standby settings of the joined 14324 chunks.
bool PostgreSqlSetter::storeStandbyOptions() {
    EvEvent& event = m_call.event();
    DBtran* tran = m_call.tran();
    event.DebugLvl(tag(), 8, "Found PgSQL Standby Settings [%s]", m_values.standbyOptions.c_str());
    App::DBStandbyOptions options;
    if (options.unserialize(m_values.standbyOptions) != 0)
        event.Error(tag(), "Failed to unserialize standbyOptions XML [%s]", m_values.standbyOptions.c_str());
    PostgreSQLInstance& self = *m_instance;
    unsigned long selfId = m_call.header().instanceId;

    const bool enabled = options.getint64(App::DBStandbyOptionsFields::isStandbyBackupEnabled) != 0;
    bool storedEnabled = false;
    self.isStandbyBackupEnabled(storedEnabled, tran);
    if (enabled != storedEnabled) {
        if (int rc = self.setStandbyBackupEnabled(enabled)) {
            event.Error(tag(), "Error returned from setStandbyBackupEnabled, Error Code [%d]", rc);
            return false;
        }
        if (enabled)
            if (int rc = self.setDBRole(1, tran)) {
                event.Error(tag(), "Error returned from setDBRole, Error Code [%d]", rc);
                return false;
            }
        m_call.record(enabled ? 0x5300060E : 0x5300060D, {kProperty});
    }

    unsigned long oldStandby = 0;
    self.getStandbyInstance(oldStandby, tran);
    unsigned long newStandby = 0;
    if (auto* entity =
            options.getObjectAccessor<KzEntities::InstanceEntity>(false, App::DBStandbyOptionsFields::standbyInstance))
        newStandby = static_cast<unsigned long>(entity->getint64(KzEntities::InstanceEntityFields::instanceId));
    if (oldStandby > 0 && (!enabled || oldStandby != newStandby)) {
        PostgreSQLInstance old(oldStandby);
        if (old.lookup(tran) != 0) {
            event.Error(tag(), "Failed lookup; instance=%d", static_cast<int>(oldStandby));
        } else {
            if (int rc = old.setIsStandbyInstance(false, tran)) {
                event.Error(
                    tag(), "Error returned from setIsStandbyInstance while unsetting for instance[%d], Error Code [%d]",
                    static_cast<int>(oldStandby), rc);
                return false;
            }
            if (int rc = old.setPrimaryInstance(0, tran)) {
                event.Error(tag(), "Failed to set property from setPrimaryInstance for instance %d. ErrorCode[%d]",
                            static_cast<int>(oldStandby), rc);
                return false;
            }
        }
    }
    if (oldStandby != newStandby) {
        if (int rc = self.setStandbyInstance(newStandby)) {
            event.Error(tag(), "Error returned from setStandbyInstance, Error Code [%d]", rc);
            return false;
        }
        m_call.record(0x5300060F, {kProperty, oldStandby, newStandby});
        if (newStandby > 0) {
            PostgreSQLInstance standby(newStandby);
            if (int rc = standby.setIsStandbyInstance(true, tran)) {
                event.Error(tag(),
                            "Error returned from setIsStandbyInstance  while setting for instance[%d], Error Code [%d]",
                            static_cast<int>(newStandby), rc);
                return false;
            }
            if (int rc = standby.setPrimaryInstance(selfId, tran)) {
                event.Error(tag(), "Failed to set property from setPrimaryInstance for instance %d. ErrorCode[%d]",
                            static_cast<int>(newStandby), rc);
                return false;
            }
            if (int rc = standby.setDBRole(2, tran)) {
                event.Error(tag(), "Failed to set property setDBRole to STANDBY. ErrorCode[%d]", rc);
                return false;
            }
        }
    }

    struct MasterFlag {
        const FkField& field;
        int (PostgreSQLInstance::*read)(bool&, void*);
        int (PostgreSQLInstance::*write)(bool, void*);
        const char* failure;
        unsigned long on, off;
    };
    const MasterFlag flags[] = {
        {App::DBStandbyOptionsFields::useMasterForDataBackup, &PostgreSQLInstance::isUseMasterForDataBackup,
         &PostgreSQLInstance::setUseMasterForDataBackup,
         "Error returned from setUseMasterForDataBackup, Error Code [%d]", 0x53000611, 0x53000610},
        {App::DBStandbyOptionsFields::useMasterForLogBackup, &PostgreSQLInstance::isUseMasterForLogBackup,
         &PostgreSQLInstance::setUseMasterForLogBackup, "Error returned from setUseMasterForLogBackup, Error Code [%d]",
         0x53000613, 0x53000612},
    };
    for (const MasterFlag& flag : flags) {
        const bool next = options.getint64(flag.field) != 0;
        bool stored = false;
        (self.*flag.read)(stored, tran);
        if (next == stored) continue;
        if (int rc = (self.*flag.write)(next, nullptr)) {
            event.Error(tag(), flag.failure, rc);
            return false;
        }
        m_call.record(next ? flag.on : flag.off, {kProperty});
    }
    return true;
}

}  // namespace

long AgentsHandlers::onMsgSetPostgreSQLInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                          char* instanceName, EvSubClient& subclient, EvEvent& event) {
    InstanceSetterCall call(kPostgreSql, *this, info, *header, instanceName, subclient, event);
    return PostgreSqlSetter(call).run();
}
