// SetClientGroupCommonProperties: the stored state of an update, then the
// steps in their fixed order, each while the sequence continues and only
// when its field is present; and the entity settings of the first steps
// (activity control, security, network settings, SQL Server authentication,
// web search server, single-sign-on URL).

#include "topology/ClientGroupCommonProperties.h"

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/GenericRespAnswers.h"
#include "msg/Common.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/password/KZPassword.h"
#include "topology/TopologyHandlers.h"

#include <openssl/crypto.h>

#include <ctime>
#include <vector>

namespace Info = App::ClientGroupInfoFields;
namespace Group = KzEntities::ClientGroupEntityFields;
using commonproperties::kTag;

bool CommonPropertiesCall::fail(int stepMessageId, long errorCode, long returnValue) {
    SetGenericRespForCGSet(genericResp, stepMessageId, static_cast<int>(errorCode), localeId);
    result = returnValue;
    return false;
}

namespace {

constexpr long long kClientGroupKind = 28;
constexpr int kStoredPassword = 5;
constexpr int kValidateSqlInstanceToken = 60;

struct CommonPropertyStep {
    int number;
    // The step runs when one of them is present; none: always.
    std::vector<FkField> fields;
    CommonPropertyRunner run;
};

const std::vector<CommonPropertyStep>& commonPropertySteps() {
    using namespace commonproperties;
    static const std::vector<CommonPropertyStep> steps = {
        {1, {Info::activityControl}, setActivityControl},
        {2, {Info::securityDifference}, setSecurityDifference},
        {3, {Info::securityAssociations}, setSecurityAssociations},
        {4, {Info::firewallConfiguration}, setFirewall},
        {5, {Info::vpnSettings}, setVpnSettings},
        {6, {Info::networkThrottle}, setNetworkThrottle},
        {7, {Info::httpProxySettings}, setHttpProxy},
        {8, {Info::sqlServerAuthentication}, setSqlServerAuthentication},
        {9, {Info::webSearchServer}, setWebSearchServer},
        {10, {Info::ssoLoginUrl}, setSingleSignOnUrl},
        {11,
         {Info::slaInterval, Info::slaCopyRedundancy, Info::slaCopyFallenBehindDays, Info::slaRpoMinutes,
          Info::slaRtoMinutes, Info::excludeFromSla},
         setSla},
        {12, {Info::clientSideCaching}, setClientSideCaching},
        {13, {Info::forcedClientSideDownload}, setForcedDownload},
        {14, {Info::showDlp}, setShowDlp},
        {15, {Info::allowJobsPastOperationWindow}, setJobsPastOperationWindow},
        {16, {Info::queueConflictingJobs}, setQueueConflictingJobs},
        {17, {Info::useClientGroupFilters}, setUseClientGroupFilters},
        {18, {Info::enableAutoDiscovery}, setAutoDiscoveryKey},
        {19, {Info::registryKeys, Info::appMgrServiceLiteNode}, setRegistryKeys},
        {20, {Info::globalFilters}, setGlobalFilters},
        {21, {Info::dlpSettings}, setDlpProperties},
        {22, {Info::quotaLimit}, setQuotaLimit},
        {23, {Info::storagePolicies}, setRegionStoragePolicy},
        {24, {Info::jobThrottle}, setJobThrottling},
        {25, {Info::jobPriority}, setJobPriority},
        {26, {Info::discoveryRules}, setDiscoveryRules},
        {27, {Info::region}, setRegion},
        {28, {Info::jobStartTime}, setJobStartTime},
        {29, {}, setRevisionStamp},
    };
    return steps;
}

bool present(const App::ClientGroupInfo& info, const CommonPropertyStep& step) {
    if (step.fields.empty()) return true;
    for (const FkField& field : step.fields)
        if (info.isSet(field)) return true;
    return false;
}

App::ClientGroupInfo& groupBlock(App::PerformClientGroupReq& req) {
    return *req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
}

App::ClientGroupInfo& groupBlock(App::PerformClientGroupResp& resp) {
    return *resp.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo);
}

void announce(const char* text) { EvDebug::DebugLvl(kTag, 7, "%s", text); }

