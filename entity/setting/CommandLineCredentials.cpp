#include "catalogue/items/CommandLineCredentials.h"
#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/InstallCompletion.h"
#include "framework/LegacyFrame.h"
#include "framework/RightsChecks.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvExternal.h"
#include "platform/password/KZPassword.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "subclient/EditorItems.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetPropsFromCmdLine";
constexpr auto kSetPropsFromCmdLine = LegacyFrame<NoRecord>::tagged(kTag).checksSession();

constexpr uint32_t kAgentNameChanged = 0x530000A2, kExchangeNameChanged = 0x530000A3,
                   kAgentPasswordChanged = 0x530000A4, kExchangePasswordChanged = 0x530000A5,
                   kSqlNameChanged = 0x530000A6, kSqlPasswordChanged = 0x530000A7;
constexpr long kAgentAlert = 3020, kAgentTypeAlert = 3021, kChangeCondition = 7;
constexpr int kInstallCheck = 2;
constexpr unsigned long kStoredFormSize = 4104, kSqlPasswordSize = 2048;
// Instance ids 0 and 1 name no Oracle-style instance (1 is the default instance).
constexpr unsigned long kFirstNamedInstance = 2;

struct Header {
    uint32_t halvornId, clientId, appType, instanceId, backupSetId, subclientId;
};

bool readFailed(int rc) { return rc != 0 && rc != kEntityNotFound; }

// The accessors of one agent-account target.
template <class Entity>
struct AccountAccessors {
    int (Entity::*getName)(std::string&, void*);
    int (Entity::*setName)(const std::string&, void*);
    int (Entity::*getPassword)(std::string&, void*);
    int (Entity::*setPassword)(const std::string&, void*);
    const char* nameAccessor;
    const char* passwordAccessor;
};

constexpr AccountAccessors<ApplicationTypeNTAPDataMigrator> kDataMigratorAccount{
    &ApplicationTypeNTAPDataMigrator::getUserName,
    &ApplicationTypeNTAPDataMigrator::setUserName,
    &ApplicationTypeNTAPDataMigrator::getUserPassword,
    &ApplicationTypeNTAPDataMigrator::setUserPassword,
    "UserName",
    "UserPassword"};
constexpr AccountAccessors<ApplicationTypeSharePointV2Doc> kSharePointAccount{
    &ApplicationTypeSharePointV2Doc::getRemoteSQLSrvUserName,
    &ApplicationTypeSharePointV2Doc::setRemoteSQLSrvUserName,
    &ApplicationTypeSharePointV2Doc::getRemoteSQLSrvUserPassword,
    &ApplicationTypeSharePointV2Doc::setRemoteSQLSrvUserPassword,
    "RemoteSQLSrvUserName",
    "RemoteSQLSrvUserPassword"};
constexpr AccountAccessors<MsExchangeMBoxInstance> kExchangeAccount{&MsExchangeMBoxInstance::getUserName,
                                                                    &MsExchangeMBoxInstance::setUserName,
                                                                    &MsExchangeMBoxInstance::getUserPassword,
                                                                    &MsExchangeMBoxInstance::setUserPassword,
                                                                    "UserName",
                                                                    "UserPassword"};

// One request: the header's entities, what the items collected, the alert
// and the one answer.
class CommandLineCredentials {
public:
    explicit CommandLineCredentials(LegacyCall& call) : m_call(call) {
        m_alert.setAlert(kAgentAlert, nullptr);
        m_alert.setCondition(kChangeCondition);
        m_alert.setWhomId(static_cast<long>(call.userId()), nullptr);
    }
    ~CommandLineCredentials() { OPENSSL_cleanse(m_sqlPassword.data(), m_sqlPassword.size()); }

