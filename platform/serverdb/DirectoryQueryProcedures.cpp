// Native bodies of the directory queries (?1 user, ?2 locale, ?3 the
// request; the user and the locale select nothing). External groups and
// users are the UMGroups and UMUsers rows whose provider id is set; a local
// group's external groups are its UMDSLocalGroupExternalGroups rows, an
// external user's groups its UMUserGroupMembers rows. Every list is in id
// order; a group or user request naming none (id 0) answers an empty list.
//
// sec_UMDSExternalUserLogInHistoryReq: the external users of the provider of
// 1#1 (of every provider for none or 0) with their last log-in time
// (UMUsers.lastLogInTime, seconds since 1970; 0 never).
// sec_UMDSExternalGroupsForLocalGroupReq: the external groups associated with
// the local group of 1#1.
// sec_UMDSLocalGroupsForExternalGroupReq: the local groups associated with the
// external group of 1#1.
// sec_UMDSExternalGroupsForExternalUserReq: the external groups the user of
// 1#1 (by id) belongs to.
// sec_UMDSGetAllExternalGroupsReq (?1 user, ?2 the low 32 bits of the
// locale): every external group.

#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace Group = KzEntities::ExternalGroupEntityFields;

constexpr const char* kExternalGroups =
    "SELECT g.id, g.name, g.umdsProviderId, ifnull(p.domainName, '') FROM UMGroups g "
    "LEFT JOIN UMDSProviders p ON p.id = g.umdsProviderId WHERE g.umdsProviderId <> 0 ";

int unreadable(std::string* error, const char* procedure) {
    *error = std::string(procedure) + ": the request cannot be read";
    return 1;
}

// The request of ?3 decoded into `request`.
bool readRequest(ProcedureCall& call, FkMessageBase& request) {
    return call.args().size() >= 3 && request.unserialize(call.args()[2].asText()) == 0;
}

// The id of the entity in `field` of `request`, 0 when it has none.
long long entityId(FkMessageBase& request, const FkField& field, const FkField& id) {
    const FkMessageBase* entity = request.getObjectAccessor(false, field);
    return entity ? entity->getint64(id) : 0;
}

// The external groups that `narrowing` selects, as `field` of `Reply`.
template <class Reply>
int answerExternalGroups(ProcedureCall& call, const char* procedure, const std::string& narrowing,
                         const std::vector<DbValue>& params, const FkField& field, std::string* error) {
    std::vector<DbRow> rows;
    if (int rc = call.query(kExternalGroups + narrowing + " ORDER BY g.id", params, &rows))
        return *error = call.error(), rc;
    std::vector<KzEntities::ExternalGroupEntity> groups;
    for (const DbRow& row : rows) {
        KzEntities::ExternalGroupEntity group;
        group.setint64(Group::externalGroupId, row[0].asInt64());
        group.setstring(Group::externalGroupName, row[1].asText());
        group.setint64(Group::providerId, row[2].asInt64());
        group.setstring(Group::providerDomainName, row[3].asText());
        groups.push_back(group);
    }
    Reply answer;
    if (!groups.empty()) answer.setlistobject(field, groups);
    return call.answerXml(answer, procedure, error);
}

ServerProcedureRegistration logInHistory("sec_UMDSExternalUserLogInHistoryReq", [](ProcedureCall& call,
                                                                                   std::string* error) {
    const char* procedure = "sec_UMDSExternalUserLogInHistoryReq";
    EVGui::UMDSExternalUserLogInHistoryReq request;
    if (!readRequest(call, request)) return unreadable(error, procedure);
    const long long providerId = entityId(request, EVGui::UMDSExternalUserLogInHistoryReqFields::provider,
                                          EVGui::UMDSProviderReferenceFields::providerId);
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT u.id, u.name, ifnull(u.userGuid, ''), u.umDSproviderId, ifnull(p.domainName, ''), "
                            "ifnull(u.lastLogInTime, 0) FROM UMUsers u LEFT JOIN UMDSProviders p ON "
                            "p.id = u.umDSproviderId WHERE u.umDSproviderId <> 0 AND (?1 = 0 OR u.umDSproviderId = ?1) "
                            "ORDER BY u.id",
                            {DbValue(providerId)}, &rows))
        return *error = call.error(), rc;
    namespace L = EVGui::UMDSExternalUserLogInFields;
    std::vector<EVGui::UMDSExternalUserLogIn> logIns;
    for (const DbRow& row : rows) {
        EVGui::UMDSExternalUserLogIn logIn;
        KzEntities::UserEntity user;
        user.setint64(KzEntities::UserEntityFields::id, row[0].asInt64());
        user.setstring(KzEntities::UserEntityFields::name, row[1].asText());
        user.setstring(KzEntities::UserEntityFields::userGUID, row[2].asText());
        logIn.setObjectAccessor(L::user, user);
        EVGui::UMDSProviderReference provider;
        provider.setint64(EVGui::UMDSProviderReferenceFields::providerId, row[3].asInt64());
        provider.setstring(EVGui::UMDSProviderReferenceFields::providerName, row[4].asText());
        logIn.setObjectAccessor(L::provider, provider);
        logIn.setint64(L::lastLogInTime, row[5].asInt64());
        logIns.push_back(logIn);
    }
    EVGui::UMDSExternalUserLogInHistoryResp answer;
    if (!logIns.empty()) answer.setlistobject(EVGui::UMDSExternalUserLogInHistoryRespFields::logIns, logIns);
    return call.answerXml(answer, procedure, error);
});