// A step of the entity property service: announced, the block of `field`
// handed to `set`; on failure the error line and the step message.
template <class Block, class Setter>
bool serviceStep(CommonPropertiesCall& call, const char* announcement, const FkField& field, Setter set,
                 const char* errorLine, int stepMessageId) {
    announce(announcement);
    const int result = set(call.service, call.entity, *call.info.getObjectAccessor<Block>(true, field));
    if (result == 0) return true;
    EvDebug::Error(kTag, "%s", errorLine);
    return call.fail(stepMessageId, result);
}

// The stored form of a password that arrives sealed or in clear; false when
// it cannot be sealed.
bool storedPassword(const FkProtectedText& password, std::string& stored) {
    if (password.encryptionType == kStoredPassword) {
        stored = password.value;
        return true;
    }
    std::vector<char> buffer(KZPassword::kMaxShortForm + 1);
    unsigned long capacity = buffer.size();
    const bool sealed = KZPassword().encryptStrong(password.value.c_str(), buffer.data(), &capacity) != 0;
    if (sealed) stored.assign(buffer.data(), capacity);
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return sealed;
}

bool clientExists(int clientId, DBtran* tran) {
    return clientId > 0 && KZClient(static_cast<unsigned long>(clientId)).lookup(tran) == kEntityOk;
}

// The account of SQL Server authentication: a name and a password, each
// when present and never empty.
int setSqlAccount(ClientGroupAuth& auth, const App::ClientGroupSqlAuthentication& block, DBtran* tran) {
    const auto* account = const_cast<App::ClientGroupSqlAuthentication&>(block).getObjectAccessor<Common::UserPassword>(
        false, App::ClientGroupSqlAuthenticationFields::account);
    if (!account) {
        EvDebug::Error(kTag, "%s", "UserAccount not set for MSSQL UserAuthentication");
        return Msg::GUIMSG_TASK_SAS_INVALID_USER_INFO;
    }
    if (account->isSet(Common::UserPasswordFields::userName)) {
        const std::string name = account->getstring(Common::UserPasswordFields::userName);
        if (name.empty()) {
            EvDebug::Error(kTag, "%s", "Can not set empty UserName");
            return Msg::GUIMSG_TASK_SAS_INVALID_USER_INFO;
        }
        if (int rc = auth.setMSSQLUserName(name, tran)) return rc;
    }
    if (account->isSet(Common::UserPasswordFields::password)) {
        const FkProtectedText& password = account->getpstringobjectByRef(Common::UserPasswordFields::password);
        std::string stored;
        if (password.value.empty() || !storedPassword(password, stored)) {
            EvDebug::Error(kTag, "%s", "Can not set empty EncryptedPassword");
            return Msg::GUIMSG_TASK_SAS_INVALID_USER_INFO;
        }
        return auth.setMSSQLUserPassword(stored, tran);
    }
    return 0;
}

}  // namespace

