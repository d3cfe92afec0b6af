// Bodies of the sharing procedures: the users and user groups a caller may
// share with, and the capabilities that users and groups hold on a client or
// a client group through their entity associations (the rows of
// UMUserandGroupEntityAssociation that the rights model reads), read and
// changed. Each takes a GuiServer request text and answers one text, its
// answer document. Every decision is the rights model's; a caller that is
// not known and enabled, or a read that fails, fails the call.
//
// Who sees whom: the administrator and a holder of User Management on the
// Halvorn see every user and group; anyone else sees the groups they belong
// to, themselves and the other members of those groups.

#include "msg/GuiServer.h"
#include "msg/KzEntities.h"
#include "msg/Qr8ContentIndexing.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/serverdb/SecurityEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace {

namespace Entry = GuiServer::SharingEntryFields;
namespace User = KzEntities::UserEntityFields;
namespace Group = KzEntities::UserGroupEntityFields;

int failWith(std::string* error, const std::string& text) {
    *error = text;
    return 1;
}

std::string idText(long long id) { return "[" + std::to_string(id) + "]"; }

// The users and groups a caller sees.
struct SharingView {
    long long caller = 0;
    bool everyone = false;
    std::unordered_set<long long> users, groups;

    bool seesUser(long long id) const { return everyone || users.count(id); }
    bool seesGroup(long long id) const { return everyone || groups.count(id); }
};

// The caller's facts, read whole, and the users and groups the caller sees:
// 0, or the code of the read that failed or 1 for a caller not known and
// enabled, with its text in `error`.
int readView(ProcedureCall& call, EvCallerFacts& facts, SharingView* view, std::string* error) {
    std::string refusal;
    if (int rc = securityUserRefusal(call, facts.userId(), &refusal)) {
        *error = call.error();
        return rc;
    }
    if (!refusal.empty()) return failWith(error, refusal);
    if (long rc = facts.readAll(error)) return static_cast<int>(rc);
    view->caller = facts.userId();
    view->everyone = evDecideRight(facts, evRightOf(EvCheck::AdministerUser), EvEntityPath::of(0)).allowed;
    if (view->everyone) return 0;
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT 0, groupId FROM UMUserGroupMembers WHERE userId = ?1 UNION SELECT 1, userId "
                            "FROM UMUserGroupMembers WHERE groupId IN "
                            "(SELECT groupId FROM UMUserGroupMembers WHERE userId = ?1)",
                            {view->caller}, &rows)) {
        *error = call.error();
        return rc;
    }
    view->users.insert(view->caller);
    for (const DbRow& row : rows) (row[0].asInt64() ? view->users : view->groups).insert(row[1].asInt64());
    return 0;
}

// The caller of a procedure that names it as its number (low 32 bits).
EvCallerFacts callerOf(const DbValue& number) {
    return EvCallerFacts(nullptr, static_cast<long long>(static_cast<uint32_t>(number.asInt64())));
}

// The request text of argument `at` decoded into `request`.
int decode(ProcedureCall& call, size_t at, FkMessageBase& request, const char* procedure, std::string* error) {
    if (request.unserialize(call.args().at(at).asText()) != 0)
        return failWith(error, std::string(procedure) + ": the request cannot be read");
    return 0;
}

// Where a request names the shared entity and its share entries.
struct SharingFields {
    const FkField* entityType = nullptr;
    const FkField* entityId = nullptr;
    const FkField* shares = nullptr;
};

// A shared entity: a client (3) or a client group (28) that exists.
struct SharedEntity {
    long long type = 0;
    uint32_t id = 0;
    EvEntityPath path;
    int associationType = 0;
};

int sharedEntityOf(ProcedureCall& call, const FkMessageBase& request, const FkField& typeField, const FkField& idField,
                   SharedEntity* entity, std::string* error) {
    entity->type = request.getint64(typeField);
    const long long id = request.getint64(idField);
    const bool client = entity->type == EvEntityPath::Client;
    if ((!client && entity->type != EvEntityPath::ClientGroup) ||
        !securityRightsPath({{entity->type, id}}, &entity->path))
        return failWith(error, "Entity type " + idText(entity->type) + " id " + idText(id) + " holds no sharing");
    entity->id = entity->path.steps().back().id;
    entity->associationType = client ? kClientAssociation : kClientGroupAssociation;
    std::vector<DbRow> rows;
    if (int rc = call.query(
            std::string("SELECT 1 FROM ") + (client ? "APP_Client" : "APP_ClientGroup") + " WHERE id IN (?1, ?2)",
            bothIdForms(entity->id), &rows)) {
        *error = call.error();
        return rc;
    }
    if (rows.empty()) return failWith(error, entity->path.describe() + " does not exist");
    return 0;
}

