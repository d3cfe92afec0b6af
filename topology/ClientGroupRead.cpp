// Reading one client group: the stored procedure AppGetClientGroupInfo
// answers the group, the entity property service adds its firewall,
// throttling and HTTP proxy, and three component properties add its
// discovery rules and the queueing of its conflicting jobs.

#include "topology/ClientGroupRead.h"

#include "Db/Proc/AppGetClientGroupInfo.h"
#include "catalogue/messages/Topology.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/GenericRespAnswers.h"
#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/ComponentLookup.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/MessageInfo.h"
#include "topology/ClientGroupStoredSettings.h"
#include "topology/TopologyHandlers.h"

#include <string>
#include <utility>

namespace {

namespace Info = App::ClientGroupInfoFields;
constexpr const char* kTag = "EvAppMgr::getClientGroup";
constexpr long long kClientGroupKind = 28;
constexpr unsigned long kDiscoveryRules = 3313, kSyncStatus = 3318, kQueueConflictingJobs = 1802;
constexpr int kClientGroupComponent = 8;
constexpr int kTextKind = 1, kFlagKind = 2, kNumberKind = 7;
// The stored form of a password.
constexpr int kStoredPassword = 5;

// AppGetClientGroupInfo's answer for `request`: 0, or the procedure's code.
int groupInfo(unsigned long localeId, long userId, const std::string& request, std::string& answer, DBtran* tran) {
    SprocWrapper<AppGetClientGroupInfo, AppGetClientGroupInfo_t> procedure(kTag, tran);
    procedure.getCursor()->setValues(static_cast<int>(localeId), static_cast<int>(userId), request.c_str());
    return procedure.getXMLFromCursor(answer, nullptr, false, true);
}

App::ClientGroupInfo& infoOf(App::PerformClientGroupResp& resp) {
    return *resp.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo);
}

KzEntities::GenericEntity groupEntity(App::ClientGroupInfo& info) {
    auto* group = info.getObjectAccessor<KzEntities::ClientGroupEntity>(true, Info::clientGroup);
    KzEntities::GenericEntity entity;
    entity.setint64(KzEntities::GenericEntityFields::entityType, kClientGroupKind);
    entity.setint64(KzEntities::GenericEntityFields::clientGroupId,
                    group->getint64(KzEntities::ClientGroupEntityFields::clientGroupId));
    entity.setstring(KzEntities::GenericEntityFields::clientGroupName,
                     group->getstring(KzEntities::ClientGroupEntityFields::clientGroupName));
    return entity;
}

// A component property of the group; 0 when it is stored.
int componentProperty(unsigned long property, unsigned long groupId, int kind, unsigned long& number, std::string& text,
                      DBtran* tran) {
    ComponentLookup store;
    unsigned long flags = 0;
    long long longValue = 0;
    std::string error;
    return store.getComponentProp(property, static_cast<ComponentTypeEnum>(kClientGroupComponent), groupId,
                                  static_cast<PROPERTY_ENUM>(kind), number, longValue, text, flags, 0, error, tran);
}

// The firewall and throttling of the group into its record; the failed
// step's message (0 when both were read).
int addNetworkSettings(EntityProperties& service, App::ClientGroupInfo& info) {
    const KzEntities::GenericEntity entity = groupEntity(info);
    App::FireWallConfiguration firewall;
    if (service.getFirewall(entity, firewall) != 0) return Msg::FirewallConfiguration;
    info.setObjectAccessor(Info::firewallConfiguration, firewall);
    App::NetworkThrottle throttle;
    if (service.getNetworkThrottle(entity, throttle) != 0) return Msg::NetworkThrottle;
    info.setObjectAccessor(Info::networkThrottle, throttle);
    return 0;
}

}  // namespace

