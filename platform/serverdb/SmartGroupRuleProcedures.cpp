// Native bodies of the smart-group rule procedures: the property catalogue,
// the query of a rule tree, the requests on a group's rule and members, the
// refresh of the members and the snapshot of the members with its changes.
//
// AppSCGHandleReq (user, operation, App::PerformClientGroupReq, rule query):
//   1, 2  store the request's rule (its query is built here again; a query
//         passed that differs is refused) and evaluate it into the members;
//   5     remove the group's rule data;
//   3     the group's rule and members, for a group in the user's view;
//   6     the members the request's rule would select, nothing written.
// Its answer is an App::PerformClientGroupResp, or an App::GenericResp on
// failure.

#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/XmlText.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"
#include "platform/serverdb/ActivityControlDocument.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"
#include "platform/serverdb/SmartGroupRules.h"

#include <pugixml.hpp>

#include <algorithm>
#include <ctime>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Turns rule trees into stored queries and group members, and reports on both. A request is
// parsed, its group resolved to a GroupRow, and the work done against App_SCGRule for the rules
// and APP_ClientGroupAssoc for the members. Two kinds of failure are kept apart: a nonzero return
// with the error text set fails the call, while a refusal returns 0 and pushes a generic answer
// with a nonzero code. Changes to rules and members run inside allOrNothing. The refresh follows
// the recorded dependencies between groups, and the snapshot pair compares members at two moments.
constexpr long long kSmartGroupFlag = 0x1;
// generateQuery puts these numbers in the first column of its row, so they are part of what its
// callers see.
constexpr int kExitOk = 0, kExitUnreadable = 1, kExitNotGenerated = 2, kExitOlderForm = 3;

std::string genericAnswer(long long code, const std::string& text) {
    return encodeGenericResponse(App::GenericResp(), static_cast<long>(code), text);
}

// Returns 0 whatever the text says, so that returning this call ends a procedure as completed even
// when the text carries a refusal.
int answer(ProcedureCall& call, const std::string& text) {
    call.result.push_back({DbValue(text)});
    return 0;
}

// storeRule keeps this text as ruleXml, and readRule and getClientGroupInfo parse it again, so the
// form written here has to stay readable for rules already stored.
std::string encoded(const FkMessageBase& message) {
    std::string text;
    message.serialize(text, true);
    return text;
}

// ?1 user, ?2 locale, ?3 property (0: every property of the catalogue).
int getPropertyDetails(ProcedureCall& call, std::string* error) {
    // One statement serves both uses, since ?1 = 0 matches each row. The answer differs in shape:
    // a given id yields a bare property, or an empty text when the catalogue lacks it, while 0
    // yields a list message, even with no properties in it.
    const long long id = call.args().at(2).asInt64();
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT id, name, kind, propertyType, isMultiValue, functionName FROM "
                                "App_SCGPropertyCatalogue WHERE ?1 = 0 OR id = ?1 ORDER BY id",
                                {id}, &rows)) {
        *error = call.error();
        return status;
    }
    std::vector<App::SCGProperty> properties;
    for (const DbRow& row : rows) {
        App::SCGProperty property;
        property.setint64(App::SCGPropertyFields::propId, row[0].asInt64());
        property.setstring(App::SCGPropertyFields::propName, row[1].asText());
        // The names cross over here: the message's propType takes the catalogue's kind column, and
        // its valueType takes the propertyType column.
        property.setstring(App::SCGPropertyFields::propType, row[2].asText());
        property.setint64(App::SCGPropertyFields::valueType, row[3].asInt64());
        property.setint64(App::SCGPropertyFields::isMultiValue, row[4].asInt64());
        property.setstring(App::SCGPropertyFields::functionName, row[5].asText());
        properties.push_back(property);
    }
    if (id != 0) return answer(call, properties.empty() ? "" : encoded(properties[0]));
    App::SCGPropListResp list;
    list.setlistobject(App::SCGPropListRespFields::properties, properties);
    return answer(call, encoded(list));
}

