// Bodies of the creator and owner procedures: who created an entity
// (UMEntityCreators; a creator given a role also gets that role's association
// on the entity), the owners of client groups (owner rows of
// UMUserandGroupEntityAssociation), the owners' permissions
// (UMOwnerPermissions) and the users that stand for create-as groups.

#include "msg/App.h"
#include "platform/serverdb/SecurityEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <ctime>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

// The one row of the procedures that report their own failure: a code and its text.
int answer(ProcedureCall& call, int code, const std::string& text) {
    call.result = {{DbValue(code), code ? DbValue(text) : DbValue()}};
    return 0;
}

int failWith(std::string* error, const std::string& text) {
    *error = text;
    return 1;
}

// Gives `user` role `role` on the entity's path, unless the same association is there.
int associateRole(ProcedureCall& call, long long user, long long role, const EvEntityPath& path) {
    std::string columns = "userId, groupId, roleId, halvornId", values = "?1, 0, ?2, ?3", same;
    std::vector<DbValue> params = {user, role, EvEntityPath::kLocalHalvornId};
    for (const SecurityPathColumn& c : securityPathColumns(path)) {
        params.push_back(static_cast<long long>(c.id));
        const std::string place = "?" + std::to_string(params.size());
        columns += std::string(", ") + c.column;
        values += ", " + place;
        same += std::string(" AND ") + c.column + " = " + place;
    }
    return call.execute("INSERT INTO UMRoleAssociations (" + columns + ") SELECT " + values +
                            " WHERE NOT EXISTS (SELECT 1 FROM UMRoleAssociations WHERE userId = ?1 AND groupId = 0 "
                            "AND roleId = ?2 AND halvornId = ?3" +
                            same + ")",
                        params);
}

int recordCreator(ProcedureCall& call, const std::vector<SecurityEntityPair>& pairs, long long user) {
    std::vector<DbValue> params = securityPairKey(pairs);
    params.push_back(user);
    params.push_back(static_cast<long long>(std::time(nullptr)));
    return call.execute(
        "INSERT OR REPLACE INTO UMEntityCreators (type1, id1, type2, id2, type3, id3, type4, id4, "
        "type5, id5, userId, userGroupId, created) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, 0, ?12)",
        params);
}

// ?1 user, ?2 role or 0, ?3 a permission list (with role 0), ?4, ?5, then five
// (entity type, entity id) pairs from ?6, ?16, ?17, ?18: records the user as
// the entity's creator; with a role, the user also gets that role on the
// entity when the pairs name a client, what lies below it, or a client group.
ServerProcedureRegistration setCreator("sec_setCreatorForEntity", [](ProcedureCall& call, std::string*) {
    const auto& args = call.args();
    const long long user = args.at(0).asInt64(), role = args.at(1).asInt64();
    const std::vector<SecurityEntityPair> pairs = securityEntityPairs(args, 5);
    if (pairs.empty()) return answer(call, 1, "No entity is given");
    std::string refusal;
    if (int rc = securityUserRefusal(call, user, &refusal)) return rc;
    if (!refusal.empty()) return answer(call, 1, refusal);
    if (role != 0) {
        std::vector<DbRow> rows;
        if (int rc = call.query("SELECT 1 FROM UMRoles WHERE id = ?1", {role}, &rows)) return rc;
        if (rows.empty()) return answer(call, 1, "Role [" + std::to_string(role) + "] is not known");
    }
    EvEntityPath path;
    const bool onRightsPath = role != 0 && securityRightsPath(pairs, &path);
    if (int rc = call.allOrNothing([&] {
            if (int rc = recordCreator(call, pairs, user)) return rc;
            return onRightsPath ? associateRole(call, user, role, path) : 0;
        }))
        return rc;
    return answer(call, 0, "");
});

// ?1..?3 unused, then five pairs from ?4: the creator's user and group, 0 and
// 0 when none is recorded.
ServerProcedureRegistration getCreator("sec_getCreatorForEntity", [](ProcedureCall& call, std::string*) {
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT userId, userGroupId FROM UMEntityCreators WHERE type1 = ?1 AND id1 = ?2 AND "
                            "type2 = ?3 AND id2 = ?4 AND type3 = ?5 AND id3 = ?6 AND type4 = ?7 AND id4 = ?8 AND "
                            "type5 = ?9 AND id5 = ?10",
                            securityPairKey(securityEntityPairs(call.args(), 3)), &rows))
        return rc;
    call.result = rows.empty() ? std::vector<DbRow>{{DbValue(0), DbValue(0)}} : std::move(rows);
    return 0;
});

// ?6 a create-as user group: the user that stands for it.
ServerProcedureRegistration createAsUser("sec_getCreateAsUserId", [](ProcedureCall& call, std::string* error) {
    const long long group = call.args().at(5).asInt64();
    if (int rc = call.query("SELECT userId FROM UMGroupStandInUsers WHERE groupId = ?1", {group}, &call.result))
        return rc;
    if (call.result.empty()) return failWith(error, "User group [" + std::to_string(group) + "] has no create-as user");
    return 0;
});

