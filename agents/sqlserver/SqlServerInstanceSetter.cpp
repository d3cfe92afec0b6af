// The SQL Server instance setter of the current agent (types 81 and 602):
// the first walk gathers the request, the authentication is settled and the
// account verified on the client before anything is written, then the
// creation with its defaults, the account and the second walk's settings
// go in one transaction; the alert and the audit follow its commit.

#include "agents/AgentsHandlers.h"
#include "agents/InstanceSetterFrame.h"
#include "agents/SharedInstanceItems.h"
#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/AppType.h"
#include "catalogue/SqlFailure.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/sqlagent/CSQLAnalysisServerDll.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <openssl/crypto.h>

#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

using dbinstance::InstanceSetterCall;

constexpr dbinstance::SetterDescriptor kSqlServer{
    "EvAppMgr::onMsgSetSQL61InstanceProperties", dbinstance::Style::Newer, "SQL Server", false, false, true};
constexpr const char* kBackupSetName = "defaultBackupSet";
constexpr const char* kSubclientName = "default";
constexpr const char* kDatabaseEngine = "DataBase Engine";
constexpr const char* kAnalysisServices = "Analysis Services";
constexpr const char* kStreamsParameter = "SQL Backup streams";
constexpr int kDefaultStreams = 2;
constexpr unsigned long kWindows = 1, kAccount = 2;
constexpr int kDefaultBufferCount = 20, kDefaultMaxTransferSize = 2097152, kDefaultReadBufferKb = 2048;
constexpr int kDatabaseSubclient = 1;
constexpr unsigned long kDefaultConversion = 3;

// What the first walk gathered.
struct Request {
    bool dataPolicyCame = false;
    bool serverTypeCame = false;
    std::string serverType;
    bool userCame = false;
    std::string user;
    bool passwordCame = false;
    std::string storedPassword;  // the stored form of the password that came
    unsigned long authType = 0;
    bool overrideGlobal = false;
};

// A password's stored form opened for one check; wiped when it ends.
class ClearPassword {
public:
    explicit ClearPassword(const std::string& stored) {
        std::vector<char> buffer(InstanceSetterCall::kCopySize, '\0');
        unsigned long capacity = buffer.size();
        if (!stored.empty() && KZPassword().decrypt(stored.c_str(), buffer.data(), &capacity))
            m_text.assign(buffer.data());
        OPENSSL_cleanse(buffer.data(), buffer.size());
    }
    ~ClearPassword() { OPENSSL_cleanse(m_text.data(), m_text.size()); }
    ClearPassword(const ClearPassword&) = delete;
    ClearPassword& operator=(const ClearPassword&) = delete;
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

class SqlServerSetter {
public:
    explicit SqlServerSetter(InstanceSetterCall& call) : m_call(call) {}

    long run() {
        if (!m_call.start()) return m_call.result();
        if (!firstWalk()) return 0;
        m_creating = m_call.operation() == dbinstance::kCreate;
        m_withAccount = m_call.header().appTypeId != AppType::SqlServerSrm;
        if (!m_creating && !findInstance()) return 0;
        if (m_withAccount) {
            const long settled = settleAccount();
            if (settled != 1) return settled;
        }
        if (!m_call.beginSegment()) return 0;
        const long written = write();
        if (written != 1) {
            m_call.rollbackSegment();
            return written;
        }
        if (!m_call.commitSegment()) return 0;
        m_call.sendRecords();
        return 1;
    }

private:
    const char* tag() const { return m_call.tag(); }
    uint32_t number(const char* value, unsigned length) const {
        uint32_t n = 0;
        std::memcpy(&n, value, length < sizeof n ? length : sizeof n);
        return n;
    }

