// The Sybase IQ instance setter (126): the instance created, found by the
// header's id or by name, or deleted first, the items applied while they
// are walked, then at the end item the Sybase IQ agent on the client checks
// the instance and its one reply is answered. The create and the walk up
// to the check are one segment.

#include "agents/AgentChannel.h"
#include "agents/AgentsHandlers.h"
#include "agents/InstanceSetterFrame.h"
#include "agents/SharedInstanceItems.h"
#include "agents/SnapshotInstanceItems.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/net/AgentRecords.h"
#include "platform/password/KZPassword.h"
#include "subclient/EditorItems.h"

#include <openssl/crypto.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using dbinstance::InstanceSetterCall;

constexpr dbinstance::SetterDescriptor kSybaseIq{"EvAppMgr::onMsgSetSybaseIQInstanceProperties",
                                                 dbinstance::Style::Older, "Sybase IQ", false, false};
constexpr const char* kProgram = "ClSybIQAgent";
constexpr unsigned long kInstanceArgument = 0x53000337, kServerNameRecord = 0x5300033B;
constexpr long kCheckFailed = 4444;
constexpr size_t kTextSize = 1024;
// A stored password longer than this, deciphered, is reported.
constexpr size_t kPasswordReportLength = 100;

const dbinstance::SnapshotTexts kSnapshotTexts{
    "Unable to set snap backup Commandline subclient, failed with error[%d]",
    "Unable to set snap backup for LogCommandline subclient, failed with error[%d]",
    "Failed to remove full backup reference time for ApplicationId, error [%d]",
    "Failed to remove incr backup reference time for ApplicationId, error [%d]",
    "Error [%d] returned from setNetAppSnapToTapeProxyToUse"};

// Item 4012 departs in its event, its record and its old policy.
const dbinstance::LogPolicyDepartures kLogPolicyDepartures{0x500000CB, false, true};

// The texts of the instance, compared and set byte-wise.
struct TextRow {
    ItemId item;
    int (SybaseIQInstance::*read)(std::string&, void*);
    int (SybaseIQInstance::*write)(const std::string&, void*);
    unsigned long record;
    const char* setterName;
};

const TextRow kTextRows[] = {
    {Item::SybaseIqHome, &SybaseIQInstance::getSybaseIQHome, &SybaseIQInstance::setSybaseIQHome, 0x53000338,
     "setSybaseIQHome"},
    {Item::SybaseIqOcs, &SybaseIQInstance::getSybaseIQOCS, &SybaseIQInstance::setSybaseIQOCS, 0x5300033A,
     "setSybaseIQOCS"},
    {Item::SybaseIqAse, &SybaseIQInstance::getSybaseIQASE, &SybaseIQInstance::setSybaseIQASE, 0x53000339,
     "setSybaseIQASE"},
    {Item::SybaseIqCatalogDbspacePath, &SybaseIQInstance::getSybaseIQCatalogDbspcPath,
     &SybaseIQInstance::setSybaseIQCatalogDbspcPath, 0x5300033C, "setSybaseIQCatalogDbspcPath"},
    {Item::SybaseIqMainStorePath, &SybaseIQInstance::getSybaseIQMainStorePath,
     &SybaseIQInstance::setSybaseIQMainStorePath, 0x5300033D, "setSybaseIQMainStorePath"},
};

// The users, stored as they are deciphered, never recorded.
struct UserRow {
    ItemId item;
    int (SybaseIQInstance::*write)(const std::string&, void*);
};

const UserRow kUserRows[] = {
    {Item::SqlWindowsAccountCredential, &SybaseIQInstance::setSybaseIQNTUser},
    {Item::SybaseIqSaUserCredential, &SybaseIQInstance::setSaUser},
    {Item::SybaseIqUnixUserCredential, &SybaseIQInstance::setSybaseIQUnixUser},
};

// The passwords, each compared with its own stored password.
struct PasswordRow {
    ItemId item;
    int (SybaseIQInstance::*read)(std::string&, void*);
    int (SybaseIQInstance::*write)(const std::string&, void*);
};

const PasswordRow kPasswordRows[] = {
    {Item::NtPassword, &SybaseIQInstance::getSybaseIQNTPassword, &SybaseIQInstance::setSybaseIQNTPassword},
    {Item::SaPassword, &SybaseIQInstance::getSaPassword, &SybaseIQInstance::setSaPassword},
};