    void run() {
        unsigned id = 0, length = 0;
        for (char* item = m_call.firstItem(&id, &length); item; item = m_call.nextItem(&id, &length)) {
            m_itemId = id;
            m_value = item;
            m_length = length;
            if (!apply(id)) return;  // refused: the rights check answered
        }
        if (m_named && m_sqlUserGiven && m_sqlPasswordGiven) storeSqlServerAccount();
        commitInstances();
        if (m_alert.getEventMsgCount() != 0) m_alert.sendAlert(0, 0, 0);
        m_call.answerStatus(m_success ? 1 : 0, m_success ? std::string() : m_replyText);
    }

private:
    // False when the request ends without an answer of its own.
    bool apply(uint32_t id) {
        if (id == itemId(Item::AppIdentity)) return header();
        if (id == itemId(Item::SqlWindowsAccountCredential)) {
            m_sqlUserGiven = decrypt(EvExternal::kText, m_sqlUser);
            if (!m_sqlUserGiven) m_call.event().Error(kTag, "failed to decrypt er user name");
            return true;
        }
        if (id == itemId(Item::NtPassword)) {
            std::string storedForm;
            m_sqlPasswordGiven = decrypt(EvExternal::kPassword, m_sqlPassword, &storedForm);
            OPENSSL_cleanse(storedForm.data(), storedForm.size());
            if (!m_sqlPasswordGiven) m_call.event().Error(kTag, "failed to decrypt er password");
            return true;
        }
        if (!m_named) return true;
        if (id == itemId(Item::FsUserCredential))
            uncUserName();
        else if (id == itemId(Item::AgentUserPassword))
            uncPassword();
        else if (id == itemId(Item::PrePostUser))
            prePostUser();
        else if (id == itemId(Item::PrePostUserPassword))
            prePostPassword();
        else if (id == itemId(Item::FilerUserCredential))
            agentAccount(false);
        else if (id == itemId(Item::AgentSecondPassword))
            agentAccount(true);
        else if (id == itemId(Item::OracleUserCredential))
            oracleUser();
        else if (id == itemId(Item::OracleDomainUserPassword))
            oraclePassword(&OracleInstance::setDomainUserPassword);
        else if (id == itemId(Item::SqlConnectCredential))
            oracleText(&OracleInstance::setSqlConnect);
        else if (id == itemId(Item::OracleSqlConnectPassword))
            oraclePassword(&OracleInstance::setSqlConnectPassword);
        else if (id == itemId(Item::SqlConnectMachine))
            oracleMachine(&OracleInstance::setSqlConnectMachine);
        else if (id == itemId(Item::CatalogConnectCredential))
            oracleText(&OracleInstance::setCatalogConnect);
        else if (id == itemId(Item::CatalogConnectPassword))
            oraclePassword(&OracleInstance::setCatalogConnectPassword);
        else if (id == itemId(Item::CatalogConnectMachine))
            oracleMachine(&OracleInstance::setCatalogConnectMachine);
        return true;
    }

    bool header() {
        std::memset(&m_header, 0, sizeof m_header);
        std::memcpy(&m_header, m_value, std::min<size_t>(m_length, sizeof m_header));
        m_alert.setHalvornId(static_cast<long>(m_header.halvornId), nullptr);
        m_alert.setClientId(static_cast<long>(m_header.clientId), nullptr);
        m_alert.setappTypeId(static_cast<long>(m_header.appType), nullptr);
        if (m_header.appType != 0) m_alert.setAlert(kAgentTypeAlert, nullptr);
        if (appTypeSetSecurityCheck(m_call.info(), &m_alert, kTag, "Application Properties", nullptr) != 1)
            return false;
        m_named = true;
        m_subclient.reset();
        m_oracle.reset();
        if (m_header.instanceId >= kFirstNamedInstance && instanceOfAgent()) {
            m_oracle = std::make_unique<OracleInstance>(m_header.instanceId);
            m_oracle->lookup(nullptr);
        }
        return true;
    }

    // Whether the header's instance belongs to its agent on its client.
    bool instanceOfAgent() {
        std::list<unsigned long> ids;
        std::list<std::string> names;
        if (int rc = ClientApplicationList::getInstanceList(m_header.clientId, m_header.appType, ids, names)) {
            m_call.event().Error(kTag, "Error getting instance [%d]", rc);
            return false;
        }
        if (std::find(ids.begin(), ids.end(), m_header.instanceId) != ids.end()) return true;
        m_call.event().Error(kTag, "Instance [%u] is no instance of agent [%u] on client [%u]", m_header.instanceId,
                             m_header.appType, m_header.clientId);
        return false;
    }

