// Native bodies of the external-group requests (?1 user, ?2 locale, ?3 the
// request; the user and the locale select nothing). An external group is a
// UMGroups row whose umdsProviderId names its provider, with a UMDSgroups
// row of the same id (name and e-mail address); the local groups associated
// with it are UMDSLocalGroupExternalGroups rows. Each body changes its rows
// all or nothing.
//
// sec_UMDSExternalGroupOpsReq (the operation of either console set, 4#4 its
// local-group operations): adds (1), deletes (2) or modifies (3) the group
// of 3#3 and answers App::GenericEntityResponse: code 0 with the group as
// entity (259 its id, 107#260 its name), 2601 for a group of that name and
// provider that exists, 8152 for a name, e-mail address or GUID longer than
// its column, 2 for a group, provider or local group that does not exist.
// Another operation changes nothing and answers code 0 with the request's
// group. A modify keeps the stored GUID when the request has none.
//
// sec_UMDSLocalGroupOpsReq (EVGui::UMDSLocalGroupOpsReq): the local-group
// operations of an external group (1 associate, 2 end the association);
// KZGui::GenericResp, code 0, or 2 for a group that does not exist.
//
// sec_UMDSAssociatedExternalGroupsReq (EVGui::UMDSAssociatedExternalGroupsReq):
// EVGui::UMDSAssociatedExternalGroupsResp with the properties of the
// external group of 4#4 (every external group in id order for 0): its id
// and name, its provider, e-mail address, GUID and local groups by id.

#include "Db/Tbl/UMDSgroups.h"
#include "Db/Tbl/UMGroups.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/msg/GenericResponse.h"
#include "platform/serverdb/ServerProcedures.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr long long kAdd = 1, kDelete = 2, kModify = 3;
constexpr long long kAssociate = 1, kDissociate = 2;
constexpr long long kDuplicateKey = 2601, kTooWide = 8152, kDoesNotExist = 2;
constexpr long long kUserGroupEntity = 15;

namespace UserGroup = KzEntities::UserGroupEntityFields;
namespace LocalOp = EVGui::UMDSLocalGroupOpFields;

struct Outcome {
    long long code = 0;
    std::string text;
};

int unreadable(std::string* error, const char* procedure) {
    *error = std::string(procedure) + ": the request cannot be read";
    return 1;
}

// The fields of an external-group operation, of either set.
struct GroupRequest {
    long long operation = 0, groupId = 0, providerId = 0;
    std::string name, email, guid;
    std::vector<EVGui::UMDSLocalGroupOp> localOps;
};

// The classes and fields of one console set; the group record's fields sit
// at the same positions in both.
struct OlderSet {
    using Request = EVGui::UMDSExternalGroupOpsReq;
    using Group = EVGui::UMDSGroup;
    using Provider = EVGui::UMDSProviderReference;
    static constexpr FkField operationType = EVGui::UMDSExternalGroupOpsReqFields::operationType;
    static constexpr FkField group = EVGui::UMDSExternalGroupOpsReqFields::group;
    static constexpr FkField localGroupOps = EVGui::UMDSExternalGroupOpsReqFields::localGroupOps;
    static constexpr FkField groupId = EVGui::UMDSGroupFields::groupId;
    static constexpr FkField name = EVGui::UMDSGroupFields::name;
    static constexpr FkField email = EVGui::UMDSGroupFields::email;
    static constexpr FkField provider = EVGui::UMDSGroupFields::provider;
    static constexpr FkField providerId = EVGui::UMDSProviderReferenceFields::providerId;
    static std::string guid(Group& group) { return group.getstring(EVGui::UMDSGroupFields::guid); }
};

struct ApiSet {
    using Request = Api::UMDSExternalGroupOpsReq;
    using Group = Api::UMDSGroup;
    using Provider = Api::UMDSProviderReference;
    static constexpr FkField operationType = Api::UMDSExternalGroupOpsReqFields::operationType;
    static constexpr FkField group = Api::UMDSExternalGroupOpsReqFields::group;
    static constexpr FkField localGroupOps = Api::UMDSExternalGroupOpsReqFields::localGroupOps;
    static constexpr FkField groupId = Api::UMDSGroupFields::groupId;
    static constexpr FkField name = Api::UMDSGroupFields::name;
    static constexpr FkField email = Api::UMDSGroupFields::email;
    static constexpr FkField provider = Api::UMDSGroupFields::provider;
    static constexpr FkField providerId = Api::UMDSProviderReferenceFields::providerId;
    static std::string guid(Group&) { return {}; }
};