long TopologyHandlers::getClientGroup(long userId, unsigned long localeId, App::PerformClientGroupReq& req,
                                      App::PerformClientGroupResp& resp, App::GenericResp& genericResp, DBtran* tran) {
    std::string request;
    if (req.serialize(request) != 0) {
        EvDebug::Error(kTag, "%s", "Error. Failed to serialize request message");
        return kXmlSerializeFailed;
    }
    std::string answer;
    if (int rc = groupInfo(localeId, userId, request, answer, tran)) {
        EvDebug::Error(kTag, "%s", "Could not get client group information");
        SetGenericRespForCGGet(genericResp, Msg::ClientGroupInformation, rc, localeId);
        return 0;
    }
    // The procedure answers a generic response on failure, else the group.
    if (genericResp.unserialize(answer) == 0 && genericResponseCode(genericResp, nullptr) != 0) return 0;
    genericResp = App::GenericResp();
    if (resp.unserialize(answer) != 0) {
        EvDebug::Error(kTag, "%s", "XML Message unserialization failed");
        return kXmlUnserializeFailed;
    }
    App::ClientGroupInfo& info = infoOf(resp);
    const unsigned long groupId =
        static_cast<unsigned long>(info.getObjectAccessor<KzEntities::ClientGroupEntity>(true, Info::clientGroup)
                                       ->getint64(KzEntities::ClientGroupEntityFields::clientGroupId));
    const std::string groupName = info.getObjectAccessor<KzEntities::ClientGroupEntity>(true, Info::clientGroup)
                                      ->getstring(KzEntities::ClientGroupEntityFields::clientGroupName);

    unsigned long number = 0;
    std::string text;
    if (componentProperty(kDiscoveryRules, groupId, kTextKind, number, text, tran) == 0 && !text.empty()) {
        App::DiscoveryRules rules;
        rules.unserialize(text);
        unsigned long syncStatus = 0;
        std::string unused;
        componentProperty(kSyncStatus, groupId, kNumberKind, syncStatus, unused, tran);
        rules.setint64(App::DiscoveryRulesFields::syncStatus, static_cast<int64_t>(syncStatus));
        info.setObjectAccessor(Info::discoveryRules, rules);
    }

    if (int rc = addStoredClientGroupSettings(info, groupId, tran)) {
        EvDebug::Error(kTag, "Could not get the stored settings of client group [%d]", static_cast<int>(groupId));
        SetGenericRespForCGGet(genericResp, Msg::ClientGroupInformation, rc, localeId);
        return 0;
    }

    if (auto* authentication =
            info.getObjectAccessor<App::ClientGroupSqlAuthentication>(false, Info::sqlServerAuthentication))
        if (auto* account = authentication->getObjectAccessor<Common::UserPassword>(
                false, App::ClientGroupSqlAuthenticationFields::account))
            if (account->isSet(Common::UserPasswordFields::password)) {
                FkProtectedText password = account->getpstringobjectByRef(Common::UserPasswordFields::password);
                password.encryptionType = kStoredPassword;
                account->setpstringobject(Common::UserPasswordFields::password, password);
            }

    EntityProperties service(static_cast<unsigned long>(userId), localeId, false, tran);
    if (const int step = addNetworkSettings(service, info)) {
        EvDebug::Error(kTag,
                       step == Msg::FirewallConfiguration
                           ? "Could not get Firewall Configuration for client group [%d] : [%s]"
                           : "Could not get NetworkThrottle for client group [%d] : [%s]",
                       static_cast<int>(groupId), groupName.c_str());
        SetGenericRespForCGGet(genericResp, step, static_cast<int>(service.getErrorCode()), localeId);
        return 0;
    }
    App::GetHTTPProxySettingsReq proxyRequest;
    proxyRequest.setObjectAccessor(App::GetHTTPProxySettingsReqFields::entity, groupEntity(info));
    proxyRequest.setint64(App::GetHTTPProxySettingsReqFields::readForm, 1);
    App::HTTPProxySettings proxy;
    if (service.getHTTPProxySettings(proxyRequest, proxy) != 0) {
        EvDebug::Error(kTag, "Could not get HTTP Proxy Settings for client group [%d] : [%s]",
                       static_cast<int>(groupId), groupName.c_str());
        SetGenericRespForCGGet(genericResp, Msg::HttpProxySettings, static_cast<int>(service.getErrorCode()), localeId);
        return 0;
    }
    info.setObjectAccessor(Info::httpProxySettings, proxy);

    // Keyed by the resolved group number: a request naming the group by name carries 0.
    unsigned long queued = 0;
    componentProperty(kQueueConflictingJobs, groupId, kFlagKind, queued, text, tran);
    info.setint64(Info::queueConflictingJobs, queued != 0 ? 1 : 0);
    return 0;
}

