#pragma once
// The client groups (APP_ClientGroup), their named properties
// (APP_ClientGroupProp, the current row of modified 0), their members
// (APP_ClientGroupAssoc) and the rows that hang on a group. Each call runs on
// `tran` (null: the thread's connection) and answers 0 or the database's
// code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace ClientGroupRows {

// The fields of a group's row that its requests write.
struct GroupFields {
    std::string name, description;
    unsigned long flag = 0, userId = 0, origHalvornId = 0;
};

// The group's row: id, name, description, flag, userId, origHJId (no row when none).
long group(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error);
// The lowest-id group named `name`, the same columns.
long groupNamed(DBtran* tran, const std::string& name, std::vector<DbRow>& found, std::string& error);
// Whether a group other than `groupId` is named `name`.
long nameTakenByOther(DBtran* tran, const std::string& name, unsigned long groupId, bool& taken, std::string& error);
// A new group of the fields, its refTime and modified `now`.
long addGroup(DBtran* tran, const GroupFields& fields, long long now, std::string& error);
// Rewrites the group's fields, its modified `now`.
long updateGroup(DBtran* tran, unsigned long groupId, const GroupFields& fields, long long now, std::string& error);
long setCreator(DBtran* tran, unsigned long groupId, unsigned long userId, std::string& error);
// Removes the group's row and the rows that hang on it (members, smart-group
// rules and dependencies, named and component properties of `componentType`),
// stopping at the first failure.
long removeGroup(DBtran* tran, unsigned long groupId, int componentType, std::string& error);

// A new current row of the group's property `name`, created at `created`.
long addProperty(DBtran* tran, unsigned long groupId, const std::string& name, const std::string& value,
                 long long created, std::string& error);
// Closes the group's current rows of property `name` at `modified`.
long retireProperty(DBtran* tran, unsigned long groupId, const std::string& name, long long modified,
                    std::string& error);
// The newest current value of the group's property `name` (attrVal; no row when none).
long liveProperty(DBtran* tran, unsigned long groupId, const std::string& name, std::vector<DbRow>& found,
                  std::string& error);
// The group's current properties in id order: attrName, attrVal.
long liveProperties(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error);

// Whether a company that is not being deleted holds the group (App_CompanyEntities of `entityType`).
long isCompanyGroup(DBtran* tran, unsigned long groupId, int entityType, bool& found, std::string& error);
// Whether a plan is associated with the group (App_PlanEntityAssoc of `entityType`).
long isPlanGroup(DBtran* tran, unsigned long groupId, int entityType, bool& found, std::string& error);
// The names of the smart groups that depend on the group, in the order recorded ('' for a gone one).
long dependentGroupNames(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error);
// The subclient policies associated with the group (APP_SubclientPolicyAssoc of `entityType`), by id: scpId.
long subclientPolicies(DBtran* tran, unsigned long groupId, int entityType, std::vector<DbRow>& found,
                       std::string& error);
// Removes the users' and user groups' associations with the group (of `entityType`).
long removeUserAssociations(DBtran* tran, unsigned long groupId, int entityType, std::string& error);
// The role associations on the group: userId, groupId, roleId.
long roles(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error);
// The group's current advanced setting "Region Id" (value).
long region(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error);

// The members of the group: id, name, by id.
long members(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error);
// The groups of the client: id, name, by id.
long groupsOf(DBtran* tran, unsigned long clientId, std::vector<DbRow>& found, std::string& error);
long removeMembers(DBtran* tran, unsigned long groupId, std::string& error);

// `pairs` is a JSON array of [group, client] arrays.
// The first pair, in the array's order, whose group or client has no row:
// groupId, clientId, whether the group exists.
long firstUnknownPair(DBtran* tran, const std::string& pairs, std::vector<DbRow>& found, std::string& error);
// Each membership of the array not yet stored, once, in the order the array first names it.
long addPairs(DBtran* tran, const std::string& pairs, std::string& error);
long removePairs(DBtran* tran, const std::string& pairs, std::string& error);
// The ids of the group's members, lowest first: clientId.
long memberIds(DBtran* tran, long long groupId, std::vector<DbRow>& found, std::string& error);

}  // namespace ClientGroupRows