// ?1 the rule tree's XML; one row (exit code, exit message, query).
int generateQuery(ProcedureCall& call, std::string* error) {
    const std::string xml = call.args().at(0).asText();
    // Problems with the rule are reported inside the row, with a return of 0, so a caller has to
    // look at the exit code before using the query.
    auto exit = [&](int code, const std::string& message, const std::string& query) {
        call.result.push_back({DbValue(code), DbValue(message), DbValue(query)});
        return 0;
    };
    App::SCGRuleGroup rule;
    if (rule.unserialize(xml) != 0) {
        // The text is examined as plain XML only after the message parser has refused it.
        // Well-formed XML with the root App_SCGRule gives code 3; other roots and broken XML give
        // code 1.
        pugi::xml_document document;
        if (loadedXml(document, xml) && std::string(document.document_element().name()) == "App_SCGRule")
            return exit(kExitOlderForm, "The rule is of the older form", "");
        return exit(kExitUnreadable, "The rule cannot be read", "");
    }
    std::string query, failure;
    if (!smartGroupQuery(call, rule, query, failure)) return exit(kExitNotGenerated, failure, "");
    return exit(kExitOk, "", query);
}

// An id of 0 means that no group was found, and callers test for it.
struct GroupRow {
    long long id = 0;
    std::string name;
};

// The group the request names, by number or else by name.
int requestedGroup(ProcedureCall& call, App::PerformClientGroupReq& request, GroupRow& group, std::string* error) {
    // Passing true creates the parts that are missing, so the pointers can be used without a null
    // test even when the request names no group.
    auto* info =
        request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    auto* entity =
        info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
    const long long id = entity->getint64(KzEntities::ClientGroupEntityFields::clientGroupId);
    const std::string name = entity->getstring(KzEntities::ClientGroupEntityFields::clientGroupName);
    std::vector<DbRow> rows;
    // The number takes precedence: a request with id 12 and a name looks up 12 and ignores the
    // name. When several groups share a name, the one with the lowest id is taken.
    int status =
        id != 0 ? call.query("SELECT id, name FROM APP_ClientGroup WHERE id = ?1", {id}, &rows)
                : call.query("SELECT id, name FROM APP_ClientGroup WHERE name = ?1 ORDER BY id LIMIT 1", {name}, &rows);
    if (status != 0) {
        *error = call.error();
        return status;
    }
    // Finding nothing is not an error here. The group keeps id 0 and the status is 0, because
    // operation 6 goes on without an existing group while the other callers refuse.
    if (!rows.empty()) group = {rows[0][0].asInt64(), rows[0][1].asText()};
    return 0;
}

// False can mean either "not visible" or "could not be determined", and only the status tells them
// apart. The caller must set the status to 0 beforehand, because an id that evEntityId refuses
// returns before it is written.
bool groupInView(long long user, long long groupId, std::string* error, long* status) {
    EvCallerFacts facts(nullptr, user);
    EvCapabilitySet held;
    uint32_t id = 0;
    if (!evEntityId(groupId, &id)) return false;
    *status = evCapabilitiesOf(facts, EvEntityPath::ofClientGroup(2, id), &held, error);
    return *status == 0 && held.visible;
}

// The group's answer: its identity, the members given, the rule when given.
std::string groupAnswer(const GroupRow& group, const std::vector<long long>& clients, const App::SCGRuleGroup* rule,
                        bool smart) {
    // Shared by the store, read and preview paths. With operation 6 the group may be the empty
    // GroupRow, and the answer then carries id 0 and an empty name.
    App::PerformClientGroupResp response;
    auto* info =
        response.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo);
    auto* entity =
        info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
    entity->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, group.id);
    entity->setstring(KzEntities::ClientGroupEntityFields::clientGroupName, group.name);
    info->setint64(App::ClientGroupInfoFields::isSmartClientGroup, smart ? 1 : 0);
    // Made in place in the answer, its room reserved.
    auto* members = info->getlistobject<KzEntities::ClientEntity>(App::ClientGroupInfoFields::associatedClients, true);
    members->reserve(clients.size());
    for (long long client : clients) members->emplace_back().setint64(KzEntities::ClientEntityFields::clientId, client);
    // The rule part is left out for a null pointer, which is what storeRule and operation 6 pass;
    // only readRule sends the rule back.
    if (rule) info->setObjectAccessor(App::ClientGroupInfoFields::scgRule, *rule);
    return encoded(response);
}