    bool firstWalk() {
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            if (id == itemId(Item::SubclientDataPolicy)) {
                m_request.dataPolicyCame = true;
            } else if (id == itemId(Item::SqlServerType)) {
                m_request.serverTypeCame = true;
                m_request.serverType.assign(value, strnlen(value, length));
                m_call.event().DebugLvl(tag(), 5, "server type = %s", m_request.serverType.c_str());
            } else if (id == itemId(Item::SqlWindowsAccountCredential)) {
                if (!m_call.decryptUserName(value, length, m_request.user)) {
                    m_call.event().Error(tag(), "failed to decrypt er user name");
                    return false;
                }
                m_request.userCame = true;
            } else if (id == itemId(Item::NtPassword)) {
                if (!m_call.decryptPassword(value, length, m_request.storedPassword)) {
                    m_call.event().Error(tag(), "failed to decrypt er password");
                    return false;
                }
                m_request.passwordCame = !m_request.storedPassword.empty();
            } else if (id == itemId(Item::SqlUseWindowsAuth)) {
                m_request.authType = number(value, length) == 1 ? kWindows : kAccount;
                if (m_request.authType == kWindows) {
                    m_request.user.clear();
                    m_request.storedPassword.clear();
                }
            } else if (id == itemId(Item::SqlOverrideGlobalAuth)) {
                m_request.overrideGlobal = number(value, length) == 1;
            }
        }
        // The reset flag is searched for apart, so the walk kept its place.
        if (m_request.dataPolicyCame) m_call.logPolicyItems();
        return true;
    }

    bool findInstance() {
        if (!m_call.instanceOfHeader()) return false;
        m_instance = std::make_unique<MsSqlInstance>(m_call.header().instanceId);
        if (m_instance->lookup() != 0) {
            m_call.event().Error(tag(), "Failed lookup; instance=%d", static_cast<int>(m_call.header().instanceId));
            return false;
        }
        return true;
    }

    // Settles the authentication that applies and verifies its account on
    // the client: 1 verified, 0 refused unanswered, 100 answered.
    long settleAccount() {
        unsigned long type = m_request.authType;
        std::string user = m_request.user, storedPassword = m_request.storedPassword;
        if (!m_creating && m_request.userCame && !m_request.passwordCame) m_instance->getUserPassword(storedPassword);
        if (!m_request.overrideGlobal) {
            MSSQLAuthentication authentication;
            unsigned long mode = 0;
            std::string inheritedUser, inheritedPassword;
            int level = 0;
            const int rc = m_creating
                               ? authentication.getAgentMSSQLAuthentication(m_call.header().clientId, mode,
                                                                            inheritedUser, inheritedPassword, &level)
                               : authentication.getMSSQLAuthentication(m_call.header().instanceId, mode, inheritedUser,
                                                                       inheritedPassword, true, &level);
            if (rc != 0 || mode == 0) {
                m_call.event().Error(tag(), "No authentication information at higher levels for instance [%s].",
                                     m_call.instanceName());
                return answerWithName(SqlFailure::NoInheritedAuthentication);
            }
            m_call.event().DebugLvl(tag(), 5, "Using authentication type: [%lu] - [%s] set at level [%d].", mode,
                                    mode == kWindows ? "Windows" : "Username and password", level);
            type = mode;
            if (mode == kAccount) {
                user = inheritedUser;
                storedPassword = inheritedPassword;
            }
        }
        const bool accepted = m_request.overrideGlobal
                                  ? (type == kAccount && m_request.userCame) ||
                                        (type == kWindows && !m_request.userCame && !m_request.passwordCame)
                                  : type != 0;
        if (!accepted) {
            m_call.event().Error(tag(), "Did not verify user. Wrong parameters received.");
            return 0;
        }
        std::string serverType = m_request.serverType;
        if (!m_creating) m_instance->getServerType(serverType);
        if (type == kWindows) {
            user.clear();
            storedPassword.clear();
        }
        return verify(serverType, user, storedPassword) ? 1 : answerWithName(SqlFailure::AccountNotVerified);
    }

