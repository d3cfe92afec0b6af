// Bodies of the procedures that keep the rights model in step with the
// entities and answer from it: an entity's associations, a pseudo client's
// owner, a user's credentials, what a user may see, and the client-group
// membership checks. Every decision is the rights model's (EvRights).

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "platform/db/DbIdList.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/SecurityEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// An unregistered Halvorn's entity type, and the refusal of a membership change.
constexpr long long kRegisteredHalvorn = 194;

int failWith(std::string* error, const std::string& text) {
    *error = text;
    return 1;
}

std::string idText(long long id) { return "[" + std::to_string(id) + "]"; }

// " AND column IN (?a, ?b)" for each step of the path, both forms of its id bound.
std::string pathCondition(const EvEntityPath& path, std::vector<DbValue>* params) {
    std::string where;
    for (const SecurityPathColumn& c : securityPathColumns(path)) {
        for (const DbValue& form : bothIdForms(c.id)) params->push_back(form);
        where += std::string(" AND ") + c.column + " IN (?" + std::to_string(params->size() - 1) + ", ?" +
                 std::to_string(params->size()) + ")";
    }
    return where;
}

// The creator rows of the entity and of everything below it.
int deleteCreators(ProcedureCall& call, const std::vector<SecurityEntityPair>& pairs) {
    std::string where;
    std::vector<DbValue> params;
    for (size_t i = 0; i < pairs.size(); ++i) {
        params.push_back(pairs[i].type);
        params.push_back(pairs[i].id);
        where += std::string(i ? " AND " : "") + "type" + std::to_string(i + 1) + " = ?" +
                 std::to_string(params.size() - 1) + " AND id" + std::to_string(i + 1) + " = ?" +
                 std::to_string(params.size());
    }
    return call.execute("DELETE FROM UMEntityCreators WHERE " + where, params);
}

int deleteHalvornAssociations(ProcedureCall& call, const std::vector<SecurityEntityPair>& pairs, std::string* error) {
    uint32_t halvorn = 0;
    if (pairs.size() != 1 || !evEntityId(pairs[0].id, &halvorn) || halvorn == 0 ||
        halvorn == EvEntityPath::kLocalHalvornId)
        return failWith(error, "Halvorn " + idText(pairs[0].id) + " is not a registered Halvorn");
    return call.allOrNothing([&] {
        if (int rc = call.execute("DELETE FROM UMRoleAssociations WHERE halvornId IN (?1, ?2)", bothIdForms(halvorn)))
            return rc;
        return deleteCreators(call, pairs);
    });
}

// Five (entity type, entity id) pairs: removes the role associations on the
// entity and below it, its entity associations (a client's or client
// group's rows of UMUserandGroupEntityAssociation) and its creator rows. No row.
ServerProcedureRegistration deleteAssociations("sec_deleteSecurityAssociationsForEntity", [](ProcedureCall& call,
                                                                                             std::string* error) {
    const std::vector<SecurityEntityPair> pairs = securityEntityPairs(call.args(), 0);
    if (pairs.empty()) return failWith(error, "No entity is given");
    if (pairs[0].type == kRegisteredHalvorn) return deleteHalvornAssociations(call, pairs, error);
    EvEntityPath path;
    if (!securityRightsPath(pairs, &path))
        return failWith(error, "Entity type " + idText(pairs[0].type) + " holds no security associations");
    std::vector<DbValue> params = {0, EvEntityPath::kLocalHalvornId};
    const std::string roles =
        "DELETE FROM UMRoleAssociations WHERE halvornId IN (?1, ?2)" + pathCondition(path, &params);
    return call.allOrNothing([&] {
        if (int rc = call.execute(roles, params)) return rc;
        if (pairs.size() == 1) {
            std::vector<DbValue> entity = bothIdForms(path.steps().back().id);
            entity.insert(entity.begin(),
                          pairs[0].type == EvEntityPath::Client ? kClientAssociation : kClientGroupAssociation);
            if (int rc = call.execute("DELETE FROM UMUserandGroupEntityAssociation WHERE entityType = ?1 AND "
                                      "objectId IN (?2, ?3)",
                                      entity))
                return rc;
        }
        return deleteCreators(call, pairs);
    });
});