template <class Set>
bool readGroupRequestOf(const std::string& text, GroupRequest& fields) {
    typename Set::Request request;
    if (request.unserialize(text) != 0) return false;
    fields.operation = request.getint64(Set::operationType);
    if (auto* ops = request.template getlistobject<EVGui::UMDSLocalGroupOp>(Set::localGroupOps, false))
        fields.localOps = *ops;
    auto* group = request.template getObjectAccessor<typename Set::Group>(true, Set::group);
    fields.groupId = group->getint64(Set::groupId);
    fields.name = group->getstring(Set::name);
    fields.email = group->getstring(Set::email);
    fields.guid = Set::guid(*group);
    if (auto* provider = group->template getObjectAccessor<typename Set::Provider>(false, Set::provider))
        fields.providerId = provider->getint64(Set::providerId);
    return true;
}

// Either set's request; false when the text is neither.
bool readGroupRequest(const std::string& text, GroupRequest& fields) {
    return readGroupRequestOf<OlderSet>(text, fields) || readGroupRequestOf<ApiSet>(text, fields);
}

struct GroupRows {
    ProcedureCall& call;

    int exists(const std::string& sql, const std::vector<DbValue>& params, bool& found) {
        std::vector<DbRow> rows;
        if (int rc = call.query(sql, params, &rows)) return rc;
        found = !rows.empty();
        return 0;
    }

    // The external group of `id`; `found` false when it is none.
    int externalGroup(long long id, bool& found) {
        return exists("SELECT 1 FROM UMGroups WHERE id = ?1 AND umdsProviderId <> 0", {DbValue(id)}, found);
    }

    // The local group an operation names, by id, else by name (lowest id); 0 when none.
    int localGroup(const EVGui::UMDSLocalGroupOp& op, long long& id) {
        EVGui::UMDSLocalGroupOp named = op;
        auto* group = named.getObjectAccessor<KzEntities::UserGroupEntity>(true, LocalOp::localGroup);
        std::vector<DbRow> rows;
        if (int rc = call.query(
                "SELECT id FROM UMGroups WHERE umdsProviderId = 0 AND "
                "(CASE WHEN ?1 > 0 THEN id = ?1 ELSE name = ?2 END) ORDER BY id LIMIT 1",
                {DbValue(group->getint64(UserGroup::userGroupId)), DbValue(group->getstring(UserGroup::userGroupName))},
                &rows))
            return rc;
        id = rows.empty() ? 0 : rows[0][0].asInt64();
        return 0;
    }

    // The local-group operations on external group `groupId`; an unknown
    // local group answers kDoesNotExist in `outcome` (the caller undoes).
    int applyLocalOps(long long groupId, const std::vector<EVGui::UMDSLocalGroupOp>& ops, Outcome& outcome) {
        for (const EVGui::UMDSLocalGroupOp& op : ops) {
            long long localId = 0;
            if (int rc = localGroup(op, localId)) return rc;
            if (localId == 0) {
                outcome = {kDoesNotExist, "The local group of an association does not exist."};
                return 0;
            }
            const long long operation = op.getint64(LocalOp::operationType);
            const char* sql =
                operation == kAssociate    ? "INSERT OR IGNORE INTO UMDSLocalGroupExternalGroups (externalGroupId, "
                                             "localGroupId) VALUES (?1, ?2)"
                : operation == kDissociate ? "DELETE FROM UMDSLocalGroupExternalGroups WHERE externalGroupId = ?1 AND "
                                             "localGroupId = ?2"
                                           : nullptr;
            if (!sql) continue;
            if (int rc = call.execute(sql, {DbValue(groupId), DbValue(localId)})) return rc;
        }
        return 0;
    }
};