// The entity and both forms of its id, the first three parameters of a
// statement on its association rows.
std::vector<DbValue> entityKey(const SharedEntity& entity) {
    std::vector<DbValue> key = bothIdForms(entity.id);
    key.insert(key.begin(), entity.associationType);
    return key;
}

// The users' and groups' own association rows (not owners', not providers').
const char kHolderRows[] = "entityType = ?1 AND objectId IN (?2, ?3) AND ownerUserId = 0 AND providerId = 0";

// The entity's users and groups in the caller's view with their
// capabilities, users first, each in id order; an empty text when there is
// none.
int answerSharing(ProcedureCall& call, const SharedEntity& entity, const SharingView& view, const char* procedure,
                  std::string* error) {
    std::vector<DbRow> rows;
    if (int rc = call.query(std::string("SELECT 0, a.userId, CASE WHEN u.login <> '' THEN u.login ELSE u.name END, "
                                        "a.capabilities FROM UMUserandGroupEntityAssociation a JOIN UMUsers u ON "
                                        "u.id = a.userId WHERE a.userId <> 0 AND a.") +
                                kHolderRows +
                                " UNION ALL SELECT 1, a.groupId, g.name, a.capabilities FROM "
                                "UMUserandGroupEntityAssociation a JOIN UMGroups g ON g.id = a.groupId WHERE "
                                "a.userId = 0 AND a.groupId <> 0 AND a." +
                                kHolderRows + " ORDER BY 1, 2",
                            entityKey(entity), &rows)) {
        *error = call.error();
        return rc;
    }
    std::vector<GuiServer::SharingEntry> shares;
    for (const DbRow& row : rows) {
        const bool group = row[0].asInt64() != 0;
        const long long id = row[1].asInt64();
        if (group ? !view.seesGroup(id) : !view.seesUser(id)) continue;
        GuiServer::SharingEntry share;
        if (group) {
            KzEntities::UserGroupEntity holder;
            holder.setint64(Group::userGroupId, id);
            holder.setstring(Group::userGroupName, row[2].asText());
            share.setObjectAccessor(Entry::userGroup, holder);
        } else {
            KzEntities::UserEntity holder;
            holder.setint64(User::id, id);
            holder.setstring(User::name, row[2].asText());
            share.setObjectAccessor(Entry::user, holder);
        }
        share.setint64(Entry::capabilities, row[3].asInt64());
        shares.push_back(std::move(share));
    }
    if (shares.empty()) {
        call.result.push_back({DbValue(std::string())});
        return 0;
    }
    GuiServer::SharingCapabilities answer;
    answer.setint64(GuiServer::SharingCapabilitiesFields::entityType, entity.type);
    answer.setint64(GuiServer::SharingCapabilitiesFields::entityId, entity.id);
    answer.setlistobject(GuiServer::SharingCapabilitiesFields::shares, shares);
    return call.answerXml(answer, procedure, error);
}

// ?1 the request (GetAllUsersAndGroupsListRequest), whose header names the
// caller: the enabled users (their login, else their name) and the user
// groups the caller sees, each in id order.
int usersAndGroups(ProcedureCall& call, const char* procedure, FkMessageBase& request, const SharingFields&,
                   std::string* error) {
    if (int rc = decode(call, 0, request, procedure, error)) return rc;
    FkMessageBase* header = request.getObjectAccessor(false, 0, 0);
    const FkMessageBase* caller =
        header ? header->getObjectAccessor(false, KzEntities::ProcessingInstructionInfoFields::user) : nullptr;
    EvCallerFacts facts(nullptr, caller ? caller->getint64(User::id) : 0);
    SharingView view;
    if (int rc = readView(call, facts, &view, error)) return rc;
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT 0, id, CASE WHEN login <> '' THEN login ELSE name END FROM UMUsers "
                            "WHERE enabled <> 0 UNION ALL SELECT 1, id, name FROM UMGroups ORDER BY 1, 2",
                            {}, &rows)) {
        *error = call.error();
        return rc;
    }
    std::vector<KzEntities::UserEntity> users;
    std::vector<KzEntities::UserGroupEntity> groups;
    for (const DbRow& row : rows) {
        const long long id = row[1].asInt64();
        if (row[0].asInt64() == 0 && view.seesUser(id)) {
            users.emplace_back();
            users.back().setint64(User::id, id);
            users.back().setstring(User::name, row[2].asText());
        } else if (row[0].asInt64() != 0 && view.seesGroup(id)) {
            groups.emplace_back();
            groups.back().setint64(Group::userGroupId, id);
            groups.back().setstring(Group::userGroupName, row[2].asText());
        }
    }
    GuiServer::UsersAndGroupsForSharing answer;
    answer.setlistobject(GuiServer::UsersAndGroupsForSharingFields::users, users);
    answer.setlistobject(GuiServer::UsersAndGroupsForSharingFields::userGroups, groups);
    return call.answerXml(answer, procedure, error);
}

