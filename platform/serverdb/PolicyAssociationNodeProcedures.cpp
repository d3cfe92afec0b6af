// The entities one level below an entity that a configuration policy is
// associated with: a client's agents, an agent's backup sets, a backup set's
// live subclients, each in id order. The request and the answer are the
// XML of the node request and response; an entity of another type has no
// children here.

#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace E = KzEntities::GenericEntityFields;

constexpr int64_t kClient = 3;
constexpr int64_t kAgent = 4;
constexpr int64_t kBackupSet = 6;
constexpr int64_t kSubclient = 7;

// The server's code for a document it cannot read.
constexpr int kNotADocument = 9400;

int childrenOf(ProcedureCall& call, const KzEntities::GenericEntity& entity,
               std::vector<KzEntities::GenericEntity>& children) {
    const DbValue client(static_cast<long long>(entity.getint64(E::clientId)));
    const DbValue appType(static_cast<long long>(entity.getint64(E::appTypeId)));
    std::vector<DbRow> rows;
    int rc = 0;
    switch (entity.getint64(E::entityType)) {
    case kClient:
        rc = call.query("SELECT clientId, appTypeId FROM APP_JOVName WHERE clientId = ?1 ORDER BY appTypeId", {client},
                        &rows);
        for (const DbRow& row : rows) {
            KzEntities::GenericEntity& agent = children.emplace_back();
            agent.setint64(E::entityType, kAgent);
            agent.setint64(E::clientId, row[0].asInt64());
            agent.setint64(E::appTypeId, row[1].asInt64());
        }
        break;
    case kAgent:
        rc = call.query(
            "SELECT B.id, min(A.instance) FROM APP_BackupSetName B JOIN APP_Application A ON "
            "A.backupSet = B.id WHERE A.clientId = ?1 AND A.appTypeId = ?2 AND B.id > 0 "
            "GROUP BY B.id ORDER BY B.id",
            {client, appType}, &rows);
        for (const DbRow& row : rows) {
            KzEntities::GenericEntity& backupSet = children.emplace_back();
            backupSet.setint64(E::entityType, kBackupSet);
            backupSet.setint64(E::backupSetId, row[0].asInt64());
            backupSet.setint64(E::instanceId, row[1].asInt64());
            backupSet.setint64(E::clientId, entity.getint64(E::clientId));
            backupSet.setint64(E::appTypeId, entity.getint64(E::appTypeId));
        }
        break;
    case kBackupSet:
        rc = call.query(
            "SELECT id, ifnull(subclientName, ''), clientId, appTypeId, instance FROM APP_Application "
            "WHERE backupSet = ?1 AND (subclientStatus & 4) = 0 ORDER BY id",
            {DbValue(static_cast<long long>(entity.getint64(E::backupSetId)))}, &rows);
        for (const DbRow& row : rows) {
            KzEntities::GenericEntity& subclient = children.emplace_back();
            subclient.setint64(E::entityType, kSubclient);
            subclient.setint64(E::subclientId, row[0].asInt64());
            subclient.setstring(E::subclientName, row[1].asText());
            subclient.setint64(E::clientId, row[2].asInt64());
            subclient.setint64(E::appTypeId, row[3].asInt64());
            subclient.setint64(E::instanceId, row[4].asInt64());
            subclient.setint64(E::backupSetId, entity.getint64(E::backupSetId));
        }
        break;
    default: break;
    }
    return rc;
}

// ?1 the node request's XML.
ServerProcedureRegistration nodesForAssociation("AppGetNodesForConfigurationPolicyAssociation", [](ProcedureCall& call,
                                                                                                   std::string* error) {
    Jov::GetNodesForConfigurationPolicyAssociationReq request;
    if (call.args().size() != 1 || request.unserialize(call.args()[0].asText()) != 0) {
        *error = "XML parsing: the request is not a GetNodesForConfigurationPolicyAssociationReq";
        return kNotADocument;
    }
    std::vector<KzEntities::GenericEntity> children;
    if (auto* entity = request.getObjectAccessor<KzEntities::GenericEntity>(
            false, Jov::GetNodesForConfigurationPolicyAssociationReqFields::entity))
        if (int rc = childrenOf(call, *entity, children)) return *error = call.error(), rc;
    Jov::GetNodesForConfigurationPolicyAssociationResp response;
    response.setlistobject(Jov::GetNodesForConfigurationPolicyAssociationRespFields::entities, children);
    response.getObjectAccessor<Jov::GenericResp>(true,
                                                 Jov::GetNodesForConfigurationPolicyAssociationRespFields::response);
    std::string text;
    if (response.serialize(text, true) != 0) {
        *error = "AppGetNodesForConfigurationPolicyAssociation: the answer cannot be written";
        return -1;
    }
    call.result.push_back({DbValue(text)});
    return 0;
});

}  // namespace