namespace commonproperties {

bool setActivityControl(CommonPropertiesCall& call) {
    return serviceStep<App::EntityActivityControl>(
        call, "Set client group ActivityControl", Info::activityControl,
        [](EntityProperties& service, auto& entity, auto& block) { return service.setActivityControl(entity, block); },
        "Error. Failed to set ActivityControl for clientGroup", Msg::ActivityControlStep);
}

bool setSecurityDifference(CommonPropertiesCall& call) {
    announce("Set client group Security");
    auto* requested = call.info.getObjectAccessor<App::EntitySecurity>(true, Info::securityDifference);
    auto* stored = call.stored.getObjectAccessor<App::EntitySecurity>(true, Info::securityDifference);
    if (call.service.setSecurity(call.entity, *stored, *requested, false) == 0) return true;
    EvDebug::Error(kTag, "%s", "Error. Failed to set Security for clientGroup");
    if (call.service.getErrorCode() == Msg::GUIMSG_SECURITYERR)
        EvDebug::Error(kTag, "%s",
                       "User does not have User Management rights on the clientGroup to change userGroups.");
    return call.fail(Msg::SecurityStep, call.service.getErrorCode());
}

bool setSecurityAssociations(CommonPropertiesCall& call) {
    announce("Set client group Security");
    auto* associations =
        call.info.getObjectAccessor<App::SecurityAssociationForEntityList>(true, Info::securityAssociations);
    if (call.service.setSecurityNew(*associations, call.securityFlag, static_cast<int>(kClientGroupKind), call.groupId,
                                    0, 0, 0, 0, 0, 0, 0, 0, false) == 0)
        return true;
    EvDebug::Error(kTag, "%s", "Error. Failed to set Security for clientGroup");
    SetGenericResp(call.genericResp, static_cast<int>(call.service.getErrorCode()), call.service.getErrorMessage());
    return false;
}

bool setFirewall(CommonPropertiesCall& call) {
    return serviceStep<App::FireWallConfiguration>(
        call, "Set client group FirewallConfiguration", Info::firewallConfiguration,
        [](EntityProperties& service, auto& entity, auto& block) {
            return service.setFirewall(entity, block, false, false);
        },
        "Error. Failed to set Firewall Configuration for clientGroup", Msg::FirewallConfiguration);
}

bool setVpnSettings(CommonPropertiesCall& call) {
    if (!call.isCreate()) return true;
    return serviceStep<App::ClientGroupVpnSettings>(
        call, "Set client group VPNSettings", Info::vpnSettings,
        [](EntityProperties& service, auto& entity, auto& block) {
            return service.setVpnSettings(entity, block, false);
        },
        "Error. Failed to set VPNSettings for clientGroup", Msg::VpnSettings);
}

bool setNetworkThrottle(CommonPropertiesCall& call) {
    return serviceStep<App::NetworkThrottle>(
        call, "Set client group NetworkThrottle", Info::networkThrottle,
        [](EntityProperties& service, auto& entity, auto& block) { return service.setNetworkThrottle(entity, block); },
        "Error. Failed to set NetworkThrottle for clientGroup", Msg::NetworkThrottle);
}

bool setHttpProxy(CommonPropertiesCall& call) {
    return serviceStep<App::HTTPProxySettings>(
        call, "Set client group HTTP Proxy Settings", Info::httpProxySettings,
        [](EntityProperties& service, auto& entity, auto& block) {
            return service.setHTTPProxySettings(entity, block);
        },
        "Error. Failed to set HTTP Proxy Settings for clientGroup", Msg::HttpProxySettings);
}

bool setSqlServerAuthentication(CommonPropertiesCall& call) {
    namespace Auth = App::ClientGroupSqlAuthenticationFields;
    announce("Set client group MSSQL UserAuthentication");
    const auto& block =
        *call.info.getObjectAccessor<App::ClientGroupSqlAuthentication>(true, Info::sqlServerAuthentication);
    ClientGroupAuth auth(call.groupId);
    int rc = 0;
    if (block.isSet(Auth::overrideGlobalAuth))
        rc = auth.setMSSQLOverrideGlobalAuth(block.getint64(Auth::overrideGlobalAuth) != 0, call.tran);
    if (rc == 0 && block.isSet(Auth::useWindowsAuth)) {
        const bool windows = block.getint64(Auth::useWindowsAuth) != 0;
        rc = auth.setMSSQLUseWindowsAuth(windows, call.tran);
        if (rc == 0 && !windows) rc = setSqlAccount(auth, block, call.tran);
    }
    if (rc != 0) {
        EvDebug::Error(kTag, "%s", "Error. Failed to set sqlAuthentication for clientGroup");
        return call.fail(Msg::SqlAuthentication, rc);
    }
    EvDebug::DebugLvl(
        kTag, 7, "%s",
        "evServerGrouping(4797): -Debug-: Submit WORK_TOKEN_VALIDATE_SQL_INSTANCE for deferred validation.");
    if (const auto* clients = call.info.getlistobject<KzEntities::ClientEntity>(Info::associatedClients, false))
        for (const KzEntities::ClientEntity& client : *clients) {
            if (!client.isSet(KzEntities::ClientEntityFields::clientId)) continue;
            const int clientId = static_cast<int>(client.getint64(KzEntities::ClientEntityFields::clientId));
            if (!clientExists(clientId, call.tran)) {
                EvDebug::Error(kTag, "Client [%d] of the request does not exist; no validation is queued for it.",
                               clientId);
                continue;
            }
            EvDebug::DebugLvl(kTag, 3,
                              "evServerGrouping(4803): -Debug-: Submitting workqueue token "
                              "WORK_TOKEN_VALIDATE_SQL_INSTANCE to client [%d].",
                              clientId);
            if (CWorkQueueRequest::SubmitWorkQueueRequest(kValidateSqlInstanceToken,
                                                          static_cast<unsigned long>(clientId), 0, "", nullptr, false,
                                                          false, false) != 1)
                EvDebug::Error(kTag,
                               "evServerGrouping(4807): -Error-: Failed to insert WORK_TOKEN_VALIDATE_SQL_INSTANCE "
                               "WorkQueue request for nClientId [%d].",
                               clientId);
        }
    return true;
}

bool setWebSearchServer(CommonPropertiesCall& call) {
    announce("Set client group WebSearch Server");
    auto* server = call.info.getObjectAccessor<KzEntities::ClientEntity>(true, Info::webSearchServer);
    unsigned long clientId = static_cast<unsigned long>(server->getint64(KzEntities::ClientEntityFields::clientId));
    if (ClientGroupWebSearchServer(call.groupId).setClientGroupWebSearchServer(clientId, call.tran) == 0) return true;
    EvDebug::Error(kTag, "%s", "Error. Failed to set  Web Search Server for clientGroup");
    return call.fail(Msg::WebSearchServer, 1);
}

bool setSingleSignOnUrl(CommonPropertiesCall& call) {
    KzAccountsSSOLogin login(call.groupId);
    login.setPreservePIT(true);
    announce("Set KZAccounts SSOLoginURL");
    std::string url = call.info.getstring(Info::ssoLoginUrl);
    if (login.setKzAccountsSSOUrl(url, call.info.getint64(Info::ssoLoginFlag) != 0, call.tran) == 0) return true;
    EvDebug::Error(kTag, "%s", "Error. Failed to set  KZAccounts SSOLoginURL for clientGroup");
    return call.fail(Msg::SsoLoginUrl, 1);
}

}  // namespace commonproperties