// The caller of the capability read or the update (?1), with whom the
// caller sees, and the entity its request names.
struct EntityCall {
    EvCallerFacts facts;
    SharingView view;
    SharedEntity entity;
};

// Decodes the request (?2) into `request` and reads `on` for it.
int openEntityCall(ProcedureCall& call, const char* procedure, FkMessageBase& request, const FkField& typeField,
                   const FkField& idField, EntityCall* on, std::string* error) {
    if (int rc = decode(call, 1, request, procedure, error)) return rc;
    on->facts = callerOf(call.args().at(0));
    if (int rc = readView(call, on->facts, &on->view, error)) return rc;
    return sharedEntityOf(call, request, typeField, idField, &on->entity, error);
}

// ?1 the caller, ?2 the request (GetUsersAndGroupsForSharingRequest): the
// users and groups of the entity with their capabilities, as the caller sees
// them, on an entity in the caller's view.
int sharingCapabilities(ProcedureCall& call, const char* procedure, FkMessageBase& request, const SharingFields& fields,
                        std::string* error) {
    EntityCall on;
    if (int rc = openEntityCall(call, procedure, request, *fields.entityType, *fields.entityId, &on, error)) return rc;
    EvCapabilitySet held;
    if (long rc = evCapabilitiesOf(on.facts, on.entity.path, &held, error)) return static_cast<int>(rc);
    if (!held.visible)
        return failWith(error, "User " + idText(on.view.caller) + " may not see " + on.entity.path.describe());
    return answerSharing(call, on.entity, on.view, procedure, error);
}

// One share entry's user or user group, and the capabilities it is to hold.
struct Change {
    bool group;
    long long id;
    long long capabilities;
};

// A share entry's change, of a user or group that exists and that the caller sees.
int changeOf(ProcedureCall& call, GuiServer::SharingEntry& share, const SharingView& view, Change* change,
             std::string* error) {
    const auto* user = share.getObjectAccessor<KzEntities::UserEntity>(false, Entry::user);
    const auto* group = share.getObjectAccessor<KzEntities::UserGroupEntity>(false, Entry::userGroup);
    if ((user == nullptr) == (group == nullptr))
        return failWith(error, "A share entry must name one user or one user group");
    *change = {group != nullptr, user ? user->getint64(User::id) : group->getint64(Group::userGroupId),
               share.getint64(Entry::capabilities)};
    std::vector<DbRow> rows;
    if (int rc =
            call.query(change->group ? "SELECT 1 FROM UMGroups WHERE id = ?1" : "SELECT 1 FROM UMUsers WHERE id = ?1",
                       {change->id}, &rows)) {
        *error = call.error();
        return rc;
    }
    if (rows.empty() || change->id == 0 || !(change->group ? view.seesGroup(change->id) : view.seesUser(change->id)))
        return failWith(error, std::string(change->group ? "User group " : "User ") + idText(change->id) +
                                   " is not known to user " + idText(view.caller));
    return 0;
}

// Replaces the change's association row on the entity (none for capabilities 0).
int applyChange(ProcedureCall& call, const SharedEntity& entity, const Change& change) {
    std::vector<DbValue> key = entityKey(entity);
    key.push_back(change.id);
    const std::string holder = change.group ? "userId = 0 AND groupId = ?4" : "userId = ?4 AND groupId = 0";
    if (int rc = call.execute(
            std::string("DELETE FROM UMUserandGroupEntityAssociation WHERE ") + kHolderRows + " AND " + holder, key))
        return rc;
    if (change.capabilities == 0) return 0;
    key.push_back(change.capabilities);
    return call.execute(std::string("INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, providerId, "
                                    "capabilities, entityType, objectId, ownerUserId) VALUES (") +
                            (change.group ? "0, ?4" : "?4, 0") + ", 0, ?5, ?1, ?3, 0)",
                        key);
}