int storeRule(ProcedureCall& call, long long user, const GroupRow& group, App::SCGRuleGroup& rule,
              const std::string& passedQuery, std::string* error) {
    std::string query, failure;
    if (!smartGroupQuery(call, rule, query, failure)) return answer(call, genericAnswer(2, failure));
    // The comparison is of the exact text, so even a difference in spacing is refused. An empty
    // query skips it. Both refusals come before anything is written.
    if (!passedQuery.empty() && passedQuery != query)
        return answer(call, genericAnswer(1, "The rule query does not match the rule."));
    // Taken once, so a new rule row has equal created and modified times. An update changes
    // modified and leaves created alone.
    const long long now = static_cast<long long>(std::time(nullptr));
    const std::string ruleXml = encoded(rule);
    // The rule row, the group's flag and its members change together. If they were separate steps,
    // a failed evaluation could leave a new rule beside members selected by the old one.
    int status = call.allOrNothing([&] {
        std::vector<DbRow> rows;
        if (int rc = call.query("SELECT id FROM App_SCGRule WHERE scgId = ?1", {group.id}, &rows)) return rc;
        int rc = rows.empty() ? call.execute(
                                    "INSERT INTO App_SCGRule (scgId, ruleXml, ruleQuery, ownerId, created, "
                                    "modified, flag) VALUES (?1, ?2, ?3, ?4, ?5, ?5, 0)",
                                    {group.id, ruleXml, query, user, now})
                              : call.execute(
                                    "UPDATE App_SCGRule SET ruleXml = ?2, ruleQuery = ?3, ownerId = ?4, "
                                    "modified = ?5 WHERE scgId = ?1",
                                    {group.id, ruleXml, query, user, now});
        if (rc) return rc;
        // The bit is combined with OR to keep the group's other flags: 0x4000000 becomes
        // 0x4000001.
        if ((rc = call.execute("UPDATE APP_ClientGroup SET flag = flag | ?2 WHERE id = ?1",
                               {group.id, kSmartGroupFlag})))
            return rc;
        // The evaluation reports into its own text, which is moved to failure so that it survives
        // the end of the block. The code after the block prefers it and falls back to the call's
        // error when it is empty.
        std::string evaluation;
        if ((rc = evaluateSmartGroup(call, group.id, &evaluation))) {
            failure = evaluation;
            return rc;
        }
        return 0;
    });
    if (status != 0) {
        *error = failure.empty() ? call.error() : failure;
        return status;
    }
    // The members are read back from the table, so the answer shows what the evaluation stored, in
    // ascending order of client id.
    std::vector<DbRow> rows;
    if ((status = call.query("SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1 ORDER BY clientId",
                             {group.id}, &rows))) {
        *error = call.error();
        return status;
    }
    std::vector<long long> clients;
    for (const DbRow& row : rows) clients.push_back(row[0].asInt64());
    return answer(call, groupAnswer(group, clients, nullptr, true));
}

int readRule(ProcedureCall& call, long long user, const GroupRow& group, std::string* error) {
    // Starts at 0 because groupInView may return false without writing it. A nonzero status fails
    // the call; otherwise the user gets a refusal as an ordinary answer.
    long status = 0;
    if (!groupInView(user, group.id, error, &status)) {
        if (status != 0) return static_cast<int>(status);
        return answer(call, genericAnswer(1, "Client group [" + std::to_string(group.id) + "] is not in your view."));
    }
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT ruleXml FROM App_SCGRule WHERE scgId = ?1 ORDER BY id DESC LIMIT 1", {group.id},
                            &rows)) {
        *error = call.error();
        return rc;
    }
    App::SCGRuleGroup rule;
    // A stored rule that cannot be parsed is treated like a missing one. The result also decides
    // the smart mark in this answer, whereas getClientGroupInfo takes that mark from the group's
    // flag. It has to be computed before the member query below reuses rows.
    const bool hasRule = !rows.empty() && rule.unserialize(rows[0][0].asText()) == 0;
    ListRights rights(user, true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    if (int rc = call.query("SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1 ORDER BY clientId",
                            {group.id}, &rows)) {
        *error = call.error();
        return rc;
    }
    std::vector<long long> clients;
    // Being allowed to see the group does not imply seeing its members, so each client is tested
    // against the user's rights.
    for (const DbRow& row : rows)
        if (rights.passes(row[0].asInt64())) clients.push_back(row[0].asInt64());
    return answer(call, groupAnswer(group, clients, hasRule ? &rule : nullptr, hasRule));
}

