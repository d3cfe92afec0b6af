// The entities one level below an entity that a configuration policy is
// associated with: a client's agents, an agent's backup sets, a backup set's
// live subclients, each in id order. The request and the answer are the
// XML of the node request and response; an entity of another type has no
// children here.

#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkMessageRegistry.h"
#include "platform/serverdb/ServerProcedures.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace E = KzEntities::GenericEntityFields;

constexpr int64_t kClient = 3;
constexpr int64_t kAgent = 4;
constexpr int64_t kBackupSet = 6;
constexpr int64_t kSubclient = 7;

// The server's code for a document it cannot read.
constexpr int kNotADocument = 9400;
constexpr const char* kProcedure = "AppGetNodesForConfigurationPolicyAssociation";

// The children of `entity`, each made in `children` with room for its fields,
// set in their order; `decodable` false when the decoder would not read one
// back from the answer's text.
int childrenOf(ProcedureCall& call, const KzEntities::GenericEntity& entity,
               std::vector<KzEntities::GenericEntity>& children, bool& decodable) {
    const long long clientId = entity.getint64(E::clientId), appTypeId = entity.getint64(E::appTypeId);
    const auto idsReadBack = [&](const DbResult& row, std::initializer_list<std::pair<const FkField*, int>> columns) {
        for (const auto& [field, column] : columns)
            decodable = decodable && fkNumberReadsBack(*field, row.int64At(column));
    };
    switch (entity.getint64(E::entityType)) {
    case kClient:
        return call.eachRow("SELECT clientId, appTypeId FROM APP_JOVName WHERE clientId = ?1 ORDER BY appTypeId",
                            {clientId}, [&](const DbResult& row) {
                                idsReadBack(row, {{&E::appTypeId, 1}, {&E::clientId, 0}});
                                KzEntities::GenericEntity& agent = children.emplace_back();
                                agent.reserveFields(3, 0);
                                agent.setint64(E::entityType, kAgent);
                                agent.setint64(E::appTypeId, row.int64At(1));
                                agent.setint64(E::clientId, row.int64At(0));
                            });
    case kAgent:
        return call.eachRow(
            "SELECT B.id, min(A.instance) FROM APP_BackupSetName B JOIN APP_Application A ON "
            "A.backupSet = B.id WHERE A.clientId = ?1 AND A.appTypeId = ?2 AND B.id > 0 "
            "GROUP BY B.id ORDER BY B.id",
            {clientId, appTypeId}, [&](const DbResult& row) {
                idsReadBack(row, {{&E::backupSetId, 0}, {&E::instanceId, 1}});
                KzEntities::GenericEntity& backupSet = children.emplace_back();
                backupSet.reserveFields(5, 0);
                backupSet.setint64(E::entityType, kBackupSet);
                backupSet.setint64(E::backupSetId, row.int64At(0));
                backupSet.setint64(E::instanceId, row.int64At(1));
                backupSet.setint64(E::appTypeId, appTypeId);
                backupSet.setint64(E::clientId, clientId);
            });
    case kBackupSet:
        return call.eachRow(
            "SELECT id, ifnull(subclientName, ''), clientId, appTypeId, instance FROM APP_Application "
            "WHERE backupSet = ?1 AND (subclientStatus & 4) = 0 ORDER BY id",
            {entity.getint64(E::backupSetId)}, [&](const DbResult& row) {
                const std::string_view name = rowText(row, 1);
                idsReadBack(row, {{&E::subclientId, 0}, {&E::instanceId, 4}, {&E::appTypeId, 3}, {&E::clientId, 2}});
                decodable = decodable && fkTextReadsBack(E::subclientName, name);
                KzEntities::GenericEntity& subclient = children.emplace_back();
                subclient.reserveFields(7, name.size() + 1);
                subclient.setint64(E::entityType, kSubclient);
                subclient.setint64(E::subclientId, row.int64At(0));
                subclient.setstring(E::subclientName, name);
                subclient.setint64(E::backupSetId, entity.getint64(E::backupSetId));
                subclient.setint64(E::instanceId, row.int64At(4));
                subclient.setint64(E::appTypeId, row.int64At(3));
                subclient.setint64(E::clientId, row.int64At(2));
            });
    default: return 0;
    }
}

// ?1 the node request's XML. The answer is handed over as a message; one the
// decoder would not read back is answered as its text, which its reader then
// fails to read.
ServerProcedureRegistration nodesForAssociation("AppGetNodesForConfigurationPolicyAssociation", [](ProcedureCall& call,
                                                                                                   std::string* error) {
    Jov::GetNodesForConfigurationPolicyAssociationReq request;
    if (call.args().size() != 1 || request.unserialize(call.args()[0].asText()) != 0) {
        *error = "XML parsing: the request is not a GetNodesForConfigurationPolicyAssociationReq";
        return kNotADocument;
    }
    Jov::GetNodesForConfigurationPolicyAssociationResp response;
    auto& children = *response.getlistobject<KzEntities::GenericEntity>(
        Jov::GetNodesForConfigurationPolicyAssociationRespFields::entities, true);
    bool decodable = true;
    if (auto* entity = request.getObjectAccessor<KzEntities::GenericEntity>(
            false, Jov::GetNodesForConfigurationPolicyAssociationReqFields::entity))
        if (int rc = childrenOf(call, *entity, children, decodable)) return *error = call.error(), rc;
    response.getObjectAccessor<Jov::GenericResp>(true,
                                                 Jov::GetNodesForConfigurationPolicyAssociationRespFields::response);
    if (!decodable) return call.answerXml(response, kProcedure, error);
    call.answerDocument(std::move(response), kProcedure);
    return 0;
});

}  // namespace