long TopologyHandlers::SetClientGroupCommonProperties(long userId, unsigned long localeId,
                                                      App::PerformClientGroupReq& req, App::PerformClientGroupResp&,
                                                      App::GenericResp& genericResp, bool& registryChanged,
                                                      bool securityFlag, DBtran* tran) {
    EvDebug::DebugLvl(kTag, 6, "%s", "Entry point");
    const long long now = static_cast<long long>(std::time(nullptr));
    App::ClientGroupInfo& info = groupBlock(req);
    const auto* group = info.getObjectAccessor<KzEntities::ClientGroupEntity>(true, Info::clientGroup);
    const auto groupId = static_cast<unsigned long>(group->getint64(Group::clientGroupId));
    const std::string groupName = group->getstring(Group::clientGroupName);
    const long long operationType = req.getint64(App::PerformClientGroupReqFields::operationType);

    App::PerformClientGroupResp storedState;
    if (operationType != 1) {
        App::PerformClientGroupReq read;
        read.setint64(App::PerformClientGroupReqFields::operationType, 0);
        auto* readGroup = groupBlock(read).getObjectAccessor<KzEntities::ClientGroupEntity>(true, Info::clientGroup);
        readGroup->setint64(Group::clientGroupId, static_cast<int64_t>(groupId));
        readGroup->setstring(Group::clientGroupName, groupName);
        App::GenericResp readStatus;
        if (long rc = getClientGroup(userId, localeId, read, storedState, readStatus, tran)) {
            // The caller decides by the generic response: the failure is answered there too.
            SetGenericResp(genericResp, static_cast<int>(rc), Msg::GUIMSG_DBERROR, localeId);
            return rc;
        }
        if (genericResponseCode(readStatus, nullptr) != 0) {
            genericResp = readStatus;
            return 0;
        }
    }

    EvEvent event;
    event.setLocaleId(static_cast<long long>(localeId) << 48);
    EntityProperties service(static_cast<unsigned long>(userId), localeId, false, tran);
    KzEntities::GenericEntity entity;
    entity.setint64(KzEntities::GenericEntityFields::entityType, kClientGroupKind);
    entity.setint64(KzEntities::GenericEntityFields::clientGroupId, static_cast<int64_t>(groupId));
    entity.setstring(KzEntities::GenericEntityFields::clientGroupName, groupName);
    CommonPropertiesCall call{
        *this,       userId,          localeId,      req,  info,    storedState, groupBlock(storedState),
        genericResp, registryChanged, securityFlag,  tran, service, event,       entity,
        groupId,     groupName,       operationType, now,  0};
    for (const CommonPropertyStep& step : commonPropertySteps())
        if (present(info, step) && !step.run(call)) return call.result;
    EvDebug::DebugLvl(kTag, 6, "%s", "Exit point");
    return 0;
}
