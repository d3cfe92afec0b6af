// Native bodies of the activity-control procedures over APP_ActivityControl:
// APPGetActivityControlXML answers an entity's activity control as an
// App_EntityActivityControl document; APPSetActivityControl changes it from
// such a document (or an App_ActivityControlAdvancedReq, which carries the
// entity and the options in the same fields) once the user's right to manage
// the entity is checked.

#include "msg/KZGui.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/serverdb/ActivityControlDocument.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr int kEntitySet = 18, kGenericEntity = 46;
constexpr int kAppSet = 30, kEntityActivityControl = 294, kActivityControlOptions = 295,
              kActivityControlAdvancedReq = 704;

// Where an entity sits in the tree, as the GenericEntity fields (position, number) give it.
struct EntityPlace {
    long long halvornId, clientGroupId, clientId, appTypeId, instanceId, backupSetId, subClientId;

    explicit EntityPlace(const FkMessageBase& e)
        : halvornId(e.isSet(1) ? e.getint64(1, 1) : EvEntityPath::kLocalHalvornId),
          clientGroupId(e.getint64(25, 73)),
          clientId(e.getint64(17, 47)),
          appTypeId(e.getint64(14, 38)),
          instanceId(e.getint64(11, 29)),
          backupSetId(e.getint64(8, 20)),
          subClientId(e.getint64(5, 11)) {}

    std::vector<DbValue> key() const {
        return {clientGroupId, clientId, appTypeId, instanceId, backupSetId, subClientId};
    }
};

constexpr char kEntityWhere[] =
    "clientGroupId = ?1 AND clientId = ?2 AND appTypeId = ?3 AND instanceId = ?4 AND backupSetId = ?5 AND "
    "subClientId = ?6";

std::string genericResponse(long long code, const std::string& text) {
    return encodeGenericResponse(KZGui::GenericResp(), static_cast<long>(code), text);
}

}  // namespace

int activityControlDocument(ProcedureCall& call, const FkMessageBase& entity, std::string* xml) {
    std::vector<DbRow> rows;
    int status = call.query(std::string("SELECT activityType, enabled FROM APP_ActivityControl WHERE ") + kEntityWhere +
                                " ORDER BY activityType",
                            EntityPlace(entity).key(), &rows);
    if (status != 0) return status;
    FkMessageBase document(kAppSet, kEntityActivityControl);
    document.setObjectAccessor(entity, 1, 1);
    std::vector<FkMessageBase> options;
    for (const DbRow& row : rows) {
        FkMessageBase option(kAppSet, kActivityControlOptions);
        option.setint64(row[0].asInt64(), 1, 1);
        option.setint64(row[1].asInt64(), 2, 2);
        options.push_back(option);
    }
    document.setlistobject(options, 2, 2);
    return document.serialize(*xml, true) == 0 ? 0 : -1;
}

namespace {

// 1 when the user may manage the entity; else 0 with the reason.
int mayManage(unsigned long user, const EntityPlace& place, std::string* reason) {
    EvSecurityMgr security(0);
    int allowed;
    if (place.clientGroupId > 0) {
        allowed = security.canManageClientGroup(user, place.halvornId, place.clientGroupId);
    } else if (place.clientId > 0 && place.appTypeId > 0) {
        allowed = security.canManageApplication(user, place.halvornId, place.clientId, place.appTypeId,
                                                place.instanceId, place.backupSetId, place.subClientId);
    } else if (place.clientId > 0) {
        allowed = security.canManageClient(user, place.halvornId, place.clientId);
    } else {
        allowed = security.canManageRarazize(user, place.halvornId);
    }
    if (!allowed) *reason = security.getResponseString();
    return allowed;
}

int getActivityControlXml(ProcedureCall& call, std::string* error) {
    FkMessageBase entity(kEntitySet, kGenericEntity);
    if (call.args().empty() || entity.unserialize(call.args()[0].asText()) != 0) {
        *error = "APPGetActivityControlXML: the input is not a KzEntities_GenericEntity";
        return -1;
    }
    std::string xml;
    int status = activityControlDocument(call, entity, &xml);
    if (status != 0) return status;
    call.result.push_back({DbValue(xml)});
    return 0;
}

int setActivityControl(ProcedureCall& call, std::string* error) {
    if (call.args().size() < 2) {
        *error = "APPSetActivityControl takes a user id and a request";
        return -1;
    }
    unsigned long user = static_cast<unsigned long>(call.args()[0].asInt64());
    std::string text = call.args()[1].asText();
    FkMessageBase request(kAppSet, kEntityActivityControl);
    if (request.unserialize(text) != 0) {
        request = FkMessageBase(kAppSet, kActivityControlAdvancedReq);
        if (request.unserialize(text) != 0) {
            call.result.push_back({DbValue(genericResponse(1, "The activity control request cannot be read"))});
            return 0;
        }
    }
    const FkMessageBase* entity = request.getObjectAccessor(false, 1, 1);
    if (!entity) {
        call.result.push_back({DbValue(genericResponse(1, "The activity control request names no entity"))});
        return 0;
    }
    EntityPlace place(*entity);
    std::string reason;
    if (!mayManage(user, place, &reason)) {
        call.result.push_back({DbValue(genericResponse(1, reason))});
        return 0;
    }
    std::vector<FkMessageBase>* options = request.getlistobject(2, 2, 0, 0, false);
    // Every option or none: a savepoint, in the caller's transaction when there is one.
    if (int status = call.execute("SAVEPOINT set_activity_control", {})) return status;
    for (const FkMessageBase& option : options ? *options : std::vector<FkMessageBase>()) {
        std::vector<DbValue> values = place.key();
        values.emplace_back(option.getint64(1, 1));
        values.emplace_back(option.getint64(2, 2) != 0 ? 1 : 0);
        int status = call.execute(
            "INSERT INTO APP_ActivityControl (clientGroupId, clientId, appTypeId, instanceId, backupSetId, subClientId,"
            " activityType, enabled, modified) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, CAST(strftime('%s', 'now') AS"
            " INTEGER)) ON CONFLICT (clientGroupId, clientId, appTypeId, instanceId, backupSetId, subClientId,"
            " activityType) DO UPDATE SET enabled = excluded.enabled, reEnableTime = 0, reEnableTimeZone = 0,"
            " modified = excluded.modified",
            values);
        if (status != 0) {
            *error = call.error();
            call.execute("ROLLBACK TO set_activity_control", {});
            call.execute("RELEASE set_activity_control", {});
            return status;
        }
    }
    if (int status = call.execute("RELEASE set_activity_control", {})) return status;
    call.result.push_back({DbValue(genericResponse(0, ""))});
    return 0;
}

ServerProcedureRegistration getXmlRegistration("APPGetActivityControlXML", getActivityControlXml);
ServerProcedureRegistration setRegistration("APPSetActivityControl", setActivityControl);

}  // namespace
