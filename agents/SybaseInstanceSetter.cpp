// The Sybase instance setter (5): the request's settings gathered into a
// working set (on modify starting from the stored one), the instance
// created and the working set written, then checked by the Sybase browse
// agent on the client, whose facts of the server and its backup servers are
// stored before the console is answered.

#include "agents/AgentChannel.h"
#include "agents/AgentsHandlers.h"
#include "agents/BrowseAgentCheck.h"
#include "agents/InstanceSetterFrame.h"
#include "agents/SharedInstanceItems.h"
#include "agents/SybaseBackupServers.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "framework/ReleaseCheck.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/net/AgentRecords.h"
#include "platform/password/KZPassword.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

using dbinstance::InstanceSetterCall;

constexpr dbinstance::SetterDescriptor kSybase{"EvAppMgr::onMsgSetSybaseInstanceProperties", dbinstance::Style::Newer,
                                               "Sybase", false, false};
constexpr const char* kShortTag = "onMsgSetSybaseInstanceProperties";
constexpr const char* kProgram = "ClSybBrowseAgent";
constexpr unsigned long kInit2Release = 15;
constexpr unsigned long kAgentFailureStatus = 4444;
constexpr unsigned long kRenameRecord = 0x530001B9, kPasswordRecord = 0x53000202, kBlockSizeRecord = 0x53000473,
                        kDiscoveryOn = 0x530001D3, kDiscoveryOff = 0x530001D4, kBackupServerRecord = 0x53000244;
constexpr size_t kFieldSize = 1024;
constexpr size_t kBackupServerRecordSize = 216, kBackupServerNameAt = 88, kBackupServerNameSize = 64;

using Field = std::array<char, kFieldSize>;

// The eleven texts of the working set, in the order of the init record.
enum Text {
    kName,
    kUnixUser,
    kSaUser,
    kSaPassword,
    kHome,
    kAse,
    kOcs,
    kConfigFile,
    kSharedMemory,
    kNtUser,
    kNtPassword,
    kTextCount
};

// The init record: the eleven texts.
struct SybBrowseInitRecord {
    const char* texts[kTextCount];
};
// The agent's reply: the facts of the server; a failure's text is field 3.
struct SybBrowseReplyRecord {
    uint32_t serverId;
    uint32_t serverStatus;
    const char* serverNetName;
    uint32_t serverClass;
    const char* version;
    uint32_t pageSize;
    uint32_t maxPageSize;
    const char* backupServers;
};

enum class Kind { Name, Plain, UserName, Password };

struct TextRow {
    ItemId item;
    Kind kind;
    int (SybaseInstance::*read)(std::string&, void*);
    int (SybaseInstance::*write)(const std::string&, void*);
    const char* setterName;
    unsigned long record;
};

// In working-set order; the name is read through the instance and written as the server's name.
const TextRow kRows[kTextCount] = {
    {Item::InstanceEntry, Kind::Name, nullptr, &SybaseInstance::setServerName, "setServerName", kRenameRecord},
    {Item::SybaseUnixUserCredential, Kind::UserName, &SybaseInstance::getSybaseUnixUser,
     &SybaseInstance::setSybaseUnixUser, "setSybaseUnixUser", 0x53000201},
    {Item::SybaseSaUserCredential, Kind::UserName, &SybaseInstance::getSaUser, &SybaseInstance::setSaUser, "setSaUser",
     0x5300023C},
    {Item::SybaseSaPassword, Kind::Password, &SybaseInstance::getSaPassword, &SybaseInstance::setSaPassword,
     "setSaPassword", kPasswordRecord},
    {Item::SybaseHome, Kind::Plain, &SybaseInstance::getSybaseHome, &SybaseInstance::setSybaseHome, "setSybaseHome",
     0x5300023E},
    {Item::SybaseAse, Kind::Plain, &SybaseInstance::getSybaseASE, &SybaseInstance::setSybaseASE, "setSybaseASE",
     0x5300023F},
    {Item::SybaseOcs, Kind::Plain, &SybaseInstance::getSybaseOCS, &SybaseInstance::setSybaseOCS, "setSybaseOCS",
     0x53000243},
    {Item::SybaseConfigFilePath, Kind::Plain, &SybaseInstance::getSybaseConfigFilePath,
     &SybaseInstance::setSybaseConfigFilePath, "setSybaseConfigFilePath", 0x53000241},
    {Item::SybaseSharedMemoryDir, Kind::Plain, &SybaseInstance::getSharedMemoryDir, &SybaseInstance::setSharedMemoryDir,
     "setSharedMemoryDir", 0x53000242},
    {Item::SybaseNtUserCredential, Kind::UserName, &SybaseInstance::getSybaseNTUser, &SybaseInstance::setSybaseNTUser,
     "setSybaseNTUser", 0x53000201},
    {Item::SybaseNtPassword, Kind::Password, &SybaseInstance::getSybaseNTPassword, &SybaseInstance::setSybaseNTPassword,
     "setSybaseNTPassword", kPasswordRecord},
};