int handleRequest(ProcedureCall& call, std::string* error) {
    const long long user = call.args().at(0).asInt64(), operation = call.args().at(1).asInt64();
    App::PerformClientGroupReq request;
    if (request.unserialize(call.args().at(2).asText()) != 0)
        return answer(call, genericAnswer(1, "The client group request cannot be read."));
    auto* info =
        request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    // The pointer refers to the rule inside the request, so it is valid only while request lives.
    // It is null when the request has no rule, which operations 1, 2 and 6 refuse.
    App::SCGRuleGroup* rule =
        info->isSet(App::ClientGroupInfoFields::scgRule)
            ? info->getObjectAccessor<App::SCGRuleGroup>(false, App::ClientGroupInfoFields::scgRule)
            : nullptr;
    GroupRow group;
    if (int status = requestedGroup(call, request, group, error)) return status;
    // Handled before the test for an existing group, so a rule can be tried out for a group that
    // is not there yet.
    if (operation == 6) {
        if (!rule) return answer(call, genericAnswer(1, "The request has no rule."));
        std::vector<long long> clients;
        if (int status = smartGroupSelection(call, *rule, user, clients, error)) {
            // A status of -1 is answered as a problem with the rule, code 2 with its text, while
            // other statuses fail the whole call.
            if (status == -1) return answer(call, genericAnswer(2, *error));
            return status;
        }
        return answer(call, groupAnswer(group, clients, nullptr, true));
    }
    if (group.id == 0) return answer(call, genericAnswer(1, "The client group of the request does not exist."));
    switch (operation) {
    // Both operations take the same path; storeRule decides between insert and update by whether
    // the group already has a rule row. The fourth argument is read only here.
    case 1:
    case 2:
        if (!rule) return answer(call, genericAnswer(1, "The request has no rule."));
        return storeRule(call, user, group, *rule, call.args().at(3).asText(), error);
    case 3: return readRule(call, user, group, error);
    case 5: {
        // The rule row and the smart bit go together, so that the group is not left marked as
        // smart without a rule. Clearing with the inverted mask keeps the other bits: a flag of 5
        // becomes 4. The block does not touch APP_ClientGroupAssoc.
        int status = call.allOrNothing([&] {
            if (int rc = call.execute("DELETE FROM App_SCGRule WHERE scgId = ?1", {group.id})) return rc;
            return call.execute("UPDATE APP_ClientGroup SET flag = flag & ~?2 WHERE id = ?1",
                                {group.id, kSmartGroupFlag});
        });
        if (status != 0) {
            *error = call.error();
            return status;
        }
        return answer(call, genericAnswer(0, ""));
    }
    // Reached only for a group that exists, since an unknown group has been refused above, so
    // operation 4, for example, gets this text.
    default:
        return answer(call, genericAnswer(1, "Operation " + std::to_string(operation) +
                                                 " on a smart client group is not available."));
    }
}