// The agent's reply: its text first, then texts this setter does not read.
struct SybaseIqReply {
    const char* text;
    const char* second;
    const char* third;
};

// The characters of a stored password once deciphered; 0 when it does not decipher.
size_t clearLength(const std::string& stored) {
    std::string clear(InstanceSetterCall::kCopySize, '\0');
    unsigned long capacity = clear.size();
    const size_t length =
        KZPassword().decrypt(stored.c_str(), clear.data(), &capacity) ? std::strlen(clear.c_str()) : 0;
    OPENSSL_cleanse(clear.data(), clear.size());
    return length;
}

template <class Row, size_t N>
const Row* rowOf(const Row (&rows)[N], unsigned id) {
    for (const Row& row : rows)
        if (itemId(row.item) == id) return &row;
    return nullptr;
}

class SybaseIqSetter {
public:
    explicit SybaseIqSetter(InstanceSetterCall& call) : m_call(call) {}

    long run() {
        if (!m_call.start()) return m_call.result();
        m_call.logPolicyItems();
        if (!renamed()) return 0;
        switch (m_call.operation()) {
        case dbinstance::kDelete: return removal();
        case dbinstance::kCreate:
            if (!m_call.beginSegment()) return 0;
            if (!create()) return m_call.answered() ? dbinstance::kAnswered : 0;
            break;
        default:
            if (!m_call.beginSegment() || !find()) return 0;
        }
        m_snapshot = std::make_unique<dbinstance::SnapshotInstanceItems>(m_call, *m_instance, kSnapshotTexts);
        const long walked = walk();
        if (walked != 1) return finished(walked);
        m_call.sendRecords();
        return finished(1);
    }

private:
    const char* tag() const { return m_call.tag(); }

    // Once the check's success was answered, the request has its answer.
    long finished(long result) {
        if (!m_call.answered() || result == dbinstance::kAnswered || result == kCheckFailed) return result;
        if (result != 1) m_call.event().Error(tag(), "The request failed after its check was answered.");
        return dbinstance::kAnswered;
    }

    // Item 14301 replaces the instance name; false when it does not fit.
    bool renamed() {
        unsigned length = 0;
        const char* value = m_call.find(itemId(Item::SybaseIqServerName), &length);
        if (!value) return true;
        if (!m_call.text(value, length, m_call.instanceName(), kInstanceNameMax + 1, itemId(Item::SybaseIqServerName)))
            return false;
        m_call.event().DebugLvl(tag(), 5, "instance Name:[%s]", m_call.instanceName());
        return true;
    }

    bool create() {
        ApplicationId app;
        if (m_call.createEntity(dbinstance::defaultBackupsetName, "default", app) != 0) return false;
        DBtran* tran = m_call.tran();
        SubclientConf* sc = app.getSubclient();
        auto* instance = dynamic_cast<SybaseIQInstance*>(app.getInstance());
        unsigned long instanceId = 0;
        if (!sc || !instance || sc->lookup(tran) != 0 || sc->setDefaultSubclient() != 0 || sc->update(tran) != 0 ||
            instance->getInstanceId(instanceId) != 0) {
            m_call.event().Error(tag(), "Failed to create ApplicationId for instance, error [%d]", -1);
            m_call.setPending(Msg::InstanceNotCreated);
            return false;
        }
        m_call.header().instanceId = static_cast<uint32_t>(instanceId);
        m_owned = std::make_unique<SybaseIQInstance>(instanceId);
        m_instance = m_owned.get();
        if (m_instance->lookup(tran) != 0) {
            m_call.event().Error(tag(), "Failed lookup; instance=%d", static_cast<int>(instanceId));
            return false;
        }
        m_instance->setServerName(m_call.instanceName(), tran);
        return !m_call.has(itemId(Item::SubclientDataPolicy)) || dbinstance::associateDefaultPolicy(m_call, app, false);
    }