    bool verify(const std::string& serverType, const std::string& user, const std::string& storedPassword) {
        const ClearPassword password(storedPassword);
        std::string error;
        bool verified = true;
        if (serverType == kDatabaseEngine) {
            CSQLServerDll server;
            verified = server.verifyUser(m_call.header().clientId, user, password.text(), m_call.instanceName());
            error = server.lastError();
        } else if (serverType == kAnalysisServices) {
            CSQLAnalysisServerDll server;
            verified = server.verifyUser(m_call.header().clientId, user, password.text(), m_call.instanceName());
            error = server.lastError();
        }
        if (!verified) m_call.event().Error(tag(), "Error : [%s]", error.c_str());
        return verified;
    }

    long answerWithName(unsigned long messageId) {
        m_call.event() << m_call.instanceName();
        return m_call.answerMessage(0, messageId);
    }

    // Everything the request writes, in the segment: 1, 0 or 100.
    long write() {
        if (m_creating && !create()) return m_call.answered() ? dbinstance::kAnswered : 0;
        if (m_withAccount && m_request.userCame && !m_request.storedPassword.empty()) {
            const long stored = storeAccount();
            if (stored != 1) return stored;
        }
        return secondWalk() ? 1 : 0;
    }

    bool create() {
        ApplicationId app;
        if (m_call.createEntity(kBackupSetName, kSubclientName, app) != 0) return false;
        Instance* created = app.getInstance();
        unsigned long instanceId = 0;
        if (!created || created->getInstanceId(instanceId) != 0) {
            m_call.event().Error(tag(), "Failed to create ApplicationId for instance, error [%d]", -1);
            m_call.setPending(SqlFailure::InstanceNotCreated);
            return false;
        }
        m_call.header().instanceId = static_cast<uint32_t>(instanceId);
        m_instance = std::make_unique<MsSqlInstance>(instanceId);
        m_instance->lookup(m_call.tran());
        if (m_request.serverTypeCame) {
            if (int rc = m_instance->setServerType(m_request.serverType, m_call.tran())) {
                m_call.event().DebugLvl(tag(), 7, "setSqlServerType failed. Error [%s]",
                                        m_instance->getErrorString(rc).c_str());
                return false;
            }
        }
        BackupSet* backupSet = app.getBackupSet();
        if (!backupSet || backupSet->lookup(m_call.tran()) != 0 || backupSet->setHidden() != 0 ||
            backupSet->update(m_call.tran()) != 0) {
            m_call.event().Error(tag(), "Failed to hide the default backup set of instance [%s].",
                                 m_call.instanceName());
            return false;
        }
        SubclientConf* subclient = app.getSubclient();
        if (!subclient || subclient->lookup(m_call.tran()) != 0 || subclient->setDefaultSubclient() != 0) {
            m_call.event().Error(tag(), "Failed to mark the default subclient of instance [%s].",
                                 m_call.instanceName());
            return false;
        }
        if (m_withAccount && !subclientDefaults(app, *subclient)) return false;
        if (subclient->update(m_call.tran()) != 0) {
            m_call.event().Error(tag(), "Failed to update the default subclient of instance [%s].",
                                 m_call.instanceName());
            return false;
        }
        return !m_withAccount || !m_request.dataPolicyCame || dbinstance::associateDefaultPolicy(m_call, app, true);
    }