// ?1 user, ?2 entity type, ?3 entity id, ?4..?8 unused: the rights model reads
// a user's grants afresh after every change, so this checks that the user and
// the entity are ones it can answer for and reads the user's capabilities on
// the entity once. No row.
ServerProcedureRegistration populateCache("sec_populateCache_OneEntity", [](ProcedureCall& call, std::string* error) {
    const auto& args = call.args();
    std::string refusal;
    if (int rc = securityUserRefusal(call, args.at(0).asInt64(), &refusal)) return rc;
    if (!refusal.empty()) return failWith(error, refusal);
    EvEntityPath path;
    if (!securityRightsPath(securityEntityPairs(args, 1, 1), &path))
        return failWith(error, "Entity type " + idText(args.at(1).asInt64()) + " holds no capabilities");
    EvCallerFacts facts(nullptr, args.at(0).asInt64());
    EvCapabilitySet held;
    return static_cast<int>(evCapabilitiesOf(facts, path, &held, error));
});

// ?1 user, ?2 unused: marks the time the user's credentials were set, so
// that what was read of them is read again. No row.
ServerProcedureRegistration updateCredentials("sec_updateUserCredentials", [](ProcedureCall& call, std::string* error) {
    const DbValue& user = call.args().at(0);
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT 1 FROM UMUsers WHERE id = ?1", {user}, &rows)) return rc;
    if (rows.empty()) return failWith(error, "User " + idText(user.asInt64()) + " is not known");
    return call.execute("UPDATE UMUsers SET credSetTime = ?2 WHERE id = ?1",
                        {user, static_cast<long long>(std::time(nullptr))});
});

// ?1 user, ?2 a pseudo client just created: the user becomes its owner.
ServerProcedureRegistration associatePseudoClient("sec_AssociatePseudoClient", [](ProcedureCall& call, std::string*) {
    const long long user = call.args().at(0).asInt64(), client = call.args().at(1).asInt64();
    auto answer = [&](int code, const std::string& text) {
        call.result = {{DbValue(code), DbValue(text)}};
        return 0;
    };
    std::string refusal;
    if (int rc = securityUserRefusal(call, user, &refusal)) return rc;
    if (!refusal.empty()) return answer(1, refusal);
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT 1 FROM APP_Client WHERE id = ?1", {client}, &rows)) return rc;
    if (rows.empty()) return answer(1, "Client " + idText(client) + " does not exist");
    if (int rc = call.allOrNothing([&] { return securityRecordOwner(call, kClientAssociation, client, user); }))
        return rc;
    return answer(0, "");
});

// The objects that the visibility of sec_getJovObjectsForUser reads, as
// (client, application type, instance, backup set, subclient): the clients
// at level 3, the subclients not deleted at any other, in id order.
const char kClientObjects[] = "SELECT id, 0, 0, 0, 0 FROM APP_Client WHERE 1";
const char kSubclientObjects[] =
    "SELECT clientId, appTypeId, instance, backupSet, id FROM APP_Application WHERE (subclientStatus & 4) = 0";

// Whether the user sees the object's client (`clients`) or its backup set.
long objectSeen(EvCallerFacts& facts, bool clients, const DbResult& object, bool* seen, std::string* error) {
    *seen = false;
    uint32_t ids[4] = {};
    for (int i = 0; i < (clients ? 1 : 4); ++i)
        if (!evEntityId(object.int64At(i), &ids[i])) return 0;
    EvCapabilitySet held;
    if (long rc = evCapabilitiesOf(facts, EvEntityPath::of(0, ids[0], ids[1], ids[2], ids[3]), &held, error)) return rc;
    *seen = held.visible;
    return 0;
}

