// The console's list of registered Halvorns, with the roles of the service
// Halvorns of a router.

#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/registration/HalvornRegistrationHandlers.h"

#include "Db/Proc/sec_getJovObjectsForUserWrapper.h"
#include "Db/Tbl/APP_ComponentProp.h"
#include "Db/Tbl/APP_Halvorn.h"
#include "Db/Tbl/APP_HalvornProp.h"
#include "Db/Tbl/GRC_HalvornProp.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/rows/RegisteredHalvornRows.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityNew.h"

#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kLocalHalvorn = 2, kNoRow = 100, kManyRows = 1004;
// The worker's result of a failure it logged: nothing is answered.
constexpr long kNotListed = -1;
constexpr int kHalvornPermission = 1, kHalvornEntity = 1, kClientLevel = 3, kReadUncommitted = 4;
constexpr int kRouterComponent = 1048, kRouterFlag = 1;
constexpr int kMonitoringSchedule = 19;
constexpr long long kIdentityProviderService = 1, kRouterService = 0;
constexpr long long kIdentityProviderKind = 2, kRouterServiceKind = 4;

namespace Info = EVGui::Fk2HalvornInfoFields;
namespace Entity = KzEntities::HalvornEntityFields;

struct Role {
    long long bit;
    const char* text;
};
constexpr Role kRoles[] = {
    {1, "ROUTER HALVORN"}, {2, "ROUTER SERVICEHALVORN"}, {4, "IDP HALVORN"}, {8, "IDP SERVICEHALVORN"}};

// The texts of the roles of `bits`, comma-separated.
std::string roleTexts(long long bits) {
    std::string text;
    for (const Role& role : kRoles)
        if (bits & role.bit) text += std::string(role.text) + ",";
    if (!text.empty()) text.pop_back();
    return text;
}

// What the caller may see: every registered Halvorn, or those whose central
// server's client is among `clients`.
struct Visibility {
    bool everything = false;
    std::set<long long> clients;
};

// False after the line of a rights read that failed: the list is not answered then.
bool readVisibility(XmlCall& call, Visibility& visibility) {
    EvSecurityNew security(nullptr, static_cast<int>(call.event.getLocaleId()));
    const int user = static_cast<int>(call.userId);
    if (int rc = security.hasPermissionForUserOnEntity(visibility.everything, kHalvornPermission, user, kHalvornEntity,
                                                       kLocalHalvorn, 0, 0, 0, 0, 0, 0, 0, 0)) {
        EvDebug::Error(call.frame.tag, "The rights of user [%d] on the Halvorn were not read: [%d] %s", user, rc,
                       security.getErrorMessage().c_str());
        return false;
    }
    if (visibility.everything) {
        EvDebug::DebugLvl(call.frame.tag, 10, "%s", "User has rights on halvorn");
        return true;
    }
    Sec_getJovObjectsForUserWrapper clients(nullptr);
    clients.setValues(user, kClientLevel, 0, 1);
    clients.setIsolationType(kReadUncommitted);
    int rc = 0;
    while ((rc = getNextRow(&clients, nullptr, -1, 0)) == 0) visibility.clients.insert(clients.getDataPtr()->entityId1);
    if (rc == kNoRow) return true;
    EvDebug::Error(call.frame.tag, "The clients user [%d] may see were not read: [%d] %s", user, rc,
                   clients.getErrorStr(rc).c_str());
    return false;
}

bool mayList(const XmlCall& call, const Visibility& visibility, const RegisteredHalvornRow& halvorn) {
    if (visibility.everything) return true;
    if (halvorn.clientId == 0) {
        EvDebug::DebugLvl(call.frame.tag, 10,
                          "client Id = 0 found for id[%lld]. User does not have rights on halvorn. Skipping",
                          halvorn.id);
        return false;
    }
    if (visibility.clients.count(halvorn.clientId)) return true;
    EvDebug::DebugLvl(call.frame.tag, 10,
                      "client Id = [%lld] found for id[%lld]. User does not have rights on it. Skipping",
                      halvorn.clientId, halvorn.id);
    return false;
}

// Whether this Halvorn is a router (component property 1048/1): false only
// when it has no such row.
bool isRouter(const char* tag) {
    APP_ComponentProp router(nullptr);
    router.setWhere("componentId = 2 AND componentType = %d AND propertyTypeId = %d ", kRouterComponent, kRouterFlag);
    const int rc = getOneRow(&router, false, -1, 0);
    if (rc == kNoRow) EvDebug::Debug(tag, "Info: Halvorn is not router OQ. return code [%d].", rc);
    return rc != kNoRow;
}

// The router's fields of a service Halvorn; false for a Halvorn that is none.
bool addRouterFields(const RegisteredHalvornRow& halvorn, EVGui::Fk2HalvornInfo& info) {
    if (!halvorn.serviceKind) return false;
    if (*halvorn.serviceKind == kIdentityProviderService) {
        info.setint64(Info::isGlobalIdentityProvider, 1);
        info.setint64(Info::serviceHalvornKind, kIdentityProviderKind);
    } else if (*halvorn.serviceKind == kRouterService) {
        info.setint64(Info::isServiceHalvorn, 1);
        info.setint64(Info::serviceHalvornKind, kRouterServiceKind);
    }
    if (halvorn.routerRegistrationTime)
        info.setint64(Info::routerRegistrationTime, static_cast<int32_t>(*halvorn.routerRegistrationTime));
    info.setint64(Info::roleBits, halvorn.roleBits.value_or(0));
    info.setstring(Info::roleText, halvorn.roleBits ? roleTexts(*halvorn.roleBits) : std::string());
    // The record is kept as its XML; one that does not decode stays empty.
    if (halvorn.syncStatus) info.getObjectAccessor(true, Info::syncStatus)->unserialize(*halvorn.syncStatus);
    if (halvorn.globalWebConsole) info.setint64(Info::isGlobalWebConsole, 1);
    return true;
}