// ?1 a run-as user id: the name and id of the user, or of the group the user
// stands for (isUser 0).
ServerProcedureRegistration runAsName("sec_getUserOrGroupNameForUserIdWrapper", [](ProcedureCall& call,
                                                                                   std::string* error) {
    const DbValue& user = call.args().at(0);
    if (int rc = call.query("SELECT g.name, g.id, 0 FROM UMGroupStandInUsers s JOIN UMGroups g ON g.id = s.groupId "
                            "WHERE s.userId = ?1",
                            {user}, &call.result))
        return rc;
    if (call.result.empty()) {
        if (int rc = call.query("SELECT CASE WHEN login <> '' THEN login ELSE name END, id, 1 FROM UMUsers "
                                "WHERE id = ?1",
                                {user}, &call.result))
            return rc;
    }
    if (call.result.empty()) return failWith(error, "User [" + std::to_string(user.asInt64()) + "] is not known");
    return 0;
});

// ?1 user, ?2 client group: the user becomes the group's creator and owner. No row.
ServerProcedureRegistration clientGroupCreator("sec_setClientGroupCreator", [](ProcedureCall& call,
                                                                               std::string* error) {
    const long long user = call.args().at(0).asInt64(), group = call.args().at(1).asInt64();
    std::string refusal;
    if (int rc = securityUserRefusal(call, user, &refusal)) return rc;
    if (!refusal.empty()) return failWith(error, refusal);
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT 1 FROM APP_ClientGroup WHERE id = ?1", {group}, &rows)) return rc;
    if (rows.empty()) return failWith(error, "Client group [" + std::to_string(group) + "] does not exist");
    return call.allOrNothing([&] {
        if (int rc = recordCreator(call, {{EvEntityPath::ClientGroup, group}}, user)) return rc;
        return securityRecordOwner(call, kClientGroupAssociation, group, user);
    });
});

// The capability numbers and the operation (1 replace, 2 add, 3 remove) of
// an App::SetEntityOwnerCapabilitiesReq text; false with `text` set when it
// holds none of them.
bool ownerChange(const std::string& xml, std::set<long long>* permissions, long long* operation, std::string* text) {
    App::SetEntityOwnerCapabilitiesReq request;
    if (request.unserialize(xml) != 0) {
        *text = "The owner capabilities request could not be read";
        return false;
    }
    FkMessageBase* record = request.getObjectAccessor(false, 2, 2);
    *operation = record ? record->getint64(3, 3) : 0;
    if (*operation < 1 || *operation > 3) {
        *text = "Owner capability operation [" + std::to_string(*operation) + "] is not known";
        return false;
    }
    if (const std::vector<int64_t>* list = record->getlistint64(2, 2, 0, 0, false)) {
        for (int64_t permission : *list) {
            if (permission < 0 || permission > std::numeric_limits<int32_t>::max()) {
                *text = "Capability [" + std::to_string(permission) + "] is not a permission";
                return false;
            }
            permissions->insert(permission);
        }
    }
    return true;
}

// ?1 an App::SetEntityOwnerCapabilitiesReq text, ?2 user, ?3 and ?4 the entity
// pair the owners' permissions are kept under (1, 2: the Halvorn), ?5
// locale, ?6..?9 unused: replaces, adds or removes the listed permissions and
// gives every owner row the owners' capability bits anew.
ServerProcedureRegistration ownersCompatibility("sec_BackWardCompatabilityForOwners", [](ProcedureCall& call,
                                                                                         std::string*) {
    const auto& args = call.args();
    std::string refusal;
    if (int rc = securityUserRefusal(call, args.at(1).asInt64(), &refusal)) return rc;
    if (!refusal.empty()) return answer(call, 1, refusal);
    std::set<long long> permissions;
    long long operation = 0;
    if (!ownerChange(args.at(0).asText(), &permissions, &operation, &refusal)) return answer(call, 1, refusal);
    const DbValue type = args.at(2), id = args.at(3);
    if (int rc = call.allOrNothing([&] {
            if (operation == 1) {
                if (int rc = call.execute("DELETE FROM UMOwnerPermissions WHERE entityType = ?1 AND entityId = ?2",
                                          {type, id}))
                    return rc;
            }
            const char* change = operation == 3 ? "DELETE FROM UMOwnerPermissions WHERE entityType = ?1 AND "
                                                  "entityId = ?2 AND permissionId = ?3"
                                                : "INSERT OR IGNORE INTO UMOwnerPermissions (entityType, entityId, "
                                                  "permissionId) VALUES (?1, ?2, ?3)";
            for (long long permission : permissions)
                if (int rc = call.execute(change, {type, id, permission})) return rc;
            return call.execute(std::string("UPDATE UMUserandGroupEntityAssociation SET capabilities = ") +
                                    kOwnerCapabilityBits + " WHERE ownerUserId <> 0",
                                {});
        }))
        return rc;
    return answer(call, 0, "");
});

}  // namespace