struct GroupOperation {
    ProcedureCall& call;
    GroupRequest& request;
    GroupRows rows{call};
    long long id = 0;

    int nameTaken(bool& taken) {
        return rows.exists("SELECT 1 FROM UMGroups WHERE name = ?1 AND umdsProviderId = ?2 AND id <> ?3",
                           {DbValue(request.name), DbValue(request.providerId), DbValue(id)}, taken);
    }

    int duplicate(Outcome& outcome) const {
        outcome = {kDuplicateKey, "Cannot insert duplicate key: the group [" + request.name + "] exists."};
        return 0;
    }

    // Refuses the first text of the group that its columns cannot hold (the
    // name and the address as the narrower UMDSgroups row keeps them);
    // false when every one fits.
    bool tooWide(Outcome& outcome) const {
        const struct {
            const char* what;
            const std::string& text;
            size_t width;
        } texts[] = {
            {"name", request.name, sizeof UMDSgroups_t::name},
            {"e-mail address", request.email, sizeof UMDSgroups_t::email},
            {"GUID", request.guid, sizeof UMGroups_t::GUID},
        };
        for (const auto& column : texts)
            if (column.text.size() >= column.width) {
                outcome = {kTooWide, std::string("String or binary data would be truncated: the group ") + column.what +
                                         " is longer than " + std::to_string(column.width - 1) + " bytes."};
                return true;
            }
        return false;
    }

    int missing(Outcome& outcome, const std::string& what) const {
        outcome = {kDoesNotExist, what + " does not exist."};
        return 0;
    }

    int add(Outcome& outcome) {
        if (tooWide(outcome)) return 0;
        bool found = false, taken = false;
        if (int rc = rows.exists("SELECT 1 FROM UMDSProviders WHERE id = ?1", {DbValue(request.providerId)}, found))
            return rc;
        if (!found) return missing(outcome, "Provider [" + std::to_string(request.providerId) + "]");
        if (int rc = nameTaken(taken)) return rc;
        if (taken) return duplicate(outcome);
        if (int rc = call.execute(
                "INSERT INTO UMGroups (name, description, GUID, umdsProviderId, email) "
                "VALUES (?1, '', ?2, ?3, ?4)",
                {DbValue(request.name), DbValue(request.guid), DbValue(request.providerId), DbValue(request.email)}))
            return rc;
        std::vector<DbRow> inserted;
        if (int rc = call.query("SELECT last_insert_rowid()", {}, &inserted)) return rc;
        id = inserted[0][0].asInt64();
        if (int rc =
                call.execute("INSERT INTO UMDSgroups (id, umdsProviderId, enabled, name, email) "
                             "VALUES (?1, ?2, 1, ?3, ?4)",
                             {DbValue(id), DbValue(request.providerId), DbValue(request.name), DbValue(request.email)}))
            return rc;
        return rows.applyLocalOps(id, request.localOps, outcome);
    }

    int modify(Outcome& outcome) {
        bool found = false, taken = false;
        id = request.groupId;
        if (int rc = rows.externalGroup(id, found)) return rc;
        if (!found) return missing(outcome, "Group [" + std::to_string(id) + "]");
        if (tooWide(outcome)) return 0;
        if (int rc = nameTaken(taken)) return rc;
        if (taken) return duplicate(outcome);
        if (int rc = call.execute("UPDATE UMGroups SET name = ?1, email = ?2, "
                                  "GUID = CASE WHEN ?3 = '' THEN GUID ELSE ?3 END WHERE id = ?4",
                                  {DbValue(request.name), DbValue(request.email), DbValue(request.guid), DbValue(id)}))
            return rc;
        if (int rc = call.execute("INSERT INTO UMDSgroups (id, umdsProviderId, enabled, name, email) "
                                  "SELECT id, umdsProviderId, 1, name, email FROM UMGroups WHERE id = ?1 "
                                  "ON CONFLICT (id) DO UPDATE SET name = excluded.name, email = excluded.email",
                                  {DbValue(id)}))
            return rc;
        return rows.applyLocalOps(id, request.localOps, outcome);
    }