    bool subclientDefaults(ApplicationId& app, SubclientConf& subclient) {
        int streams = kDefaultStreams;
        if (int rc = KZGlobalParam().get(kStreamsParameter, streams, m_call.tran()); rc != 0) {
            if (rc != KZGP_NOT_FOUND)
                m_call.event().DebugLvl(tag(), 5, "Fetching the property %s returned errorcode %d", kStreamsParameter,
                                        rc);
            streams = kDefaultStreams;
        }
        m_call.event().DebugLvl(tag(), 5, "Setting data and log backup streams as %d", streams);
        auto* sql = dynamic_cast<MsSqlSubclient*>(&subclient);
        DBtran* tran = m_call.tran();
        if (!sql || sql->setLogBkpStream(streams, tran) != 0 || sql->setDataBkpStream(streams, tran) != 0 ||
            sql->setSQLSubclientType(kDatabaseSubclient, tran) != 0 ||
            sql->setBkpCOnversion(kDefaultConversion, tran) != 0 ||
            sql->SetTunable_BufferCount(kDefaultBufferCount, tran) != 0 ||
            sql->SetTunable_MaxTransferSize(kDefaultMaxTransferSize, tran) != 0 ||
            sql->setReadBufferSizeInKiloBytes(kDefaultReadBufferKb, tran) != 0) {
            m_call.event().Error(tag(), "Failed to set the defaults of the default subclient of instance [%s].",
                                 m_call.instanceName());
            return false;
        }
        unsigned long subclientId = 0;
        app.getAppId(subclientId);
        CreateArchConfigArgs_t args;
        args.appId = subclientId;
        args.tran = tran;
        CreateArchConfigRet_t created;
        ArchiveManagerOQ().createArchConfig(&args, &created);
        return true;
    }

    long storeAccount() {
        std::string previous;
        m_instance->getUserName(previous, m_call.tran());
        if (m_instance->setUserName(m_request.user, m_call.tran()) != 0 ||
            m_instance->setUserPassword(m_request.storedPassword, m_call.tran()) != 0 ||
            m_instance->update(m_call.tran()) != 0) {
            m_call.rollbackSegment();
            return m_call.answerMessage(0, SqlFailure::AccountNotStored);
        }
        if (previous != m_request.user) m_call.record(0x530000BD, {previous, m_request.user});
        m_call.record(0x530000BE, {});
        return 1;
    }