// The group's security associations as the console sets them: one per
// user or user group holding permissions on it (owner rows left out), its
// permissions the bits of the row's capabilities.
App::SecurityAssociationForEntityList securityAssociations(const std::vector<DbRow>& rows) {
    namespace Entity = KzEntities::GenericEntityFields;
    std::vector<App::SecurityAssociation> associations;
    for (const DbRow& row : rows) {
        App::SecurityAssociation association;
        KzEntities::GenericEntity holder;
        // A nonzero user id decides the kind of holder; only when it is 0 is the row read as
        // belonging to a user group.
        if (row[0].asInt64() != 0)
            holder.setint64(Entity::userId, row[0].asInt64());
        else
            holder.setint64(Entity::userGroupId, row[1].asInt64());
        association.setlistobject(App::SecurityAssociationFields::userOrGroup,
                                  std::vector<KzEntities::GenericEntity>{holder});
        std::vector<KzEntities::GenericEntity> permissions;
        // The value is made unsigned so that it can be tested against masks up to bit 63 without
        // involving a sign. The bit's position is the permission id: capabilities of 10, bits 1
        // and 3, give permissions 1 and 3. A row with 0 still yields an association, with an empty
        // permission list.
        const unsigned long long capabilities = static_cast<unsigned long long>(row[2].asInt64());
        for (int bit = 0; bit < 64; ++bit)
            if (capabilities & (1ULL << bit)) {
                KzEntities::GenericEntity permission;
                permission.setint64(Entity::permissionId, bit);
                permissions.push_back(permission);
            }
        auto* set = association.getObjectAccessor<App::SecurityPermissionSet>(
            true, App::SecurityAssociationFields::permissions);
        set->setlistobject(App::SecurityPermissionSetFields::permissions, permissions);
        associations.push_back(association);
    }
    App::SecurityAssociationForEntityList list;
    list.setlistobject(App::SecurityAssociationForEntityListFields::associations, associations);
    return list;
}