// sec_getJovObjectsForUser(user, level, kind, flags, table): fills the
// temporary table named by the last argument (client, application type,
// instance, backup set, subclient) with what the user may see: at level 3
// every client the user sees (the other ids 0), at any other level every
// subclient whose backup set the user sees. Kind and flags select nothing.
// The user's rights are read once, before the first row is written.
ServerProcedureRegistration jovObjects("sec_getJovObjectsForUser", [](ProcedureCall& call, std::string* error) {
    const std::string table = call.args().at(4).asText();
    if (table.empty() || table.find_first_not_of("#ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") !=
                             std::string::npos)
        return failWith(error, "Invalid object name '" + table + "'.");
    const bool clients = call.args().at(1).asInt64() == EvEntityPath::Client;
    EvCallerFacts facts(nullptr, call.args().at(0).asInt64());
    if (long rc = facts.readAll(error)) return static_cast<int>(rc);
    std::vector<DbRow> objects;
    if (int rc = call.query(std::string(clients ? kClientObjects : kSubclientObjects) + " ORDER BY id", {}, &objects))
        return rc;
    // The objects seen are written by one statement, in id order.
    DbRowsResult rows(std::move(objects));
    std::vector<long long> seenIds;
    while (rows.next() == 0) {
        bool seen = false;
        if (long failed = objectSeen(facts, clients, rows, &seen, error)) return static_cast<int>(failed);
        if (seen) seenIds.push_back(rows.int64At(clients ? 0 : 4));
    }
    if (seenIds.empty()) return 0;
    return call.execute(
        "INSERT INTO temp.\"" + table + "\" (clientId, appTypeId, instanceId, backupSetId, subclientId) " +
            (clients ? kClientObjects : kSubclientObjects) + " AND id IN (SELECT value FROM json_each(?1)) ORDER BY id",
        {dbIdList(seenIds)});
});

// ?1 user, ?2 level (3 clients, 4 agents, 5 instances, 6 backup sets, 7
// subclients), ?3 and ?4 passed on: the objects of that level the user may
// see (those sec_getJovObjectsForUser finds, cut to the level), five ids each
// from the client down (0 below the level), each once, in id order; handed
// on as they are read.
ServerProcedureRegistration jovObjectsWrapper("sec_getJovObjectsForUserWrapper", [](ProcedureCall& call,
                                                                                    std::string* error) {
    const auto& args = call.args();
    const long long level = args.at(1).asInt64();
    if (level < EvEntityPath::Client || level > EvEntityPath::Subclient)
        return failWith(error, "Entity type " + idText(level) + " is not a level of clients");
    auto rights = std::make_shared<ListRights>(args.at(0).asInt64(), true);
    if (long rc = rights->read(error)) return static_cast<int>(rc);
    const bool clients = level == EvEntityPath::Client;
    const size_t kept = static_cast<size_t>(level - EvEntityPath::Client + 1);
    // Sorted by the level's ids, so that one object's rows follow each other
    // and the rows of one backup set too.
    const std::string objects =
        clients ? std::string(kClientObjects) + " ORDER BY id"
                : std::string(kSubclientObjects) + " ORDER BY clientId, appTypeId, instance, backupSet, id";
    struct Progress {
        bool checked = false, seen = false;  // the decision on checkedIds
        long long checkedIds[4] = {};
        bool emitted = false;
        long long emittedIds[5] = {};
    };
    auto progress = std::make_shared<Progress>();
    return call.stream(objects, {}, [=](const DbResult& object, DbRow* row, bool* keep, std::string* error) {
        long long ids[5];
        for (int i = 0; i < 5; ++i) ids[i] = object.int64At(i);
        // A client is kept when in view; below the client level, the
        // subclients of one backup set share its decision.
        if (clients) {
            progress->seen = rights->passes(ids[0]);
        } else if (!progress->checked || !std::equal(ids, ids + 4, progress->checkedIds)) {
            if (long rc = objectSeen(rights->facts(), clients, object, &progress->seen, error))
                return static_cast<int>(rc);
            std::copy(ids, ids + 4, progress->checkedIds);
            progress->checked = true;
        }
        std::fill(ids + kept, ids + 5, 0);
        *keep = progress->seen && !(progress->emitted && std::equal(ids, ids + 5, progress->emittedIds));
        if (!*keep) return 0;
        std::copy(ids, ids + 5, progress->emittedIds);
        progress->emitted = true;
        row->assign(ids, ids + 5);
        return 0;
    });
});

