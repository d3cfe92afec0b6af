// Native bodies of the activity-control procedures over APP_ActivityControl:
// APPGetActivityControlXML answers an entity's activity control as an
// App_EntityActivityControl document; APPGetActivityControl lists those of
// every entity in the user's view as an App_ActivityControlAdvancedListResp;
// APPSetActivityControl changes it from
// such a document (or an App_ActivityControlAdvancedReq, which carries the
// entity and the options in the same fields) once the user's right to manage
// the entity is checked.

#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/serverdb/ActivityControlDocument.h"
#include "platform/serverdb/ServerProcedures.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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

// An entity's key columns: clientGroupId, clientId, appTypeId, instanceId,
// backupSetId, subClientId.
using EntityKey = std::array<long long, 6>;

EntityKey keyOf(const DbResult& row) {
    EntityKey key;
    for (size_t k = 0; k < key.size(); ++k) key[k] = row.int64At(static_cast<int>(k));
    return key;
}

// Writes the entity of its key columns on the local Halvorn as `entity`'s
// fields, in their position order (the key's columns run the other way).
void writeEntity(FkXmlListWriter::Item& entity, const EntityKey& key) {
    namespace Entity = KzEntities::GenericEntityFields;
    const FkField* fields[] = {&Entity::clientGroupId, &Entity::clientId,    &Entity::appTypeId,
                               &Entity::instanceId,    &Entity::backupSetId, &Entity::subclientId};
    entity.number(Entity::halvornId, EvEntityPath::kLocalHalvornId);
    for (size_t k = key.size(); k-- > 0;)
        if (key[k] != 0) entity.number(*fields[k], key[k]);
}

// Whether the entity of its key columns is in the user's view.
long inView(EvCallerFacts& facts, const EntityKey& key, bool* seen, std::string* error) {
    EvCapabilitySet held;
    long failed = 0;
    uint32_t group = 0;
    if (key[0] > 0) {
        // A group id outside 32 bits names no group: nothing is held on it.
        if (evEntityId(key[0], &group))
            failed = evCapabilitiesOf(facts, EvEntityPath::ofClientGroup(EvEntityPath::kLocalHalvornId, group), &held,
                                      error);
    } else {
        failed = evCapabilitiesOfNode(facts, {EvEntityPath::kLocalHalvornId, key[1], key[2], key[3], key[4], key[5]},
                                      &held, error);
    }
    *seen = held.visible;
    return failed;
}

// The activity control of every entity in the user's view, read in one
// statement and grouped by entity as its rows come; the request selects
// nothing.
int getActivityControl(ProcedureCall& call, std::string* error) {
    if (call.args().empty()) {
        *error = "APPGetActivityControl takes a user id and a request";
        return -1;
    }
    int status = 0;
    std::unique_ptr<DbResult> rows = call.open(
        "SELECT clientGroupId, clientId, appTypeId, instanceId, backupSetId, subClientId, activityType, enabled"
        " FROM APP_ActivityControl ORDER BY clientGroupId, clientId, appTypeId, instanceId, backupSetId,"
        " subClientId, activityType",
        {}, &status);
    if (!rows) {
        *error = call.error();
        return status;
    }
    EvCallerFacts facts(nullptr, call.args()[0].asInt64());
    bool administrator = false;
    if (long failed = evIsAdministrator(facts, &administrator, error)) return static_cast<int>(failed);
    // Each entity written as its rows are read, no message made.
    namespace Control = App::EntityActivityControlFields;
    namespace Option = App::ActivityControlOptionsFields;
    FkXmlListWriter list(App::ActivityControlAdvancedListRespFields::entities);
    // The entity being written; empty while the one read is out of view.
    std::optional<FkXmlListWriter::Item> document;
    EntityKey current{};
    for (bool first = true; (status = rows->next()) == 0; first = false) {
        const EntityKey key = keyOf(*rows);
        if (first || key != current) {
            current = key;
            bool seen = administrator;
            if (!seen)
                if (long failed = inView(facts, key, &seen, error)) return static_cast<int>(failed);
            if (document) document->end();
            document.reset();
            if (seen) {
                document.emplace(list.item());
                FkXmlListWriter::Item entity = document->child(Control::entity);
                writeEntity(entity, key);
                entity.end();
            }
        }
        if (document)
            document->child(Control::options)
                .number(Option::activityType, rows->int64At(6))
                .number(Option::enabled, rows->int64At(7))
                .end();
    }
    if (status != 100) {
        *error = rows->errorText();
        return status;
    }
    if (document) document->end();
    // The answer holds the list even when it is empty.
    App::ActivityControlAdvancedListResp response;
    if (list.count() == 0)
        response.setlistobject(App::ActivityControlAdvancedListRespFields::entities,
                               std::vector<App::EntityActivityControl>());
    return call.answerXml(list, response, "APPGetActivityControl", error);
}

ServerProcedureRegistration getRegistration("APPGetActivityControl", getActivityControl);
ServerProcedureRegistration getXmlRegistration("APPGetActivityControlXML", getActivityControlXml);
ServerProcedureRegistration setRegistration("APPSetActivityControl", setActivityControl);

}  // namespace