// ?1 locale, ?2 user, ?3 an App::PerformClientGroupReq naming the group by
// number or else by name: the group as an App::PerformClientGroupResp (its
// identity, description, flag bits, the members in the user's view with
// their names, its stored rule, its activity control, its security
// associations and its creator), or a
// generic answer when it does not exist or is not in the user's view.
int getClientGroupInfo(ProcedureCall& call, std::string* error) {
    // The argument order differs from AppSCGHandleReq: here the locale comes first and the user
    // second.
    const long long user = call.args().at(1).asInt64();
    App::PerformClientGroupReq request;
    if (request.unserialize(call.args().at(2).asText()) != 0)
        return answer(call, genericAnswer(1, "The client group request cannot be read."));
    GroupRow group;
    if (int status = requestedGroup(call, request, group, error)) return status;
    if (group.id == 0) return answer(call, genericAnswer(1, "The client group of the request does not exist."));
    long status = 0;
    if (!groupInView(user, group.id, error, &status)) {
        if (status != 0) return static_cast<int>(status);
        return answer(call, genericAnswer(1, "Client group [" + std::to_string(group.id) + "] is not in your view."));
    }
    // The reads form a chain in which each one runs only if those before it succeeded, so a single
    // error block after the last one covers them all.
    std::vector<DbRow> facts, members, rule, holders, creator;
    int rc = call.query("SELECT description, flag FROM APP_ClientGroup WHERE id = ?1", {group.id}, &facts);
    if (rc == 0)
        rc = call.query(
            "SELECT c.id, c.name, c.net_hostname FROM APP_ClientGroupAssoc a JOIN APP_Client c ON c.id = "
            "a.clientId WHERE a.clientGroupId = ?1 ORDER BY c.id",
            {group.id}, &members);
    if (rc == 0)
        rc = call.query("SELECT ruleXml FROM App_SCGRule WHERE scgId = ?1 ORDER BY id DESC LIMIT 1", {group.id}, &rule);
    if (rc == 0)
        rc = call.query(
            "SELECT userId, groupId, capabilities FROM UMUserandGroupEntityAssociation WHERE entityType = "
            "2572 AND objectId = ?1 AND ownerUserId = 0 ORDER BY userId, groupId",
            {group.id}, &holders);
    if (rc == 0)
        rc = call.query(
            "SELECT u.id, u.login FROM UMEntityCreators e JOIN UMUsers u ON u.id = e.userId WHERE "
            "e.type1 = 28 AND e.id1 = ?1 LIMIT 1",
            {group.id}, &creator);
    if (rc != 0) {
        *error = call.error();
        return rc;
    }
    // The activity control is looked up by a general entity, so the group is described by type 28
    // and its id, the same type number that the creator query uses.
    KzEntities::GenericEntity self;
    self.setint64(KzEntities::GenericEntityFields::entityType, 28);
    self.setint64(KzEntities::GenericEntityFields::clientGroupId, group.id);
    std::string activity;
    // For -1 a fixed text is given instead of the call's error; for other codes the call's error
    // is passed on.
    if ((rc = activityControlDocument(call, self, &activity))) {
        *error = rc == -1 ? "the activity control of the group cannot be encoded" : call.error();
        return rc;
    }
    ListRights rights(user, true);
    if (long failed = rights.read(error)) return static_cast<int>(failed);
    App::PerformClientGroupResp response;
    namespace Info = App::ClientGroupInfoFields;
    auto* info =
        response.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupRespFields::clientGroupInfo);
    auto* entity = info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, Info::clientGroup);
    entity->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, group.id);
    entity->setstring(KzEntities::ClientGroupEntityFields::clientGroupName, group.name);
    // The group was found by an earlier query, but this separate read may still come back empty;
    // the description is then empty and the flag bits count as clear.
    const long long flag = facts.empty() ? 0 : facts[0][1].asInt64();
    info->setstring(Info::description, facts.empty() ? "" : facts[0][0].asText());
    // This is the bit that storeRule sets and operation 5 clears. A flag of 0x4000001 gives
    // isSmartClientGroup and automaticMembership as 1 and the two between them as 0.
    info->setint64(Info::isSmartClientGroup, (flag & 0x1) != 0);
    info->setint64(Info::isHalvornGroup, (flag & 0x2) != 0);
    info->setint64(Info::isDistributedSystem, (flag & 0x4) != 0);
    info->setint64(Info::automaticMembership, (flag & 0x4000000) != 0);
    auto* clients = info->getlistobject<KzEntities::ClientEntity>(Info::associatedClients, true);
    // Room is reserved for the unfiltered count, an upper bound, so the list does not reallocate
    // while clients the user may not see are skipped.
    clients->reserve(members.size());
    for (const DbRow& row : members) {
        if (!rights.passes(row[0].asInt64())) continue;
        KzEntities::ClientEntity& client = clients->emplace_back();
        client.setint64(KzEntities::ClientEntityFields::clientId, row[0].asInt64());
        client.setstring(KzEntities::ClientEntityFields::clientName, row[1].asText());
        client.setstring(KzEntities::ClientEntityFields::hostName, row[2].asText());
    }
    App::SCGRuleGroup stored;
    // A stored rule that does not parse is left out of the answer instead of failing it, and the
    // activity control below is handled the same way.
    if (!rule.empty() && stored.unserialize(rule[0][0].asText()) == 0) info->setObjectAccessor(Info::scgRule, stored);
    App::EntityActivityControl control;
    if (control.unserialize(activity) == 0) info->setObjectAccessor(Info::activityControl, control);
    info->setObjectAccessor(Info::securityAssociations, securityAssociations(holders));
    // The owner parts are created only when a creator is known, because asking for them with true
    // would put an empty owner into the answer.
    if (!creator.empty()) {
        auto* owner = info->getObjectAccessor<App::CreateAsAccountInfo>(true, Info::owner);
        auto* record = owner->getObjectAccessor<KzEntities::Record72>(true, App::CreateAsAccountInfoFields::user);
        auto* account = record->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::Record72Fields::user);
        account->setint64(KzEntities::UserEntityFields::id, creator[0][0].asInt64());
        account->setstring(KzEntities::UserEntityFields::name, creator[0][1].asText());
    }
    return answer(call, encoded(response));
}