// A schedule whose task was deleted gets its task id reset: false when the
// reset failed.
bool resetDeletedSchedule(const char* tag, const RegisteredHalvornRow& halvorn) {
    EvDebug::Debug(tag,
                   "GRC schedule with taskid [%lld] does not exists, this may be deleted. Reset taskid in "
                   "GRC_HalvornProp table.",
                   *halvorn.scheduleTaskId);
    GRC_HalvornProp schedule(nullptr);
    schedule.setWhere(" halvornid = %d and propId = %d", static_cast<int>(halvorn.id), kMonitoringSchedule);
    if (const int rc = schedule.rowUpdate("longVal = 0, longlongVal = 0"); rc == 0 || rc == kNoRow) return true;
    EvDebug::Error(tag, "%s", "Error: Failed to update table GRC_HalvornProp.");
    return false;
}

EVGui::Fk2HalvornInfo entryOf(const RegisteredHalvornRow& halvorn, const std::string& localGuid) {
    EVGui::Fk2HalvornInfo info;
    auto* entity = info.getObjectAccessor<KzEntities::HalvornEntity>(true, Info::halvorn);
    entity->setint64(Entity::halvornId, halvorn.id);
    entity->setstring(Entity::halvornName, halvorn.aliasName);
    entity->setstring(Entity::halvornGUID, localGuid + "*" + halvorn.guid);
    info.setint64(Info::clientId, halvorn.clientId);
    info.setint64(Info::isRegistered, halvorn.registered ? 1 : 0);
    info.setint64(Info::isOfflineRegistration, halvorn.offline ? 1 : 0);
    info.setint64(Info::halvornNumber, halvorn.number);
    info.setstring(Info::hostName, halvorn.hostName);
    info.setstring(Info::clientName, halvorn.clientName);
    info.setint64(Info::isMonitoringScheduled, halvorn.scheduleTaskId && halvorn.scheduleTaskLive ? 1 : 0);
    if (halvorn.lastImportTime) info.setint64(Info::lastImportTime, *halvorn.lastImportTime);
    return info;
}

constexpr auto kGetRegisteredHalvorns =
    XmlFrame::answeredBy("EvAppMgr::onMsgGetRegHalvornsFk2", emptyAnswerFailure)
        .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kDefaultLines.withDecode("Failed to unserialize Fk2GetRegHalvornsReq message. ErrorCode [%d]"))
        .onDecodeFailure({kXmlUnserializeFailed, kXmlNoText});

}  // namespace

bool HalvornRegistrationHandlers::getHalvornRoleString(int halvornId, std::string& roleText, int& roleBits) {
    APP_HalvornProp roles(nullptr);
    roles.setWhere(" HalvornId = %d", halvornId);
    if (const int rc = getOneRow(&roles, false, -1, 0); rc != 0 && rc != kManyRows) return false;
    roleBits = roles.getDataPtr()->HalvornType;
    roleText += roleTexts(roleBits);
    return true;
}

bool HalvornRegistrationHandlers::onMsgGetRegHalvornsFk2(MessageInfo* info, std::string& xml) {
    EVGui::Fk2GetRegHalvornsReq request;
    const long result = runXmlFrame(kGetRegisteredHalvorns, info, xml, &request, [&](XmlCall& call) -> long {
        const bool router = request.getint64(EVGui::Fk2GetRegHalvornsReqFields::isRouter) != 0;
        APP_Halvorn local(nullptr);
        local.setWhere(" id = 2");
        if (const int rc = getOneRow(&local, false, -1, 0); rc != 0 && rc != kManyRows) {
            EvDebug::Error(call.frame.tag, "%s", "Error retrieving data from APP_Halvorn.");
            return rc;
        }
        const std::string localGuid = local.getDataPtr()->oqGUID;
        Visibility visibility;
        if (!readVisibility(call, visibility)) return kNotListed;
        std::vector<EVGui::Fk2HalvornInfo> entries;
        if (!router || isRouter(call.frame.tag)) {
            std::vector<RegisteredHalvornRow> halvorns;
            std::string error;
            if (long rc = RegisteredHalvornRows::read(nullptr, halvorns, error)) {
                EvDebug::Error(call.frame.tag, "Error retrieving data from APP_Halvorn: [%ld] %s", rc, error.c_str());
                return rc;
            }
            entries.reserve(halvorns.size());
            for (const RegisteredHalvornRow& halvorn : halvorns) {
                if (!mayList(call, visibility, halvorn)) continue;
                EVGui::Fk2HalvornInfo entry = entryOf(halvorn, localGuid);
                if ((router && !addRouterFields(halvorn, entry)) || halvorn.unregistered || !halvorn.clientFound)
                    continue;
                if (halvorn.scheduleTaskId && !halvorn.scheduleTaskLive &&
                    !resetDeletedSchedule(call.frame.tag, halvorn))
                    return kNotListed;
                entries.push_back(std::move(entry));
            }
        }
        EVGui::Fk2GetRegHalvornsResp response;
        response.setlistobject(EVGui::Fk2GetRegHalvornsRespFields::halvorns, entries);
        if (int rc = response.serialize(xml, false)) {
            EvDebug::Error(call.frame.tag, "Error [%d] returned from getRegHalvornsResp::serialize.", rc);
            return kXmlSerializeFailed;
        }
        return 0;
    });
    return result == 0 && !xml.empty();
}
