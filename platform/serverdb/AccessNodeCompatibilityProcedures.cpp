// Native body of archCheckDataAcessNodeConfigurationAllowed: which access
// nodes may serve an instance (or the subclients of a client, for a DAG's
// member servers). An access node (a client, or each client of a
// client group) older than service pack 14 is refused for an instance that
// has a subclient on a deduplication store of a Pellacor-enabled copy that is
// not the copy's default store (APP_PellacorCopySubclient). One row per
// requested node: allowed, client id, entity type (3 client, 28 client
// group) and client group id.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

constexpr int kClientEntity = 3, kClientGroupEntity = 28;
constexpr int kLeastServicePack = 14;

// 1 when the instance (or, when the entity names none, its client) keeps
// data on a non-default store of a Pellacor-enabled copy.
int instanceNeedsNewNodes(ProcedureCall& call, int64_t instanceId, int64_t clientId, bool& needs) {
    std::vector<DbRow> rows;
    int status = call.query(
        "SELECT 1 FROM APP_PellacorCopySubclient p JOIN APP_Application a ON a.id = p.subclientId "
        "WHERE (CASE WHEN ?1 <> 0 THEN a.instance = ?1 ELSE a.clientId = ?2 END) AND p.isDefaultStore = 0 LIMIT 1",
        {DbValue(instanceId), DbValue(clientId)}, &rows);
    needs = !rows.empty();
    return status;
}

// Whether a client (or any client of a group) runs a service pack below 14.
int olderClients(ProcedureCall& call, int64_t clientId, int64_t groupId, bool& older) {
    const char* members =
        groupId ? "SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ?2" : "SELECT ?1 AS clientId";
    std::vector<DbRow> rows;
    int status = call.query(std::string("SELECT 1 FROM (") + members +
                                ") m WHERE (SELECT COALESCE(MAX(HighestSP), 0) FROM simInstalledPackages WHERE "
                                "ClientId = m.clientId AND IsActive = 1) < ?3 LIMIT 1",
                            {DbValue(clientId), DbValue(groupId), DbValue(kLeastServicePack)}, &rows);
    older = !rows.empty();
    return status;
}

int checkAccessNodes(ProcedureCall& call, std::string* error) {
    App::DataAccessNodeConfigAllowedCheck request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0) {
        *error = "archCheckDataAcessNodeConfigurationAllowed: the input is not an App_DataAccessNodeConfigAllowedCheck";
        return -1;
    }
    auto* configs =
        request.getlistobject<App::DataAccessNodeConfig>(App::DataAccessNodeConfigAllowedCheckFields::configs, true);
    for (App::DataAccessNodeConfig& config : *configs) {
        const FkMessageBase& subclient = *config.getObjectAccessor(true, App::DataAccessNodeConfigFields::subclient);
        const FkMessageBase& node = *config.getObjectAccessor(true, App::DataAccessNodeConfigFields::accessNode);
        const int64_t clientId = node.getint64(KzEntities::GenericEntityFields::clientId);
        const int64_t groupId = node.getint64(KzEntities::GenericEntityFields::clientGroupId);
        bool needs = false, older = false;
        int status = instanceNeedsNewNodes(call, subclient.getint64(KzEntities::SubClientEntityFields::instanceId),
                                           subclient.getint64(KzEntities::SubClientEntityFields::clientId), needs);
        if (status == 0 && needs) status = olderClients(call, clientId, groupId, older);
        if (status) return *error = call.error(), status;
        call.result.push_back({DbValue(needs && older ? 0 : 1), DbValue(clientId),
                               DbValue(groupId ? kClientGroupEntity : kClientEntity), DbValue(groupId)});
    }
    return 0;
}

const ServerProcedureRegistration kCheckAccessNodes("archCheckDataAcessNodeConfigurationAllowed", checkAccessNodes);

}  // namespace