    // By the header's id (the instance must be the header's), or by name
    // with the server name following the name.
    bool find() {
        SetInstancePropertiesHeaderItem& h = m_call.header();
        DBtran* tran = m_call.tran();
        const bool byName = h.instanceId == 0;
        if (byName) {
            InstanceByName names;
            unsigned long instanceId = 0;
            if (names.getInstanceId(h.clientId, h.appTypeId, m_call.instanceName(), &instanceId, tran) != 1 ||
                instanceId == 0)
                return false;
            h.instanceId = static_cast<uint32_t>(instanceId);
        } else if (!m_call.instanceOfHeader()) {
            return false;
        }
        m_owned = std::make_unique<SybaseIQInstance>(h.instanceId);
        m_instance = m_owned.get();
        if (m_instance->lookup(tran) != 0) {
            m_call.event().Error(tag(), "Failed lookup; instance=%d", static_cast<int>(h.instanceId));
            return false;
        }
        if (byName) {
            std::string stored;
            if (int rc = m_instance->getServerName(stored, tran); rc != 0 && rc != kEntityNotFound)
                m_call.event().Error(tag(), "Errorcode [%d] returned from getServerName.", rc);
            if (stored != m_call.instanceName() && m_instance->setServerName(m_call.instanceName(), tran) == 0)
                m_call.record(kServerNameRecord,
                              {kInstanceArgument, kInstanceArgument, stored, std::string(m_call.instanceName())});
        }
        std::string version;
        if (int rc = m_instance->getSybaseIQVersion(version, tran); rc != 0 && rc != kEntityNotFound)
            m_call.event().Error(tag(), "Errorcode [%d] returned from getOracleVersion.", rc);
        if (version.empty())
            m_call.event().Error(tag(), "Sybase Version still blank; will request again with DBSTATUS.");
        return true;
    }

    // A name not found removes nothing.
    long removal() {
        InstanceByName names;
        unsigned long instanceId = 0;
        const SetInstancePropertiesHeaderItem& h = m_call.header();
        if (names.getInstanceId(h.clientId, h.appTypeId, m_call.instanceName(), &instanceId) != 1 || instanceId == 0)
            return 0;
        return m_call.deleteInstance();
    }