// Evaluates `groupId` and then, once each, the smart groups whose rules name it.
int refreshGroup(ProcedureCall& call, long long groupId, std::set<long long>& done, std::string* error) {
    // The group is marked before it is evaluated, which is what ends the recursion on a cycle. If
    // groups 4 and 7 name each other, 4 is evaluated, then 7, and the return to 4 stops here.
    if (!done.insert(groupId).second) return 0;
    // The group's own members must be renewed before the groups that name it are visited, since
    // their rules depend on those members.
    if (int status = evaluateSmartGroup(call, groupId, error)) return status;
    std::vector<DbRow> rows;
    // These rows are recorded by AppSCGUpdateClientGroupDependency: associatedGrpId is the group
    // being named, ownerGrpId the smart group whose rule names it.
    if (int status = call.query("SELECT DISTINCT ownerGrpId FROM App_SCGClientGroupDependency WHERE "
                                "associatedGrpId = ?1 ORDER BY ownerGrpId",
                                {groupId}, &rows)) {
        *error = call.error();
        return status;
    }
    for (const DbRow& row : rows)
        if (int status = refreshGroup(call, row[0].asInt64(), done, error)) return status;
    return 0;
}

// ?1 user, ?2 group (0: every smart group).
int refresh(ProcedureCall& call, std::string* error) {
    const long long groupId = call.args().at(1).asInt64();
    std::vector<DbRow> groups;
    // A single group is put into a list of one row, so that both cases run through the same loop
    // below.
    if (groupId != 0)
        groups.push_back({DbValue(groupId)});
    else if (int status = call.query("SELECT DISTINCT scgId FROM App_SCGRule ORDER BY scgId", {}, &groups)) {
        *error = call.error();
        return status;
    }
    // Shared by the whole run, so a group already refreshed as a dependent of an earlier one is
    // not evaluated again when its own turn comes. One failure abandons the run as a whole,
    // because the loop is a single allOrNothing block.
    std::set<long long> done;
    int status = call.allOrNothing([&] {
        for (const DbRow& row : groups)
            if (int rc = refreshGroup(call, row[0].asInt64(), done, error)) return rc;
        return 0;
    });
    if (status != 0) return status;
    return answer(call, genericAnswer(0, ""));
}

using Membership = std::map<long long, std::pair<std::string, std::set<long long>>>;

int currentMembership(ProcedureCall& call, Membership& groups, std::string* error) {
    std::vector<DbRow> rows;
    // A group counts as smart here by having a rule row, not by its flag. The left join keeps a
    // group without members, as one row with a null client, so that it still appears with an empty
    // set; otherwise association could not report that its last member had left.
    if (int status = call.query("SELECT g.id, g.name, a.clientId FROM APP_ClientGroup g JOIN "
                                "(SELECT DISTINCT scgId FROM App_SCGRule) r ON r.scgId = g.id "
                                "LEFT JOIN APP_ClientGroupAssoc a ON a.clientGroupId = g.id ORDER BY g.id",
                                {}, &rows)) {
        *error = call.error();
        return status;
    }
    for (const DbRow& row : rows) {
        auto& group = groups[row[0].asInt64()];
        group.first = row[1].asText();
        if (!row[2].isNull()) group.second.insert(row[2].asInt64());
    }
    return 0;
}

// Writes what snapshotOf reads back, so the two have to change together. Group 5 with clients 3
// and 9 becomes a group element with id 5 and clients "3,9", the numbers ascending because they
// come from a set. Names are not written, as the comparison takes them from the current data.
std::string snapshotText(const Membership& groups) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("SCGAssociation");
    for (const auto& [id, group] : groups) {
        pugi::xml_node node = root.append_child("group");
        node.append_attribute("id") = static_cast<long long>(id);
        std::string clients;
        for (long long client : group.second) clients += (clients.empty() ? "" : ",") + std::to_string(client);
        node.append_attribute("clients") = clients.c_str();
    }
    return savedXml(document, pugi::format_raw);
}