    int remove(Outcome& outcome) {
        bool found = false;
        id = request.groupId;
        if (int rc = rows.externalGroup(id, found)) return rc;
        if (!found) return missing(outcome, "Group [" + std::to_string(id) + "]");
        std::vector<DbRow> named;
        if (int rc = call.query("SELECT name FROM UMGroups WHERE id = ?1", {DbValue(id)}, &named)) return rc;
        request.name = named[0][0].asText();
        for (const char* sql :
             {"DELETE FROM UMDSLocalGroupExternalGroups WHERE externalGroupId = ?1 OR "
              "localGroupId = ?1",
              "DELETE FROM UMUserGroupMembers WHERE groupId = ?1", "DELETE FROM UMGroupStandInUsers WHERE groupId = ?1",
              "DELETE FROM UMUserGroupEndpoints WHERE groupId = ?1", "DELETE FROM UMDSgroups WHERE id = ?1",
              "DELETE FROM UMGroups WHERE id = ?1"})
            if (int rc = call.execute(sql, {DbValue(id)})) return rc;
        return 0;
    }

    int run(Outcome& outcome) {
        switch (request.operation) {
        case kAdd: return add(outcome);
        case kModify: return modify(outcome);
        case kDelete: return remove(outcome);
        default: id = request.groupId; return 0;
        }
    }
};

// Rolls the body's changes back when `outcome` refuses: the savepoint ends
// on a non-zero step, which is then answered as the outcome.
constexpr int kRefused = -2;

int wholeOrRefused(ProcedureCall& call, Outcome& outcome, const std::function<int()>& steps, std::string* error) {
    const int rc = call.allOrNothing([&]() -> int {
        if (int status = steps()) return status;
        return outcome.code == 0 ? 0 : kRefused;
    });
    if (rc == 0 || rc == kRefused) return 0;
    *error = call.error();
    return rc;
}

ServerProcedureRegistration externalGroupOperation("sec_UMDSExternalGroupOpsReq", [](ProcedureCall& call,
                                                                                     std::string* error) {
    const char* procedure = "sec_UMDSExternalGroupOpsReq";
    GroupRequest request;
    if (call.args().size() < 3 || !readGroupRequest(call.args()[2].asText(), request))
        return unreadable(error, procedure);
    GroupOperation operation{call, request};
    Outcome outcome;
    if (int rc = wholeOrRefused(
            call, outcome, [&] { return operation.run(outcome); }, error))
        return rc;
    App::GenericEntityResponse answer;
    answer.setint64(App::GenericEntityResponseFields::errorCode, outcome.code);
    answer.setstring(App::GenericEntityResponseFields::errorString, outcome.text);
    if (outcome.code == 0) {
        KzEntities::GenericEntity entity;
        entity.setint64(KzEntities::GenericEntityFields::entityType, kUserGroupEntity);
        entity.setint64(KzEntities::GenericEntityFields::groupId, operation.id);
        entity.setstring(KzEntities::GenericEntityFields::groupName, request.name);
        answer.setObjectAccessor(App::GenericEntityResponseFields::entity, entity);
    }
    return call.answerXml(answer, procedure, error);
});

ServerProcedureRegistration localGroupOperation("sec_UMDSLocalGroupOpsReq", [](ProcedureCall& call,
                                                                               std::string* error) {
    const char* procedure = "sec_UMDSLocalGroupOpsReq";
    EVGui::UMDSLocalGroupOpsReq request;
    if (call.args().size() < 3 || request.unserialize(call.args()[2].asText()) != 0)
        return unreadable(error, procedure);
    namespace R = EVGui::UMDSLocalGroupOpsReqFields;
    const long long groupId = request.getObjectAccessor<KzEntities::UserGroupEntity>(true, R::externalGroup)
                                  ->getint64(UserGroup::userGroupId);
    std::vector<EVGui::UMDSLocalGroupOp> ops;
    if (auto* listed = request.getlistobject<EVGui::UMDSLocalGroupOp>(R::localGroupOps, false)) ops = *listed;
    GroupRows rows{call};
    Outcome outcome;
    if (int rc = wholeOrRefused(
            call, outcome,
            [&]() -> int {
                bool found = false;
                if (int status = rows.externalGroup(groupId, found)) return status;
                if (!found) {
                    outcome = {kDoesNotExist, "Group [" + std::to_string(groupId) + "] does not exist."};
                    return 0;
                }
                return rows.applyLocalOps(groupId, ops, outcome);
            },
            error))
        return rc;
    KZGui::GenericResp answer;
    setGenericResponse(answer, static_cast<long>(outcome.code), &outcome.text);
    return call.answerXml(answer, procedure, error);
});