    long walk() {
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            if (id == itemId(Item::End)) {
                const long checked = endItem();
                if (checked != 1) return checked;
            } else if (!apply(id, value, length)) {
                return m_call.answered() ? dbinstance::kAnswered : 0;
            }
        }
        return m_call.commitSegment() ? 1 : 0;
    }

    bool apply(unsigned id, const char* value, unsigned length) {
        uint32_t number = 0;
        std::memcpy(&number, value, length < sizeof number ? length : sizeof number);
        if (dbinstance::SnapshotInstanceItems::handles(id)) return m_snapshot->apply(id, value, length);
        if (id == itemId(Item::Db2ArchiveGroup))
            return dbinstance::applyLogStoragePolicy(m_call, number, dbinstance::LogPolicyScope::AllSubclients,
                                                     kLogPolicyDepartures);
        if (id == itemId(Item::SybaseIqDataStreams)) return dbinstance::applyLogBackupStreams(m_call, number);
        if (const TextRow* row = rowOf(kTextRows, id)) return text(*row, value, length);
        if (const UserRow* row = rowOf(kUserRows, id)) {
            std::string name;
            if (m_call.decryptUserName(value, length, name))
                (m_instance->*row->write)(name, m_call.tran());
            else
                m_call.event().Error(tag(), "failed to decrypt user name");
            return true;
        }
        if (const PasswordRow* row = rowOf(kPasswordRows, id)) {
            password(*row, value, length);
            return true;
        }
        m_call.event().Error(tag(), "Has received an unprocessed element type [%u-%s]", id,
                             getMessageName(static_cast<int>(id)));
        return true;
    }

    bool text(const TextRow& row, const char* value, unsigned length) {
        char next[kTextSize] = {};
        if (!m_call.text(value, length, next, sizeof next, itemId(row.item))) return false;
        std::string stored;
        if (int rc = (m_instance->*row.read)(stored, m_call.tran()); rc != 0 && rc != kEntityNotFound) {
            m_call.event().Error(tag(), "Errorcode [%d] returned from getSybaseIQHome.", rc);
            return true;
        }
        if (stored == next) return true;
        // Recorded only once stored; the walk goes on either way.
        if (int rc = (m_instance->*row.write)(next, m_call.tran())) {
            m_call.event().Error(tag(), "Errorcode [%d] returned from %s.", rc, row.setterName);
            return true;
        }
        m_call.record(row.record, {kInstanceArgument, stored, std::string(next)});
        return true;
    }

    void password(const PasswordRow& row, const char* value, unsigned length) {
        std::string next, clear;
        if (!m_call.decryptPassword(value, length, next, clear)) {
            m_call.event().Error(tag(), "failed to decrypt er password");
            return;
        }
        std::string stored;
        (m_instance->*row.read)(stored, m_call.tran());
        if (const size_t length = clearLength(stored); length > kPasswordReportLength)
            m_call.event().DebugLvl(
                tag(), 5, "INFORMIX_PASSWORD_ITEM: Something Wrong. Length of decrypted password too big (%zu chars)",
                length);
        bool same = true;
        const bool compared = EvExternal(0).compareToOldPassword(stored, clear, same);
        OPENSSL_cleanse(clear.data(), clear.size());
        if (!compared || same) return;
        if ((m_instance->*row.write)(next, m_call.tran()) == 0) m_call.recordPassword(0x53000202);
    }

    // The end item: the segment committed, then the agent's one reply.
    long endItem() {
        if (!m_call.commitSegment()) return 0;
        EvEvent& event = m_call.event();
        const SetInstancePropertiesHeaderItem& h = m_call.header();
        const std::string program = dbinstance::programOnClient(kProgram, h.clientId);
        const std::string arguments = "-I " + std::to_string(h.instanceId) + " -INSTANCE";
        event.Error(tag(), "remoteExecutableName:[%s]", program.c_str());
        event.Error(tag(), "commandLineArgs = %s", arguments.c_str());
        std::string host, error;
        const auto unreachable = [&](const std::string& reason, const char* line) {
            event.Error(tag(), line, host.c_str(), reason.c_str());
            event << host.c_str() << program.c_str();
            m_call.setPending(Msg::AgentProgramNotReached);
            return 0;
        };
        if (!dbinstance::clientHost(h.clientId, host, error))
            return unreachable(error, "KZSession::attach() to [%s] returned errString:[%s]");
        dbinstance::BrowseAgentSession session;
        if (CYulError rc = session.attach(host, program, arguments); rc.IsError())
            return unreachable(rc.AsString(), "KZSession::attach() to [%s] returned errString:[%s]");
        event.Error(tag(), "waiting to recv msg from [%s]", host.c_str());
        unsigned long replyType = 0;
        SybaseIqReply reply{};
        if (CYulError rc = session.receive(replyType, &reply, sizeof reply); rc.IsError()) {
            event.Error(tag(), "ReceiveMessage from ClSybBrowseAgent Failed.SessionError[%s]", rc.AsString().c_str());
            return unreachable(rc.AsString(), "KZSession::attach() to [%s] returned errString:[%s]");
        }
        event.Error(tag(), "recved msg from [%s]", host.c_str());
        if (replyType == AgentRecords::kSybaseIqInstanceChecked) {
            event.Error(tag(), "received SYBIQ_MSG_INST_BROWSE_COMPLETE");
            event.Error(tag(), "returning success to gui");
            m_call.answer(1, "");
            return 1;
        }
        if (replyType == AgentRecords::kSybaseIqCheckFailed) {
            event.Error(tag(), "received SYBIQ_MSG_BROWSE_FAILED");
            m_call.answer(kCheckFailed, reply.text ? reply.text : "");
            return kCheckFailed;
        }
        event.Error(tag(), "Received Invalid Message from ClSybIQBrowseAgent.  Message Type[%ld]",
                    static_cast<long>(replyType));
        event << "ClSybIQBrowseAgent";
        return m_call.answerMessage(0, Msg::AgentProgramAnsweredOtherKind);
    }

    InstanceSetterCall& m_call;
    std::unique_ptr<SybaseIQInstance> m_owned;
    SybaseIQInstance* m_instance = nullptr;
    std::unique_ptr<dbinstance::SnapshotInstanceItems> m_snapshot;
};

}  // namespace

long AgentsHandlers::onMsgSetSybaseIQInstanceProperties(MessageInfo* info, SetInstancePropertiesHeaderItem* header,
                                                        char* instanceName, EvSubClient& subclient, EvEvent& event) {
    InstanceSetterCall call(kSybaseIq, *this, info, *header, instanceName, subclient, event);
    return SybaseIqSetter(call).run();
}
