// Native body of the member-server lookup of a virtual-server instance: the
// access nodes stored with the instance (its property "VS Member Servers",
// the XML text of an App::MemberServers), as an App::GetVSMemberServersResponse.
// Field 2 of the request set to 1 asks for client groups expanded: a member
// that names a client group is replaced by one member per client of the
// group, in client id order; otherwise the members are answered as stored.
// A subclient entity (type 7) asks for the member servers of its instance;
// a subclient that does not exist has none.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr int kInstanceEntity = 5;
constexpr int kSubclientEntity = 7;

// The clients of a client group, each as a member server naming its client.
int groupMembers(ProcedureCall& call, int64_t groupId, std::vector<App::MemberServer>& members) {
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT c.id, c.name FROM APP_ClientGroupAssoc a JOIN APP_Client c ON c.id = "
                                "a.clientId WHERE a.clientGroupId = ?1 ORDER BY c.id",
                                {DbValue(groupId)}, &rows))
        return status;
    for (const DbRow& row : rows) {
        KzEntities::GenericEntity client;
        client.setint64(KzEntities::GenericEntityFields::clientId, row[0].asInt64());
        client.setstring(KzEntities::GenericEntityFields::clientName, row[1].asText());
        App::MemberServer& member = members.emplace_back();
        member.setObjectAccessor(App::MemberServerFields::entity, client);
    }
    return 0;
}

int getVSMemberServers(ProcedureCall& call, std::string* error) {
    App::GetVSMemberServersRequest request;
    if (request.unserialize(call.args().at(0).asText()) != 0) {
        *error = "AppGetVSMemberServers: the input is not an App_GetVSMemberServersRequest";
        return -1;
    }
    const auto* entity =
        request.getObjectAccessor<KzEntities::GenericEntity>(false, App::GetVSMemberServersRequestFields::entity);
    const int64_t entityType = entity ? entity->getint64(KzEntities::GenericEntityFields::entityType) : 0;
    if (entityType != kInstanceEntity && entityType != kSubclientEntity) {
        *error = "AppGetVSMemberServers: the request names no instance or subclient";
        return -1;
    }
    int64_t instanceId = entity->getint64(KzEntities::GenericEntityFields::instanceId);
    if (entityType == kSubclientEntity) {
        std::vector<DbRow> owner;
        if (int status =
                call.query("SELECT instance FROM APP_Application WHERE id = ?1",
                           {DbValue(entity->getint64(KzEntities::GenericEntityFields::subclientId))}, &owner)) {
            *error = call.error();
            return status;
        }
        instanceId = owner.empty() ? 0 : owner[0][0].asInt64();
    }
    const bool expandGroups = request.getint64(App::GetVSMemberServersRequestFields::expandClientGroups) == 1;
    std::vector<DbRow> rows;
    if (int status = call.query("SELECT attrVal FROM APP_InstanceProp WHERE componentNameId = ?1 AND attrName = "
                                "'VS Member Servers' AND modified = 0 ORDER BY id DESC LIMIT 1",
                                {DbValue(instanceId)}, &rows)) {
        *error = call.error();
        return status;
    }
    App::GetVSMemberServersResponse response;
    if (!rows.empty() && !rows[0][0].asText().empty()) {
        App::MemberServers stored;
        if (stored.unserialize(rows[0][0].asText()) != 0) {
            *error = "AppGetVSMemberServers: the stored member servers of instance " + std::to_string(instanceId) +
                     " cannot be read";
            return -1;
        }
        std::vector<App::MemberServer> members;
        if (auto* list = stored.getlistobject<App::MemberServer>(App::MemberServersFields::servers, false)) {
            for (App::MemberServer& member : *list) {
                const auto* node =
                    member.getObjectAccessor<KzEntities::GenericEntity>(false, App::MemberServerFields::entity);
                const int64_t groupId = node ? node->getint64(KzEntities::GenericEntityFields::clientGroupId) : 0;
                if (!expandGroups || groupId == 0 || node->getint64(KzEntities::GenericEntityFields::clientId)) {
                    members.push_back(member);
                } else if (int status = groupMembers(call, groupId, members)) {
                    *error = call.error();
                    return status;
                }
            }
        }
        App::MemberServers answered;
        answered.setlistobject(App::MemberServersFields::servers, members);
        response.setObjectAccessor(App::GetVSMemberServersResponseFields::memberServers, answered);
    }
    std::string xml;
    if (response.serialize(xml, true) != 0) {
        *error = "AppGetVSMemberServers: the answer cannot be written";
        return -1;
    }
    call.result.push_back({DbValue(xml)});
    return 0;
}

ServerProcedureRegistration vsMemberServers("AppGetVSMemberServers", getVSMemberServers);

}  // namespace
