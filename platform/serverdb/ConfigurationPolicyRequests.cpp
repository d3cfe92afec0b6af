// The server side of the content-indexing policy requests: the policy
// request answered through App_ExecuteSP, and the index-server update that
// takes a subclient off its index servers.

#include "msg/Indexing.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/db/DbSql.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

// One policy entry per index server of the policy; a policy without index
// servers answers one entry naming index server 0.
int getConfigurationPolicy(DBtran* tran, const std::string& requestText, std::string& responseText,
                           std::string& error) {
    Jov::GetConfigurationPolicyReq request;
    if (request.unserialize(requestText) != 0) {
        error = "the configuration policy request cannot be read";
        return -1;
    }
    Jov::ConfigurationPolicy* asked =
        request.getObjectAccessor<Jov::ConfigurationPolicy>(false, Jov::GetConfigurationPolicyReqFields::policy);
    KzEntities::ConfigurationPolicyEntity* entity =
        asked ? asked->getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(false,
                                                                                Jov::ConfigurationPolicyFields::entity)
              : nullptr;
    const int64_t policyId = entity ? entity->getint64(KzEntities::ConfigurationPolicyEntityFields::policyId) : 0;
    std::vector<DbRow> rows;
    if (long rc =
            dbQuery(tran,
                    "SELECT P.policyType, COALESCE(S.indexServerId, 0) FROM APP_ConfigurationPolicy P "
                    "LEFT JOIN APP_ContentIndexingPolicyServer S ON S.policyId = P.id WHERE P.id = ?1 ORDER BY S.id",
                    {static_cast<long long>(policyId)}, &rows, &error))
        return static_cast<int>(rc);
    Jov::GetConfigurationPolicyResp response;
    std::vector<Jov::ConfigurationPolicy>* policies =
        response.getlistobject<Jov::ConfigurationPolicy>(Jov::GetConfigurationPolicyRespFields::policies, true);
    for (const DbRow& row : rows) {
        Jov::ConfigurationPolicy policy;
        policy.setint64(Jov::ConfigurationPolicyFields::policyType, row[0].asInt64());
        policy.getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(true, Jov::ConfigurationPolicyFields::entity)
            ->setint64(KzEntities::ConfigurationPolicyEntityFields::policyId, policyId);
        policy.getObjectAccessor<Jov::ConfigurationPolicyDetail>(true, Jov::ConfigurationPolicyFields::detail)
            ->getObjectAccessor<Jov::FilePolicyDetail>(true, Jov::ConfigurationPolicyDetailFields::filePolicy)
            ->getObjectAccessor<Jov::ContentIndexingPolicy>(true, Jov::FilePolicyDetailFields::contentIndexing)
            ->setint64(Jov::ContentIndexingPolicyFields::indexServerId, row[1].asInt64());
        policies->push_back(policy);
    }
    if (response.serialize(responseText, true) != 0) {
        error = "the configuration policy response cannot be written";
        return -1;
    }
    return 0;
}

// Takes the request's subclients off the index server, which must be a
// client: the server learns it from its own configuration, so the server
// database keeps nothing here. The
// answer is a generic response that the callers only log.
int modifyIndexServerForCI(ProcedureCall& call, std::string* error) {
    Indexing::ModifyIndexServerForCIReq request;
    if (call.args().size() != 1 || request.unserialize(call.args()[0].asText()) != 0) {
        *error = "AppModifyIndexServerForCI takes one ModifyIndexServerForCIReq";
        return -1;
    }
    Indexing::ModifyIndexServerReq* modify = request.getObjectAccessor<Indexing::ModifyIndexServerReq>(
        false, Indexing::ModifyIndexServerForCIReqFields::request);
    const int64_t indexServerId = modify ? modify->getint64(Indexing::ModifyIndexServerReqFields::indexServerId) : 0;
    std::vector<DbRow> server;
    if (int rc =
            call.query("SELECT id FROM APP_Client WHERE id = ?1", {static_cast<long long>(indexServerId)}, &server))
        return *error = call.error(), rc;
    if (server.empty()) {
        *error = "AppModifyIndexServerForCI: index server " + std::to_string(indexServerId) + " is not a client";
        return -1;
    }
    call.result.push_back({DbValue("<App_GenericResp errorCode=\"0\" errorMessage=\"\"/>")});
    return 0;
}

App_ExecuteSPRegistration policyRunner(Jov::GetConfigurationPolicyReq().getTagID(), getConfigurationPolicy);
ServerProcedureRegistration modifyIndexServerBody("AppModifyIndexServerForCI", modifyIndexServerForCI);

}  // namespace