ServerProcedureRegistration externalGroupsForLocalGroup(
    "sec_UMDSExternalGroupsForLocalGroupReq", [](ProcedureCall& call, std::string* error) {
        const char* procedure = "sec_UMDSExternalGroupsForLocalGroupReq";
        EVGui::UMDSExternalGroupsForLocalGroupReq request;
        if (!readRequest(call, request)) return unreadable(error, procedure);
        const long long localGroupId = entityId(request, EVGui::UMDSExternalGroupsForLocalGroupReqFields::localGroup,
                                                KzEntities::UserGroupEntityFields::userGroupId);
        return answerExternalGroups<EVGui::UMDSExternalGroupsForLocalGroupResp>(
            call, procedure,
            "AND g.id IN (SELECT externalGroupId FROM UMDSLocalGroupExternalGroups WHERE localGroupId = ?1)",
            {DbValue(localGroupId)}, EVGui::UMDSExternalGroupsForLocalGroupRespFields::externalGroups, error);
    });

ServerProcedureRegistration localGroupsForExternalGroup(
    "sec_UMDSLocalGroupsForExternalGroupReq", [](ProcedureCall& call, std::string* error) {
        const char* procedure = "sec_UMDSLocalGroupsForExternalGroupReq";
        EVGui::UMDSLocalGroupsForExternalGroupReq request;
        if (!readRequest(call, request)) return unreadable(error, procedure);
        const long long externalGroupId =
            entityId(request, EVGui::UMDSLocalGroupsForExternalGroupReqFields::externalGroup,
                     KzEntities::UserGroupEntityFields::userGroupId);
        std::vector<DbRow> rows;
        if (int rc = call.query("SELECT l.id, l.name FROM UMDSLocalGroupExternalGroups a JOIN UMGroups l ON "
                                "l.id = a.localGroupId WHERE a.externalGroupId = ?1 ORDER BY l.id",
                                {DbValue(externalGroupId)}, &rows))
            return *error = call.error(), rc;
        std::vector<KzEntities::UserGroupEntity> groups;
        for (const DbRow& row : rows) {
            KzEntities::UserGroupEntity group;
            group.setint64(KzEntities::UserGroupEntityFields::userGroupId, row[0].asInt64());
            group.setstring(KzEntities::UserGroupEntityFields::userGroupName, row[1].asText());
            groups.push_back(group);
        }
        EVGui::UMDSLocalGroupsForExternalGroupResp answer;
        if (!groups.empty())
            answer.setlistobject(EVGui::UMDSLocalGroupsForExternalGroupRespFields::localGroups, groups);
        return call.answerXml(answer, procedure, error);
    });

ServerProcedureRegistration externalGroupsForExternalUser(
    "sec_UMDSExternalGroupsForExternalUserReq", [](ProcedureCall& call, std::string* error) {
        const char* procedure = "sec_UMDSExternalGroupsForExternalUserReq";
        EVGui::UMDSExternalGroupsForExternalUserReq request;
        if (!readRequest(call, request)) return unreadable(error, procedure);
        const long long userId = entityId(request, EVGui::UMDSExternalGroupsForExternalUserReqFields::user,
                                          KzEntities::UserEntityFields::id);
        return answerExternalGroups<EVGui::UMDSExternalGroupsForExternalUserResp>(
            call, procedure, "AND g.id IN (SELECT groupId FROM UMUserGroupMembers WHERE userId = ?1)",
            {DbValue(userId)}, EVGui::UMDSExternalGroupsForExternalUserRespFields::externalGroups, error);
    });

ServerProcedureRegistration allExternalGroups("sec_UMDSGetAllExternalGroupsReq",
                                              [](ProcedureCall& call, std::string* error) {
                                                  return answerExternalGroups<EVGui::UMDSGetAllExternalGroupsResp>(
                                                      call, "sec_UMDSGetAllExternalGroupsReq", "", {},
                                                      EVGui::UMDSGetAllExternalGroupsRespFields::externalGroups, error);
                                              });

}  // namespace