std::string textOf(const Field& field) { return std::string(field.data(), strnlen(field.data(), field.size())); }

// False when `value` does not fit the field with its NUL.
bool copyInto(Field& field, const std::string& value) {
    if (value.size() >= field.size()) return false;
    field.fill('\0');
    std::memcpy(field.data(), value.data(), value.size());
    return true;
}

// A 32-bit number of the agent, sign-extended.
unsigned long long widened(int32_t value) { return static_cast<unsigned long long>(static_cast<int64_t>(value)); }

class SybaseSetter {
public:
    explicit SybaseSetter(InstanceSetterCall& call) : m_call(call) {}
    ~SybaseSetter() {
        for (Field& field : m_texts) OPENSSL_cleanse(field.data(), field.size());
    }
    SybaseSetter(const SybaseSetter&) = delete;
    SybaseSetter& operator=(const SybaseSetter&) = delete;

    long run() {
        SetInstancePropertiesHeaderItem& h = m_call.header();
        m_init2 = isClientAtOrAboveRelease(h.clientId, kInit2Release, nullptr);
        nameTheAudit();
        if (!m_call.start()) return m_call.result();
        if (!emptyPasswords()) return 0;
        const bool create = m_call.operation() == dbinstance::kCreate;
        // Without item 2011 a new instance is named by the request's name.
        if (create && !m_call.has(itemId(Item::InstanceEntry))) copyInto(m_texts[kName], m_call.instanceName());
        if (!create) {
            const long found = findInstance();
            if (found != kGoOn) return found;
        }
        const long gathered = gather();
        if (gathered != kGoOn) return gathered;
        if (!m_call.beginSegment()) return 0;
        if (create) {
            if (!createInstance()) return m_call.answered() ? dbinstance::kAnswered : 0;
        } else {
            autoDiscovery();
        }
        writeWorkingSet(create);
        if (!m_call.commitSegment()) return 0;

        unsigned long replyType = AgentRecords::kSybaseCompleted;
        SybBrowseReplyRecord reply{};
        if (m_settingsChanged && !check(create, replyType, reply)) {
            m_call.answerMessage(kAgentFailureStatus, Msg::AgentProgramNotReached);
            m_call.sendRecords();
            return dbinstance::kAnswered;
        }
        return answerReply(create, replyType, reply);
    }

private:
    static constexpr long kGoOn = -1;
    const char* tag() const { return m_call.tag(); }
    SybaseInstance& instance() { return *m_instance; }

    // Item 2011 names the audit's instance when the request's buffer is empty.
    void nameTheAudit() {
        char* name = m_call.instanceName();
        unsigned length = 0;
        const char* value = name[0] == '\0' ? m_call.find(itemId(Item::InstanceEntry), &length) : nullptr;
        if (!value || length <= sizeof(uint32_t)) return;
        const size_t size = strnlen(value + sizeof(uint32_t), length - sizeof(uint32_t));
        if (size > kInstanceNameMax) return;
        std::memcpy(name, value + sizeof(uint32_t), size);
        name[size] = '\0';
    }