    bool secondWalk() {
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            const uint32_t n = number(value, length);
            if (id == itemId(Item::Db2ArchiveGroup)) {
                if (!indexPolicy(n)) return false;
            } else if (id == itemId(Item::VdiTimeout)) {
                if (!vdiTimeout(n)) return false;
            } else if (id == itemId(Item::SqlInstanceFlags)) {
                if (!useVss(n != 0)) return false;
            } else if (id == itemId(Item::ClientVersion)) {
                if (!version(length > 4 ? std::string(value + 4, strnlen(value + 4, length - 4)) : std::string()))
                    return false;
            } else if (id == itemId(Item::SqlUseWindowsAuth)) {
                if (!switchSetting(n, &MsSqlInstance::getMSSQLUseWindowsAuth, &MsSqlInstance::setMSSQLUseWindowsAuth,
                                   "Unable to getMSSQLUseWindowsAuth, error [%d]",
                                   "Unable to setMSSQLUseWindowsAuth, error [%d]", 0x53000329, 0x5300032A))
                    return false;
            } else if (id == itemId(Item::SqlOverrideGlobalAuth)) {
                if (!switchSetting(n, &MsSqlInstance::getMSSQLOverrideGlobalAuth,
                                   &MsSqlInstance::setMSSQLOverrideGlobalAuth,
                                   "Unable to getMSSQLOverrideGlobalAuth, error [%d]",
                                   "Unable to setMSSQLOverrideGlobalAuth, error [%d]", 0x530001F6, 0x530001F7))
                    return false;
            }
        }
        return true;
    }

    // Item 4012 over the instance's applications, nested in the segment: set
    // on a create, recorded on either.
    bool indexPolicy(uint32_t policy) {
        DBtran tran;
        if (long rc = tran.startTran()) {
            m_call.event().Error(tag(), "Failed to set archive group. DBTran::startTran() failed error [%d/%s].",
                                 static_cast<int>(rc), tran.errorText().c_str());
            return false;
        }
        const SetInstancePropertiesHeaderItem& h = m_call.header();
        std::list<std::string> applications;
        ClientApplicationList::getApplications(applications, h.halvornId, h.clientId, h.appTypeId, h.instanceId, 0,
                                               &tran, false);
        for (const std::string& text : applications) {
            ApplicationId app(text, &tran);
            if (app.getApplicationId(&tran) != 0) {
                m_call.event().Error(tag(), "Failed to set archive group. Failed to get ApplicationId.");
                tran.rollbackTran();
                return false;
            }
            if (m_creating) {
                if (int rc = app.setIndexArchiveGroup(policy, &tran)) {
                    m_call.event().Error(tag(), "failed to set index archive group for ApplicationId error [%d]", rc);
                    tran.rollbackTran();
                    return false;
                }
            }
        }
        if (long rc = tran.commitTran()) {
            m_call.event().Error(tag(), "Failed to set archive group. Commit failed error [%d/%s].",
                                 static_cast<int>(rc), tran.errorText().c_str());
            return false;
        }
        char name[1024] = {};
        EvExternal(0).getArchiveGroupName(static_cast<int>(policy), name, nullptr, m_call.tran());
        m_call.record(0x530001FB, {std::string(name)});
        return true;
    }

    bool vdiTimeout(uint32_t wanted) {
        unsigned long current = 0;
        if (int rc = m_instance->getVDITimeout(current, m_call.tran())) {
            m_call.event().Error(tag(), "failed to getVDITimeout, error [%d]", rc);
            current = 0;
        }
        if (current == wanted) return true;
        if (int rc = m_instance->setVDITimeout(wanted, m_call.tran())) {
            m_call.event().Error(tag(), "failed to setVDITimeout, error [%d]", rc);
            return false;
        }
        m_call.record(0x530001F5, {current, static_cast<unsigned long>(wanted)});
        return true;
    }

    bool useVss(bool wanted) {
        bool current = false;
        m_instance->isUseVSS(current, m_call.tran());
        if (current == wanted) return true;
        if (int rc = m_instance->setUseVSS(wanted, m_call.tran()); rc > 0) {
            m_call.event().Error(tag(), "failed to setUseVSS, error [%d]", rc);
            return false;
        }
        m_call.record(wanted ? 0x530001F9 : 0x530001FA, {0UL});
        return true;
    }

    bool version(const std::string& wanted) {
        std::string current;
        m_instance->getSQLVersion(current, m_call.tran());
        if (current == wanted) return true;
        if (int rc = m_instance->setSQLVersion(wanted, m_call.tran()); rc > 0) {
            m_call.event().Error(tag(), "failed to setSQLVersion, error [%d]", rc);
            return false;
        }
        m_call.record(0x530001F8, {current, wanted});
        return true;
    }

    bool switchSetting(uint32_t wanted, int (MsSqlInstance::*read)(unsigned long&, void*),
                       int (MsSqlInstance::*write)(unsigned long, void*), const char* readFailure,
                       const char* writeFailure, unsigned long onRecord, unsigned long offRecord) {
        unsigned long current = 0;
        if (int rc = ((*m_instance).*read)(current, m_call.tran())) m_call.event().Error(tag(), readFailure, rc);
        if (current == wanted) return true;
        if (int rc = ((*m_instance).*write)(wanted, m_call.tran())) {
            m_call.event().Error(tag(), writeFailure, rc);
            return false;
        }
        m_call.record(wanted != 0 ? onRecord : offRecord, {0UL});
        return true;
    }

    InstanceSetterCall& m_call;
    Request m_request;
    bool m_creating = false;
    bool m_withAccount = true;
    std::unique_ptr<MsSqlInstance> m_instance;
};

}  // namespace

long AgentsSqlserverHandlers::onMsgSetSQL61InstanceProperties(MessageInfo* info,
                                                              SetInstancePropertiesHeaderItem* header,
                                                              char* instanceName, EvSubClient& subclient,
                                                              EvEvent& event) {
    InstanceSetterCall call(kSqlServer, AgentsHandlers::of(app()), info, *header, instanceName, subclient, event);
    return SqlServerSetter(call).run();
}