Membership snapshotOf(const std::string& text) {
    Membership groups;
    pugi::xml_document document;
    // A text that cannot be parsed counts as an empty snapshot, so the comparison then reports the
    // current members of each smart group as added.
    if (!document.load_string(text.c_str())) return groups;
    // The name half of each entry stays empty here. An empty clients attribute yields no items, so
    // that group is kept with an empty set.
    for (pugi::xml_node node : document.child("SCGAssociation").children("group")) {
        auto& group = groups[node.attribute("id").as_llong()];
        std::stringstream clients(node.attribute("clients").as_string());
        for (std::string item; std::getline(clients, item, ',');)
            if (!item.empty()) group.second.insert(std::stoll(item));
    }
    return groups;
}

// The names of `clients`, each followed by one separator.
int namesOf(ProcedureCall& call, const std::vector<long long>& clients, std::string& text, std::string* error) {
    for (long long client : clients) {
        std::vector<DbRow> rows;
        if (int status = call.query("SELECT name FROM APP_Client WHERE id = ?1", {client}, &rows)) {
            *error = call.error();
            return status;
        }
        // A client that no longer has a row is shown by its number, so a removed and deleted
        // client 12 still appears, as "12,". The separator also follows the last name.
        text += (rows.empty() ? std::to_string(client) : rows[0][0].asText()) + ",";
    }
    return 0;
}

// ?1 a snapshot (mode 1), ?2 mode: 0 the snapshot of the smart groups'
// members now, 1 the groups whose members differ from the snapshot.
int association(ProcedureCall& call, std::string* error) {
    Membership now;
    if (int status = currentMembership(call, now, error)) return status;
    // Mode 0 ends here without reading the first argument, so a snapshot matters only to the
    // comparison.
    if (call.args().at(1).asInt64() == 0) return answer(call, snapshotText(now));
    const Membership before = snapshotOf(call.args().at(0).asText());
    std::vector<Api::SmartClientGroup> changed;
    // The walk covers the groups that are smart now; a group found only in the snapshot is not
    // reported.
    for (const auto& [id, group] : now) {
        auto found = before.find(id);
        const std::set<long long> empty;
        // A group missing from the snapshot is compared with the empty set, so its members count
        // as added. The set is a named variable because old is a reference and needs something
        // that lives to the end of the iteration.
        const std::set<long long>& old = found == before.end() ? empty : found->second.second;
        std::vector<long long> added, removed;
        // set_difference requires sorted ranges, which std::set provides. With 3 and 9 before and
        // 9 and 12 now, added holds 12 and removed holds 3.
        std::set_difference(group.second.begin(), group.second.end(), old.begin(), old.end(),
                            std::back_inserter(added));
        std::set_difference(old.begin(), old.end(), group.second.begin(), group.second.end(),
                            std::back_inserter(removed));
        if (added.empty() && removed.empty()) continue;
        std::string addedText, removedText;
        if (int status = namesOf(call, added, addedText, error)) return status;
        if (int status = namesOf(call, removed, removedText, error)) return status;
        Api::SmartClientGroup entry;
        entry.setint64(Api::SmartClientGroupFields::id, id);
        entry.setstring(Api::SmartClientGroupFields::name, group.first);
        entry.setstring(Api::SmartClientGroupFields::clientsAdded, addedText);
        entry.setstring(Api::SmartClientGroupFields::clientsRemoved, removedText);
        changed.push_back(entry);
    }
    // No difference is answered as an empty text, not as a list message without groups.
    if (changed.empty()) return answer(call, "");
    Api::SmartClientGroupList list;
    list.setlistobject(Api::SmartClientGroupListFields::groups, changed);
    return answer(call, encoded(list));
}

// The objects are constructed during static initialisation, and the quoted names are what callers
// use, whatever the functions are called here.
ServerProcedureRegistration propertyDetails("AppSCGGetPropertyDetails", getPropertyDetails);
ServerProcedureRegistration queryGeneration("APPSCGV2GenerateQuery", generateQuery);
ServerProcedureRegistration requests("AppSCGHandleReq", handleRequest);
ServerProcedureRegistration groupInfo("AppGetClientGroupInfo", getClientGroupInfo);
ServerProcedureRegistration refreshes("AppSCGRefreshCppWrap", refresh);
ServerProcedureRegistration associations("AppGetSCGAssociation", association);

}  // namespace