    bool emptyPasswords() {
        KZPassword passwords;
        for (Text text : {kSaPassword, kNtPassword}) {
            unsigned long capacity = m_texts[text].size();
            if (!passwords.encrypt("", m_texts[text].data(), &capacity))
                m_call.event().Error(tag(), "Failed kzpassword encryption");
        }
        return true;
    }

    // A modify: the instance must be one of the client's; its stored working set.
    long findInstance() {
        EvEvent& event = m_call.event();
        const SetInstancePropertiesHeaderItem& h = m_call.header();
        event.DebugLvl(tag(), 5, "GUI request to set properties on client[%d], appType[%d], instance[%d]",
                       static_cast<int>(h.clientId), static_cast<int>(h.appTypeId), static_cast<int>(h.instanceId));
        std::list<unsigned long> ids;
        std::list<std::string> names;
        ClientApplicationList::getInstanceList(ids, names, 2, h.clientId, 5, nullptr, 1);
        if (std::find(ids.begin(), ids.end(), static_cast<unsigned long>(h.instanceId)) == ids.end()) {
            event.DebugLvl(tag(), 5, "Client[%d], apptype[%d] do not have Instance[%d], unable to update property.",
                           static_cast<int>(h.clientId), static_cast<int>(h.appTypeId), static_cast<int>(h.instanceId));
            return m_call.answer(0, "Request to update invalid instance, please check VoVizu.log");
        }
        event.DebugLvl(tag(), 5, "Client[%d], apptype[%d] has Instance[%d], go ahead with property update.",
                       static_cast<int>(h.clientId), static_cast<int>(h.appTypeId), static_cast<int>(h.instanceId));
        event.Error(tag(), "lookup existing instance");
        m_instance = std::make_unique<SybaseInstance>(h.instanceId);
        if (m_instance->lookup() != 0) {
            event.Error(tag(), "Failed lookup; instance=%d", static_cast<int>(h.instanceId));
            return 0;
        }
        for (size_t i = 0; i < kTextCount; ++i) {
            const TextRow& row = kRows[i];
            std::string stored;
            const int rc =
                row.read ? (instance().*row.read)(stored, nullptr) : instance().getInstanceName(stored, nullptr);
            if (rc != 0 && rc != kEntityNotFound) {
                event.Error(tag(), "Errorcode [%d] reading the instance's item [%u].", rc, itemId(row.item));
                continue;
            }
            if (rc == 0) copyInto(m_texts[i], stored);
        }
        unsigned long blockSize = 0;
        if (int rc = instance().getSybaseBlockSize(blockSize); rc != 0 && rc != kEntityNotFound)
            event.Error(tag(), "Errorcode [%d] returned from getSybaseBlockSize.", rc);
        m_blockSize = blockSize;
        return kGoOn;
    }

    // The setting items into the working set, each recorded.
    long gather() {
        EvEvent& event = m_call.event();
        for (size_t i = 0; i < kTextCount; ++i) {
            const TextRow& row = kRows[i];
            unsigned length = 0;
            const char* value = m_call.find(itemId(row.item), &length);
            if (!value) continue;
            m_settingsChanged = true;
            const std::string old = textOf(m_texts[i]);
            std::string next;
            switch (row.kind) {
            case Kind::Name:
                next = length > sizeof(uint32_t)
                           ? std::string(value + sizeof(uint32_t),
                                         strnlen(value + sizeof(uint32_t), length - sizeof(uint32_t)))
                           : std::string();
                break;
            case Kind::Plain: next.assign(value, strnlen(value, length)); break;
            case Kind::UserName:
                // An undecipherable name leaves the stored one.
                if (!m_call.decryptUserName(value, length, next)) {
                    event.Error(tag(), "failed to decrypt user name");
                    continue;
                }
                break;
            case Kind::Password: {
                std::string clear;
                if (!m_call.decryptPassword(value, length, next, clear)) {
                    event.Error(tag(), "failed to decrypt er password");
                    return 0;
                }
                if (clear.size() > 100)
                    event.DebugLvl(tag(), 5,
                                   "INFORMIX_PASSWORD_ITEM: Something Wrong. Length of decrypted password too big "
                                   "(%ld chars)",
                                   static_cast<long>(clear.size()));
                bool same = true;
                const bool compared = EvExternal(0).compareToOldPassword(old, clear, same);
                OPENSSL_cleanse(clear.data(), clear.size());
                if (!copyInto(m_texts[i], next)) return refuseLong(row.item);
                if (compared && !same) m_call.recordPassword(row.record);
                continue;
            }
            }
            if (!copyInto(m_texts[i], next)) return refuseLong(row.item);
            if (row.kind != Kind::Name) {
                m_call.record(row.record, {old, next});
            } else if (next != old) {
                m_nameChanged = true;
                m_call.record(row.record, {old, next});
            }
        }
        if (m_call.operation() == dbinstance::kModify && !readChosenServerName())
            return m_call.answer(0,
                                 "Item 14017 is not a backup server record of 216 bytes whose name at byte 88 ends "
                                 "within 64 bytes.");
        unsigned length = 0;
        if (const char* value = m_call.find(itemId(Item::SybaseBlockSize), &length)) {
            m_settingsChanged = true;
            const uint64_t next = dbinstance::itemNumber(value, length);
            m_call.record(kBlockSizeRecord,
                          {static_cast<unsigned long>(m_blockSize), static_cast<unsigned long>(next)});
            m_blockSize = next;
        }
        return kGoOn;
    }