    void comment(uint32_t messageId, const std::string& before, const std::string& after) {
        m_alert.SetComments(messageId);
        m_alert << before << after;
    }

    void fail(unsigned long messageId = 0) {
        m_success = false;
        if (messageId) m_replyText = m_call.event().evPrintf(messageId);
    }

    // The item's sealed value in plain text, a password's stored form too.
    bool decrypt(int kind, std::string& text, std::string* storedForm = nullptr, unsigned long* number = nullptr) {
        std::vector<char> buffer(kStoredFormSize);
        unsigned long capacity = buffer.size();
        const bool done = EvExternal(0).decryptAndPrepForStorage(m_call.info(), m_value, m_length, kind, text, number,
                                                                 storedForm ? &capacity : nullptr,
                                                                 storedForm ? buffer.data() : nullptr) == 1;
        if (done && storedForm) storedForm->assign(buffer.data(), std::min<size_t>(capacity, buffer.size()));
        OPENSSL_cleanse(buffer.data(), buffer.size());
        return done;
    }

    // The header's subclient, when it is one of the header's agent on its client.
    SubclientConf* subclient(unsigned long failure) {
        if (!m_subclient) {
            m_subclient = std::make_unique<ApplicationId>(m_header.halvornId, m_header.clientId, m_header.appType, 0, 0,
                                                          m_header.subclientId);
            m_subclientFound = m_subclient->getApplicationId() == 0;
            if (!m_subclientFound)
                m_call.event().Error(kTag, "Subclient [%u] is refused: %s", m_header.subclientId,
                                     m_subclient->getErrorString(kEntityNotFound).c_str());
        }
        if (m_subclientFound) return m_subclient->getSubclient();
        fail(failure);
        return nullptr;
    }

    void uncUserName() {
        if (!AppTypeSet::uncPathAgents(m_header.appType)) return;
        std::string name;
        if (!decrypt(EvExternal::kUserName, name)) {
            m_call.event().Error(kTag, "failed to decrypt user name");
            return;
        }
        SubclientConf* conf = subclient(Msg::CredentialsNotStored);
        if (!conf) return;
        std::string stored;
        if (int rc = conf->getUNCPathUserName(stored); readFailed(rc)) {
            m_call.event().Error(kTag, "ErrorCode [%d] returned from getUNCPathUserName.", rc);
            return;
        }
        if (stored == name) return;
        if (conf->setUNCPathUserName(name) || conf->update()) {
            m_call.event().Error(kTag, "Unable to set for UNC: [%d] [%s] = [%s]", static_cast<int>(m_itemId),
                                 getMessageName(static_cast<int>(m_itemId)), name.c_str());
            fail(Msg::CredentialsNotStored);
            m_subclient.reset();  // a later write stores none of what failed
        }
    }

    void uncPassword() {
        if (!AppTypeSet::uncPathAgents(m_header.appType)) return;
        std::string plain, storedForm;
        const bool opened = decrypt(EvExternal::kPassword, plain, &storedForm);
        OPENSSL_cleanse(plain.data(), plain.size());
        if (!opened) {
            m_call.event().Error(kTag, "failed to decrypt password");
            return;
        }
        SubclientConf* conf = subclient(Msg::CredentialsNotStored);
        if (!conf) return;
        if (conf->setUNCPathPassword(storedForm) || conf->update()) {
            m_call.event().Error(kTag, "Unable to set for UNC: [%d] [%s]", static_cast<int>(m_itemId),
                                 getMessageName(static_cast<int>(m_itemId)));
            fail(Msg::CredentialsNotStored);
            m_subclient.reset();
        }
    }