long encodeClientGroupAnswer(const char* tag, const FkMessageBase& response, std::string& xml) {
    std::string encoded;
    if (response.serializeUTF8(encoded, false) != 0) {
        EvDebug::Error(tag, "%s", "Error. Failed to serialize response message");
        return kXmlSerializeFailed;
    }
    xml = std::move(encoded);
    return 0;
}

long TopologyHandlers::getClientGroup(MessageInfo* info, long userId, std::string& xml,
                                      App::PerformClientGroupReq& req) {
    const unsigned long localeId = static_cast<unsigned long>(EvReturnData::returnLocaleId(info->requestValue()));
    App::PerformClientGroupResp response;
    App::GenericResp generic;
    if (long rc = getClientGroup(userId, localeId, req, response, generic, nullptr)) return rc;
    const bool failed = genericResponseCode(generic, nullptr) != 0;
    return encodeClientGroupAnswer(kTag, failed ? static_cast<const FkMessageBase&>(generic) : response, xml);
}

bool getCLientGroupPropertiesXMLFromDB(MessageInfo* info, long userId, unsigned long groupId, std::string groupName,
                                       long long, std::string& out, DBtran* tran) {
    static const char* const tag = "getCLientGroupPropertiesXMLFromDB";
    App::PerformClientGroupReq request;
    auto* group =
        request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
            ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, Info::clientGroup);
    group->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, static_cast<int64_t>(groupId));
    group->setstring(KzEntities::ClientGroupEntityFields::clientGroupName, groupName);
    std::string text;
    if (int rc = request.serialize(text)) {
        EvDebug::Error(tag, "Error [%d] returned in serialize.", rc);
        return false;
    }
    EvDebug::DebugLvl(tag, 10, "Input request to Sp for old properties = [%s]", text.c_str());
    std::string answer;
    if (int rc = groupInfo(0, userId, text, answer, tran)) {
        EvDebug::Error(tag, "Could not get client group Properties from DB. Error returned = [%d]", rc);
        return false;
    }
    EvDebug::DebugLvl(tag, 10, "Output  properties XML from SP = [%s]", answer.c_str());
    App::PerformClientGroupResp response;
    if (int rc = response.unserialize(answer)) {
        EvDebug::Error(tag, "Error [%d] returned from in unserialize.", rc);
        return false;
    }
    const unsigned long localeId =
        info ? static_cast<unsigned long>(EvReturnData::returnLocaleId(info->requestValue())) : 0;
    App::ClientGroupInfo& stored = infoOf(response);
    const unsigned long storedId =
        static_cast<unsigned long>(stored.getObjectAccessor<KzEntities::ClientGroupEntity>(true, Info::clientGroup)
                                       ->getint64(KzEntities::ClientGroupEntityFields::clientGroupId));
    if (int rc = addStoredSqlServerSettings(stored, storedId, tran)) {
        EvDebug::Error(tag, "Could not get the SQL Server settings of client group [%lu]. Error returned = [%d]",
                       storedId, rc);
        return false;
    }
    EntityProperties service(static_cast<unsigned long>(userId), localeId, false, tran);
    if (const int step = addNetworkSettings(service, stored)) {
        EvDebug::Error(tag, "%s",
                       step == Msg::FirewallConfiguration ? "Could not get Firewall Configuration for client group"
                                                          : "Could not get NetworkThrottle for client group");
        return false;
    }
    if (auto* rule = stored.getObjectAccessor<App::SCGRuleGroup>(false, Info::scgRule))
        TopologyHandlers().ComputeScgRuleString(rule, 0, static_cast<int>(localeId), tran);
    App::PerformClientGroupReq snapshot;
    snapshot.setObjectAccessor(App::PerformClientGroupReqFields::clientGroupInfo, stored);
    out.clear();
    snapshot.serialize(out, true);
    return true;
}