    long refuseLong(ItemId item) {
        m_call.event().Error(tag(), "Item [%u] is longer than its field of %zu bytes.", itemId(item), kFieldSize);
        return m_call.answer(0, "Item " + std::to_string(itemId(item)) + " is longer than " +
                                    std::to_string(kFieldSize - 1) + " bytes.");
    }

    bool createInstance() {
        EvEvent& event = m_call.event();
        SetInstancePropertiesHeaderItem& h = m_call.header();
        h.instanceId = 0;
        ApplicationId app;
        event.Error(tag(), "creating new instance");
        const std::string name = textOf(m_texts[kName]);
        char* buffer = m_call.instanceName();
        if (!name.empty() && name.size() <= kInstanceNameMax) std::memcpy(buffer, name.c_str(), name.size() + 1);
        if (m_call.createEntity(DefaultDummyBackupSetName, "default", app) != 0) return false;
        Instance* created = app.getInstance();
        unsigned long instanceId = 0;
        if (created) created->getInstanceId(instanceId);
        m_instance = std::make_unique<SybaseInstance>(instanceId);
        if (!created || m_instance->lookup(m_call.tran()) != 0) {
            event.Error(tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
            return false;
        }
        h.instanceId = static_cast<uint32_t>(instanceId);
        return !m_call.has(itemId(Item::SubclientDataPolicy)) || dbinstance::associateDefaultPolicy(m_call, app, true);
    }

    // Item 14010 of a modify, recorded once written.
    void autoDiscovery() {
        unsigned length = 0;
        const char* value = m_call.find(itemId(Item::SybaseDiscoveryFlags), &length);
        if (!value) return;
        const int next = static_cast<int>(dbinstance::itemNumber(value, length));
        int old = 0;
        if (int rc = instance().getDbAutoDiscovery(old, m_call.tran()); rc != 0 && rc != kEntityNotFound)
            m_call.event().Error(tag(), "Errorcode [%d] returned from getDbAutoDiscovery.", rc);
        if (old == next) return;
        if (int rc = instance().setDbAutoDiscovery(next, m_call.tran())) {
            m_call.event().Error(tag(), "Errorcode [%d] returned from setDbAutoDiscovery.", rc);
            return;
        }
        m_call.record(next ? kDiscoveryOn : kDiscoveryOff, {0UL});
    }

    void writeWorkingSet(bool create) {
        EvEvent& event = m_call.event();
        DBtran* tran = m_call.tran();
        event.Error(tag(), "setting instance props");
        if (!create && m_nameChanged) {
            int rc = instance().setInstanceName(textOf(m_texts[kName]), tran);
            if (rc == 0) rc = instance().update(tran);
            if (rc) event.Error(kShortTag, "Failed to set Instance Name. Error [%d]", rc);
        }
        for (size_t i = 0; i < kTextCount; ++i) {
            const TextRow& row = kRows[i];
            if (int rc = (instance().*row.write)(textOf(m_texts[i]), tran))
                event.Error(tag(), "Errorcode [%d] returned from %s.", rc, row.setterName);
        }
        if (int rc = instance().setSybaseBlockSize(static_cast<unsigned long>(m_blockSize), tran))
            event.Error(tag(), "Errorcode [%d] returned from setSybaseBlockSize.", rc);
        if (create)
            if (int rc = instance().setBackupServerId(0, tran))
                event.Error(tag(), "Errorcode [%d] returned from setBackupServerId.", rc);
    }

    // The session with the browse agent; both init types carry the eleven texts.
    bool check(bool create, unsigned long& replyType, SybBrowseReplyRecord& reply) {
        SybBrowseInitRecord init{};
        for (size_t i = 0; i < kTextCount; ++i) init.texts[i] = m_texts[i].data();
        const dbinstance::BrowseCheck check{
            kProgram, m_init2 ? AgentRecords::kSybaseInit2 : AgentRecords::kSybaseInit,
            "CKzNetwork::Attach_RemoteCommand() to [%s] returned error %s",
            "ActivityClient: SendMessage to ClSybBrowseAgent Failed.MessageType[%d], SessionError[%s]",
            "ReceiveMessage from ClSybBrowseAgent Failed.SessionError[%s]"};
        return dbinstance::checkWithBrowseAgent(m_call, m_session, check, create ? "-new" : "-modify", &init,
                                                sizeof init, replyType, &reply, sizeof reply);
    }

    long answerReply(bool create, unsigned long replyType, const SybBrowseReplyRecord& reply) {
        EvEvent& event = m_call.event();
        if (replyType == AgentRecords::kSybaseFailed) {
            event.Error(tag(), "received SYB_BROWSE_FAILED");
            m_call.answer(kAgentFailureStatus, reply.serverNetName ? reply.serverNetName : "");
            m_call.sendRecords();
            return dbinstance::kAnswered;
        }
        if (replyType != AgentRecords::kSybaseCompleted && replyType != AgentRecords::kSybaseCompleted2) {
            event.Error(tag(), "Received Invalid Message from ClSybBrowseAgent.Message Type[%ld]",
                        static_cast<long>(replyType));
            event << kProgram;
            return m_call.answerMessage(0, Msg::AgentProgramAnsweredOtherKind);
        }
        event.Error(tag(), replyType == AgentRecords::kSybaseCompleted ? "received SYB_BROWSE_COMPLETED"
                                                                       : "received SYB_BROWSE_COMPLETED2");
        if (!m_call.beginSegment()) return 0;
        if (m_settingsChanged) storeFacts(reply);
        if (!create) backupServer();
        if (int rc = instance().update(m_call.tran())) event.Error(tag(), "Errorcode [%d] returned from update.", rc);
        if (!m_call.commitSegment()) return 0;
        event.Error(tag(), "returning success to gui");
        m_call.answer(1, "");
        m_call.sendRecords();
        return dbinstance::kAnswered;
    }

    // The server's facts and its backup servers, as the agent found them.
    void storeFacts(const SybBrowseReplyRecord& reply) {
        EvEvent& event = m_call.event();
        DBtran* tran = m_call.tran();
        SybaseInstance& i = instance();
        auto logged = [&](int rc, const char* setter) {
            if (rc) event.Error(tag(), "Errorcode [%d] returned from %s.", rc, setter);
        };
        logged(i.setSybaseServerId(static_cast<int>(reply.serverId), tran), "setSybaseServerId");
        logged(i.setSybaseServerStatus(static_cast<int>(reply.serverStatus), tran), "setSybaseServerStatus");
        logged(i.setSybaseServerNetName(reply.serverNetName ? reply.serverNetName : "", tran),
               "setSybaseServerNetName");
        logged(i.setSybaseServerClass(static_cast<int>(reply.serverClass), tran), "setSybaseServerClass");
        logged(i.setSybaseVersion(reply.version ? reply.version : "", tran), "setSybaseVersion");
        logged(i.setSybasePageSize(static_cast<int>(reply.pageSize), tran), "setSybasePageSize");
        logged(i.setSybaseMaxPageSize(static_cast<int>(reply.maxPageSize), tran), "setSybaseMaxPageSize");
        event.Error(tag(), "before backup server list");
        std::vector<SybBkupServer_t> servers;
        ParseSybBackupServerInfo(reply.backupServers ? reply.backupServers : "", servers);
        std::list<unsigned long long> ids, seconds, fourths;
        std::list<std::string> thirds, names, sixths;
        for (const SybBkupServer_t& server : servers) {
            ids.push_back(widened(server.backupServerId));
            seconds.push_back(widened(server.serverValue2));
            thirds.push_back(server.serverText3);
            fourths.push_back(widened(server.serverValue4));
            names.push_back(server.backupServerName);
            sixths.push_back(server.serverText6);
        }
        logged(i.setBackupServerList(ids, seconds, thirds, fourths, names, sixths, tran), "setBackupServerList");
        event.Error(tag(), "after backup server list");
    }

    // Item 14018 of a modify, named by the stored list and item 14017.
    void backupServer() {
        EvEvent& event = m_call.event();
        DBtran* tran = m_call.tran();
        unsigned length = 0;
        const char* value = m_call.find(itemId(Item::SybaseBackupServerId), &length);
        if (!value) return;
        const int next = static_cast<int>(dbinstance::itemNumber(value, length));
        int old = 0;
        if (int rc = instance().getBackupServerId(old, tran); rc != 0 && rc != kEntityNotFound)
            event.Error(tag(), "Errorcode [%d] returned from getBackupServerId.", rc);
        if (old == next) return;
        if (int rc = instance().setBackupServerId(next, tran)) {
            event.Error(tag(), "Errorcode [%d] returned from setBackupServerId.", rc);
            return;
        }
        std::string oldName;
        std::list<unsigned long long> ids, seconds, fourths;
        std::list<std::string> thirds, names, sixths;
        if (int rc = instance().getBackupServerList(ids, seconds, thirds, fourths, names, sixths, tran);
            rc != 0 && rc != kEntityNotFound) {
            event.Error(tag(), "Errorcode [%d] returned from getBackupServerList.", rc);
        } else {
            auto name = names.begin();
            for (unsigned long long id : ids) {
                if (id == widened(old)) oldName = *name;
                ++name;
            }
        }
        m_call.record(kBackupServerRecord, {oldName, m_chosenServerSent ? m_chosenServerName : oldName});
    }

    // The name of item 14017: its whole record, the name ended within its
    // field; false (logged) when the item is not such a record.
    bool readChosenServerName() {
        unsigned length = 0;
        const char* value = m_call.find(itemId(Item::SybaseBackupServer), &length);
        if (!value) return true;
        const char* at = value + kBackupServerNameAt;
        const size_t size = length >= kBackupServerRecordSize ? strnlen(at, kBackupServerNameSize) : 0;
        if (length < kBackupServerRecordSize || size == kBackupServerNameSize) {
            m_call.event().Error(tag(), "Item 14017 of %u bytes holds no backup server record.", length);
            return false;
        }
        m_chosenServerName.assign(at, size);
        m_chosenServerSent = true;
        return true;
    }

    InstanceSetterCall& m_call;
    std::unique_ptr<SybaseInstance> m_instance;
    std::array<Field, kTextCount> m_texts{};
    uint64_t m_blockSize = 0;
    bool m_settingsChanged = false, m_nameChanged = false, m_init2 = false, m_chosenServerSent = false;
    std::string m_chosenServerName;
    dbinstance::BrowseAgentSession m_session;
};

}  // namespace

long AgentsHandlers::onMsgSetSybaseInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                      char* instanceName, EvSubClient& subclient, EvEvent& event) {
    InstanceSetterCall call(kSybase, *this, info, *header, instanceName, subclient, event);
    return SybaseSetter(call).run();
}