ServerProcedureRegistration associatedExternalGroups("sec_UMDSAssociatedExternalGroupsReq", [](ProcedureCall& call,
                                                                                               std::string* error) {
    const char* procedure = "sec_UMDSAssociatedExternalGroupsReq";
    EVGui::UMDSAssociatedExternalGroupsReq request;
    if (call.args().size() < 3 || request.unserialize(call.args()[2].asText()) != 0)
        return unreadable(error, procedure);
    const long long groupId = request
                                  .getObjectAccessor<KzEntities::UserGroupEntity>(
                                      true, EVGui::UMDSAssociatedExternalGroupsReqFields::userGroup)
                                  ->getint64(UserGroup::userGroupId);
    std::vector<DbRow> groups, locals;
    if (int rc = call.query("SELECT g.id, g.name, g.umdsProviderId, ifnull(p.domainName, ''), ifnull(g.email, ''), "
                            "ifnull(g.GUID, '') FROM UMGroups g LEFT JOIN UMDSProviders p ON p.id = g.umdsProviderId "
                            "WHERE g.umdsProviderId <> 0 AND (?1 = 0 OR g.id = ?1) ORDER BY g.id",
                            {DbValue(groupId)}, &groups))
        return *error = call.error(), rc;
    if (int rc = call.query("SELECT a.externalGroupId, l.id, l.name FROM UMDSLocalGroupExternalGroups a "
                            "JOIN UMGroups l ON l.id = a.localGroupId WHERE ?1 = 0 OR a.externalGroupId = ?1 "
                            "ORDER BY a.externalGroupId, l.id",
                            {DbValue(groupId)}, &locals))
        return *error = call.error(), rc;
    namespace S = EVGui::UMDSLocalGroupsForExternalGroupFields;
    std::vector<EVGui::UMDSLocalGroupsForExternalGroup> snapshots;
    size_t next = 0;
    for (const DbRow& row : groups) {
        EVGui::UMDSLocalGroupsForExternalGroup snapshot;
        KzEntities::UserGroupEntity group;
        group.setint64(UserGroup::userGroupId, row[0].asInt64());
        group.setstring(UserGroup::userGroupName, row[1].asText());
        snapshot.setObjectAccessor(S::externalGroup, group);
        EVGui::UMDSProviderReference provider;
        provider.setint64(EVGui::UMDSProviderReferenceFields::providerId, row[2].asInt64());
        provider.setstring(EVGui::UMDSProviderReferenceFields::providerName, row[3].asText());
        snapshot.setObjectAccessor(S::provider, provider);
        snapshot.setstring(S::email, row[4].asText());
        snapshot.setstring(S::guid, row[5].asText());
        std::vector<KzEntities::UserGroupEntity> localGroups;
        while (next < locals.size() && locals[next][0].asInt64() < row[0].asInt64()) ++next;
        for (; next < locals.size() && locals[next][0].asInt64() == row[0].asInt64(); ++next) {
            KzEntities::UserGroupEntity local;
            local.setint64(UserGroup::userGroupId, locals[next][1].asInt64());
            local.setstring(UserGroup::userGroupName, locals[next][2].asText());
            localGroups.push_back(local);
        }
        if (!localGroups.empty()) snapshot.setlistobject(S::localGroups, localGroups);
        snapshots.push_back(snapshot);
    }
    EVGui::UMDSAssociatedExternalGroupsResp answer;
    if (!snapshots.empty()) answer.setlistobject(EVGui::UMDSAssociatedExternalGroupsRespFields::groups, snapshots);
    return call.answerXml(answer, procedure, error);
});

}  // namespace