// ?1 the caller, ?2 the request (UpdateUsersAndGroupsForSharingRequest):
// sets each listed user's or group's capabilities on the entity (0 removes
// its association), all or none, and answers the entity's sharing as the
// capability read does. The caller needs User Management on the entity, and
// every holder named must be one the caller sees.
int updateSharing(ProcedureCall& call, const char* procedure, FkMessageBase& request, const SharingFields& fields,
                  std::string* error) {
    EntityCall on;
    if (int rc = openEntityCall(call, procedure, request, *fields.entityType, *fields.entityId, &on, error)) return rc;
    const EvRightDecision managed = evDecideRight(on.facts, evRightOf(EvCheck::AdministerUser), on.entity.path);
    if (!managed.allowed) return failWith(error, managed.text);
    std::vector<Change> changes;
    if (auto* shares = request.getlistobject<GuiServer::SharingEntry>(*fields.shares, false)) {
        for (GuiServer::SharingEntry& share : *shares) {
            changes.emplace_back();
            if (int rc = changeOf(call, share, on.view, &changes.back(), error)) return rc;
        }
    }
    if (int rc = call.allOrNothing([&] {
            for (const Change& change : changes)
                if (int rc = applyChange(call, on.entity, change)) return rc;
            return 0;
        })) {
        *error = call.error();
        return rc;
    }
    return answerSharing(call, on.entity, on.view, procedure, error);
}

using SharingBody = int (*)(ProcedureCall& call, const char* procedure, FkMessageBase& request,
                            const SharingFields& fields, std::string* error);

// `body` as procedure `procedure`, on a request of class `Request`.
template <class Request>
ServerProcedureRegistration registered(const char* procedure, SharingBody body, SharingFields fields = {}) {
    return ServerProcedureRegistration(procedure, [=](ProcedureCall& call, std::string* error) {
        Request request;
        return body(call, procedure, request, fields, error);
    });
}

namespace Gui = GuiServer;
namespace Qr8 = Qr8ContentIndexing;

// The console's sharing procedures and the compliance console's, on requests of one layout.
ServerProcedureRegistration sharingUsers =
    registered<Gui::GetAllUsersAndGroupsListRequest>("sec_sharingGetUsersAndGroupsList", usersAndGroups);
ServerProcedureRegistration sharingRead =
    registered<Gui::GetUsersAndGroupsForSharingRequest>("sec_sharingGetUserAndGroupListSharingCap", sharingCapabilities,
                                                        {&Gui::GetUsersAndGroupsForSharingRequestFields::entityType,
                                                         &Gui::GetUsersAndGroupsForSharingRequestFields::entityId});
ServerProcedureRegistration sharingUpdate = registered<Gui::UpdateUsersAndGroupsForSharingRequest>(
    "sec_sharingUpdateCapabilitesAndAssociations", updateSharing,
    {&Gui::UpdateUsersAndGroupsForSharingRequestFields::entityType,
     &Gui::UpdateUsersAndGroupsForSharingRequestFields::entityId,
     &Gui::UpdateUsersAndGroupsForSharingRequestFields::shares});
ServerProcedureRegistration complianceUsers =
    registered<Qr8::GetAllUserAndGroupListReq>("sec_getComplianceUsersAndGroupsList", usersAndGroups);
ServerProcedureRegistration complianceRead = registered<Qr8::GetUserAndGroupListForSharingReq>(
    "sec_getQr8UserAndGroupListSharingCap", sharingCapabilities,
    {&Qr8::GetUserAndGroupListForSharingReqFields::entityType, &Qr8::GetUserAndGroupListForSharingReqFields::entityId});
ServerProcedureRegistration complianceUpdate =
    registered<Qr8::UpdateShareCapabilitiesOperationReq>("sec_updateQr8CapabilitesAndAssociations", updateSharing,
                                                         {&Qr8::UpdateShareCapabilitiesOperationReqFields::entityType,
                                                          &Qr8::UpdateShareCapabilitiesOperationReqFields::entityId,
                                                          &Qr8::UpdateShareCapabilitiesOperationReqFields::shares});

}  // namespace