    void prePostUser() {
        std::string name;
        unsigned long useUser = 0;
        if (!decrypt(EvExternal::kUserName, name, nullptr, &useUser)) {
            m_call.event().Error(kTag, "failed to decrypt user name");
            return;
        }
        SubclientConf* conf = subclient(0);
        if (!conf) return;
        std::string stored;
        if (int rc = conf->getPrePostUserName(stored); readFailed(rc))
            m_call.event().Error(kTag, "ErrorCode [%d] returned from getPrePostUserName.", rc);
        if (stored != name && conf->setPrePostUserName(name)) {
            m_call.event().Error(kTag, "Unable to set [%d] [%s] = [%s]", static_cast<int>(m_itemId),
                                 getMessageName(static_cast<int>(m_itemId)), name.c_str());
            fail();
            return;
        }
        bool storedUse = false;
        if (int rc = conf->getUsePrePostUser(storedUse); readFailed(rc))
            m_call.event().Error(kTag, "ErrorCode [%d] returned from getUsePrePostUser.", rc);
        if (static_cast<unsigned long>(storedUse) == useUser) return;
        if (int rc = conf->setUsePrePostUser(static_cast<int>(useUser))) {
            m_call.event().Error(kTag, "ErrorCode [%d] returned from setUsePrePostUser.", rc);
            fail();
        }
    }

    void prePostPassword() {
        std::string plain, storedForm;
        if (!decrypt(EvExternal::kPassword, plain, &storedForm)) {
            m_call.event().Error(kTag, "failed to decrypt password");
            return;
        }
        SubclientConf* conf = subclient(0);
        std::string stored;
        bool same = false;
        const int rc = conf ? conf->getPrePostUserPassword(stored) : 0;
        const bool compared = conf && !readFailed(rc) && EvExternal(0).compareToOldPassword(stored, plain, same);
        OPENSSL_cleanse(plain.data(), plain.size());
        if (!conf) return;
        if (readFailed(rc)) {
            m_call.event().Error(kTag, "ErrorCode [%d] returned from getPrePostUserPassword.", rc);
            return;
        }
        if (!compared) {
            m_call.event().Error(kTag, "Unable to compare passwords.");
            return;
        }
        if (same) return;
        if (int failed = conf->setPrePostUserPassword(storedForm)) {
            m_call.event().Error(kTag, "ErrorCode [%d] returned from setPrePostUserPassword", failed);
            fail();
        }
    }

    // Items 8534 and 8536 on the target of the header's agent type.
    void agentAccount(bool password) {
        const unsigned long type = m_header.appType;
        if (type == AppType::NetAppDataMigrator) {
            ApplicationTypeNTAPDataMigrator agent(m_header.clientId, type);
            agent.lookup(nullptr);
            changeAccount(agent, kDataMigratorAccount, password, false, false);
        } else if (AppTypeSet::sharePointDocumentAgents(type)) {
            ApplicationTypeSharePointV2Doc agent(m_header.clientId, type);
            agent.lookup(nullptr);
            changeAccount(agent, kSharePointAccount, password, false, true);
        } else {
            if (!instanceOfAgent()) return fail(Msg::AgentAccountNotStored);
            std::unique_ptr<MsExchangeMBoxInstance> instance =
                AppTypeSet::exchangeAccountAgents(type) ? std::make_unique<MsExchangeMBoxInstance>(m_header.instanceId)
                                                        : std::make_unique<MsExchangeDbInstance>(m_header.instanceId);
            instance->lookup(nullptr);
            changeAccount(*instance, kExchangeAccount, password, true, true);
        }
    }

    template <class Entity>
    void changeAccount(Entity& entity, const AccountAccessors<Entity>& accessors, bool password, bool exchange,
                       bool completionChecked) {
        if (password) return changeAccountPassword(entity, accessors, exchange, completionChecked);
        std::string name;
        if (!decrypt(EvExternal::kUserName, name)) {
            m_call.event().Error(kTag, "failed to decrypt user name");
            return;
        }
        std::string stored;
        if (int rc = (entity.*accessors.getName)(stored, nullptr); readFailed(rc)) {
            m_call.event().Error(kTag, "ErrorCode [%d] returned from get%s.", rc, accessors.nameAccessor);
            return;
        }
        if (!exchange && stored == name) return;
        if (int rc = (entity.*accessors.setName)(name, nullptr); rc || (rc = entity.update(nullptr))) {
            m_call.event().Error(kTag, "failed to set%s [%d]", accessors.nameAccessor, rc);
            return fail(Msg::AgentAccountNotStored);
        }
        // Commented once stored: the alert names no change that failed.
        if (stored != name) comment(exchange ? kExchangeNameChanged : kAgentNameChanged, stored, name);
        if (completionChecked) checkInstallation();
    }