// ?1 user, ?2 client group, ?3 locale, ?4 the request's XML, ?5..?8 unused:
// a known, enabled user may change the group's membership; one who does not
// hold Client Group Management on the group also needs capability 0x2000 on
// each client (isSecurityCheckNeeded).
ServerProcedureRegistration canAddClients("sec_canAddClientToClientGroup", [](ProcedureCall& call, std::string*) {
    const long long user = call.args().at(0).asInt64(), group = call.args().at(1).asInt64();
    auto answer = [&](int code, int checkNeeded, const std::string& text) {
        call.result = {{DbValue(code), DbValue(checkNeeded), code ? DbValue(text) : DbValue()}};
        return 0;
    };
    std::string refusal;
    if (int rc = securityUserRefusal(call, user, &refusal)) return rc;
    if (!refusal.empty()) return answer(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, 0, refusal);
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT 1 FROM APP_ClientGroup WHERE id = ?1", {group}, &rows)) return rc;
    uint32_t groupId = 0;
    if (rows.empty() || !evEntityId(group, &groupId))
        return answer(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, 0,
                      "Client group " + idText(group) + " does not exist");
    const EvRightDecision managed =
        evDecideRight(nullptr, static_cast<uint32_t>(user), evRightOf(EvCheck::ManageClientGroup),
                      EvEntityPath::ofClientGroup(0, groupId));
    return answer(0, managed.allowed ? 0 : 1, "");
});

// ?1 user, ?2 capability bits, ?3 an App::ClientList text: each listed client
// (once, in list order) on which the user does not hold every asked bit, with
// its name ('' for a client without a row). No row: the user holds them on
// all. The rights are decided first, so that only the clients lacking a bit
// are read.
ServerProcedureRegistration clientsLacking("sec_getClientListDontHaveCap", [](ProcedureCall& call, std::string* error) {
    const auto& args = call.args();
    App::ClientList list;
    const std::string* listText = args.at(2).text();  // read where it is: a list may be large
    if (list.unserialize(listText ? *listText : args.at(2).asText()) != 0)
        return failWith(error, "The client list could not be read");
    const auto asked = static_cast<uint64_t>(args.at(1).asInt64());
    EvCallerFacts facts(nullptr, args.at(0).asInt64());
    if (long rc = facts.readAll(error)) return static_cast<int>(rc);
    bool administrator = false;  // holds every bit on every client
    if (long rc = evIsAdministrator(facts, &administrator, error)) return static_cast<int>(rc);
    std::string lacking = "[";
    if (const std::vector<int64_t>* listed = list.getlistint64(1, 1, 0, 0, false)) {
        std::unordered_set<int64_t> listedOnce;  // of the clients lacking a bit
        for (int64_t id : *listed) {
            uint32_t client = 0;
            const bool named = evEntityId(id, &client) && client != 0;
            if (named && administrator) continue;
            EvCapabilitySet held;
            if (named)
                if (long rc = evCapabilitiesOf(facts, EvEntityPath::of(0, client), &held, error))
                    return static_cast<int>(rc);
            if (named && (held.bits[0] & asked) == asked) continue;
            if (!listedOnce.insert(id).second) continue;
            if (lacking.size() > 1) lacking += ',';
            lacking += std::to_string(id);
        }
    }
    if (lacking.size() == 1) return 0;
    return call.stream(
        "SELECT j.value, CASE WHEN c.id IS NULL THEN '' ELSE c.name END FROM json_each(?1) j "
        "LEFT JOIN APP_Client c ON c.id = j.value ORDER BY j.key",
        {DbValue(lacking + "]")}, [](const DbResult& client, DbRow* row, bool*, std::string*) {
            row->resize(2);
            (*row)[0] = client.valueAt(0);
            (*row)[1] = client.valueAt(1);
            return 0;
        });
});

// ?1 operation (4: the list), ?2, ?3 user name, ?4 group name, ?5: for the
// list, one row per enabled user (its login) and one per user group (its
// name); any other operation answers one row with its error.
ServerProcedureRegistration userAndGroupList("sec_performCDUserAndGroupListOperation", [](ProcedureCall& call,
                                                                                          std::string*) {
    const long long operation = call.args().at(0).asInt64();
    if (operation != 4) {
        call.result = {
            {DbValue(1), DbValue("Operation " + idText(operation) + " is not supported"), DbValue(""), DbValue("")}};
        return 0;
    }
    return call.query(
        "SELECT 0, '', userName, groupName FROM (SELECT CASE WHEN login <> '' THEN login ELSE name "
        "END AS userName, '' AS groupName, 0 AS kind, id FROM UMUsers WHERE enabled <> 0 UNION ALL "
        "SELECT '', name, 1, id FROM UMGroups) ORDER BY kind, id",
        {}, &call.result);
});

}  // namespace