    template <class Entity>
    void changeAccountPassword(Entity& entity, const AccountAccessors<Entity>& accessors, bool exchange,
                               bool completionChecked) {
        std::string plain, storedForm;
        if (!decrypt(EvExternal::kPassword, plain, &storedForm)) {
            m_call.event().Error(kTag, "failed to decrypt password");
            return;
        }
        std::string stored;
        bool same = false;
        const int rc = (entity.*accessors.getPassword)(stored, nullptr);
        const bool compared = !readFailed(rc) && EvExternal(0).compareToOldPassword(stored, plain, same);
        OPENSSL_cleanse(plain.data(), plain.size());
        if (readFailed(rc)) {
            m_call.event().Error(kTag, "ErrorCode [%d] returned from get%s.", rc, accessors.passwordAccessor);
            return;
        }
        if (!compared) {
            m_call.event().Error(kTag, "Unable to compare passwords.");
            return;
        }
        if (same) return;
        if (int failed = (entity.*accessors.setPassword)(storedForm, nullptr); failed || (failed = entity.update())) {
            m_call.event().Error(kTag, "failed to set%s [%d]", accessors.passwordAccessor, failed);
            return fail(Msg::AgentAccountNotStored);
        }
        m_alert.SetComments(exchange ? kExchangePasswordChanged : kAgentPasswordChanged);
        if (completionChecked) checkInstallation();
    }

    void checkInstallation() {
        verifyCompletionOfInstallation(kInstallCheck, static_cast<int>(m_header.clientId),
                                       static_cast<int>(m_header.appType), static_cast<int>(m_header.instanceId));
    }

    // The Oracle-style instance of the header, else a failure: items 10012,
    // 2402 and 10040 to 10122 need one.
    OracleInstance* oracle() {
        if (m_oracle) return m_oracle.get();
        m_call.event().Error(kTag, "Item [%u] needs an Oracle-style instance of the agent; instance [%u] is none",
                             m_itemId, m_header.instanceId);
        fail(Msg::CredentialsNotStored);
        return nullptr;
    }

    void oracleUser() {
        OracleInstance* instance = oracle();
        std::string account;
        if (!instance) return;
        if (!decrypt(EvExternal::kText, account)) {
            m_call.event().Error(kTag, "failed to decrypt user name");
            return fail(Msg::CredentialsNotStored);
        }
        size_t split = account.find('\\');
        if (split == std::string::npos) split = account.find('/');
        const std::string domain = split == std::string::npos ? "" : account.substr(0, split);
        const std::string user = split == std::string::npos ? account : account.substr(split + 1);
        if (int rc = instance->setDomainName(domain, nullptr); rc || (rc = instance->setOracleUser(user, nullptr)))
            oracleNotStored(rc);
    }

    // An Oracle-style setter writes at once: its failure is the item's.
    void oracleNotStored(int rc) {
        m_call.event().Error(kTag, "Unable to set [%d] [%s]: [%d]", static_cast<int>(m_itemId),
                             getMessageName(static_cast<int>(m_itemId)), rc);
        fail(Msg::CredentialsNotStored);
    }

    void oracleText(int (OracleInstance::*set)(const std::string&, void*)) {
        OracleInstance* instance = oracle();
        std::string text;
        if (!instance) return;
        if (!decrypt(EvExternal::kText, text)) {
            m_call.event().Error(kTag, "failed to decrypt user name");
            return fail(Msg::CredentialsNotStored);
        }
        if (int rc = (instance->*set)(text, nullptr)) oracleNotStored(rc);
    }

    void oraclePassword(int (OracleInstance::*set)(const std::string&, void*)) {
        OracleInstance* instance = oracle();
        std::string plain, storedForm;
        if (!instance) return;
        const bool opened = decrypt(EvExternal::kPassword, plain, &storedForm);
        OPENSSL_cleanse(plain.data(), plain.size());
        if (!opened) {
            m_call.event().Error(kTag, "failed to decrypt er password");
            return fail(Msg::CredentialsNotStored);
        }
        if (int rc = (instance->*set)(storedForm, nullptr)) oracleNotStored(rc);
    }

    void oracleMachine(int (OracleInstance::*set)(const std::string&, void*)) {
        OracleInstance* instance = oracle();
        if (!instance) return;
        if (int rc = (instance->*set)(std::string(m_value, strnlen(m_value, m_length)), nullptr)) oracleNotStored(rc);
    }

    // The SQL Server account, checked on the client before it is stored.
    void storeSqlServerAccount() {
        if (!instanceOfAgent()) return fail(Msg::CredentialsNotStored);
        m_sqlServer = std::make_unique<MsSqlInstance>(m_header.instanceId);
        if (m_sqlServer->lookup(nullptr)) {
            m_call.event().Error(kTag, "Failed lookup; instance=%d", static_cast<int>(m_header.instanceId));
            m_sqlServer.reset();
            return fail();
        }
        std::string instanceName;
        m_sqlServer->getInstanceName(instanceName);
        CSQLServerDll server;
        if (!server.verifyUser(m_header.clientId, m_sqlUser, m_sqlPassword, instanceName)) {
            m_call.event().Error(kTag, "failed to verifyuser: %s", server.lastError().c_str());
            return fail(Msg::CredentialsNotStored);
        }
        std::string stored;
        m_sqlServer->getUserName(stored);
        if (m_sqlServer->setUserName(m_sqlUser)) {
            m_call.event().Error(kTag, "failed to setUserName");
            return fail(Msg::CredentialsNotStored);
        }
        std::vector<char> encrypted(kSqlPasswordSize);
        unsigned long length = encrypted.size();
        if (!KZPassword().encrypt(m_sqlPassword.c_str(), encrypted.data(), &length)) {
            m_call.event().Error(kTag, "failed to encrypt password");
            return fail(Msg::CredentialsNotStored);
        }
        if (m_sqlServer->setUserPassword(std::string(encrypted.data(), std::min<size_t>(length, encrypted.size())))) {
            m_call.event().Error(kTag, "failed to encrypt setUserPassword");
            return fail(Msg::CredentialsNotStored);
        }
        m_sqlAccountStaged = true;
        m_sqlUserBefore = stored;
    }

    // Each instance committed whatever came before; the SQL Server account
    // is commented once it is stored.
    void commitInstances() {
        if (m_oracle && m_oracle->update(nullptr)) {
            m_call.event().Error(kTag, "Failed update; instance=%d", static_cast<int>(m_header.instanceId));
            fail(Msg::CredentialsNotStored);
        }
        if (!m_sqlServer) return;
        if (m_sqlServer->update(nullptr)) {
            m_call.event().Error(kTag, "Failed update; instance=%d", static_cast<int>(m_header.instanceId));
            return fail(Msg::CredentialsNotStored);
        }
        if (!m_sqlAccountStaged) return;
        if (m_sqlUserBefore != m_sqlUser) comment(kSqlNameChanged, m_sqlUserBefore, m_sqlUser);
        m_alert.SetComments(kSqlPasswordChanged);
    }

    LegacyCall& m_call;
    EvAlertEx m_alert;
    Header m_header{};
    bool m_named = false;
    bool m_success = true;
    std::string m_replyText;
    uint32_t m_itemId = 0;
    const char* m_value = nullptr;
    unsigned m_length = 0;
    std::string m_sqlUser, m_sqlPassword;
    bool m_sqlUserGiven = false, m_sqlPasswordGiven = false, m_sqlAccountStaged = false;
    std::string m_sqlUserBefore;
    std::unique_ptr<ApplicationId> m_subclient;
    bool m_subclientFound = false;
    std::unique_ptr<OracleInstance> m_oracle;
    std::unique_ptr<MsSqlInstance> m_sqlServer;
};

}  // namespace

void EntitySettingHandlers::onMsgSetPropsFromCmdLine(MessageInfo* info) {
    runLegacyFrame(*this, kSetPropsFromCmdLine, info, [&](LegacyCall& call, const NoRecord&) {
        CommandLineCredentials(call).run();
        return 0L;
    });
}
