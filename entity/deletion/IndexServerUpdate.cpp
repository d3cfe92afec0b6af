#include "entity/deletion/IndexServerUpdate.h"

#include "Db/Proc/AppModifyIndexServerForCI.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/Indexing.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {

const char* const kTag = "ModifyIndexServerForCI";

// The constants the two requests carry, as the procedures expect them.
const int kPolicyRequestOption = 30;
const int kContentIndexingPolicyType = 2;
const int kModifyField2 = 0, kModifyField3 = 2, kModifyField4 = 3, kModifyField5 = 7, kModifyField7 = 1,
          kModifyField8 = 1;

std::string policyRequest(unsigned long ciPolicyId) {
    Jov::GetConfigurationPolicyReq request;
    Jov::ConfigurationPolicy* policy =
        request.getObjectAccessor<Jov::ConfigurationPolicy>(true, Jov::GetConfigurationPolicyReqFields::policy);
    policy->setint64(Jov::ConfigurationPolicyFields::policyType, kContentIndexingPolicyType);
    policy->getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(true, Jov::ConfigurationPolicyFields::entity)
        ->setint64(KzEntities::ConfigurationPolicyEntityFields::policyId, static_cast<int64_t>(ciPolicyId));
    request.setint64(Jov::GetConfigurationPolicyReqFields::option, kPolicyRequestOption);
    std::string text;
    if (request.serialize(text, true) != 0) text.clear();
    return text;
}

std::string modifyRequest(int64_t indexServerId, int subclientId) {
    Indexing::ModifyIndexServerForCIReq request;
    namespace F = Indexing::ModifyIndexServerReqFields;
    Indexing::ModifyIndexServerReq* modify = request.getObjectAccessor<Indexing::ModifyIndexServerReq>(
        true, Indexing::ModifyIndexServerForCIReqFields::request);
    modify->setint64(F::indexServerId, indexServerId);
    modify->setint64(F::field2, kModifyField2);
    modify->setint64(F::field3, kModifyField3);
    modify->setint64(F::field4, kModifyField4);
    modify->setint64(F::field5, kModifyField5);
    modify->setlistint64(F::subclientIds, {subclientId});
    modify->setint64(F::field7, kModifyField7);
    modify->setint64(F::field8, kModifyField8);
    std::string text;
    if (request.serialize(text, true) != 0) text.clear();
    return text;
}

// The content-indexing policy of one policy entry; null (after the line
// naming what is missing) when the entry lacks a level.
Jov::ContentIndexingPolicy* contentIndexingPolicy(Jov::ConfigurationPolicy& policy, unsigned long ciPolicyId) {
    auto* detail =
        policy.getObjectAccessor<Jov::ConfigurationPolicyDetail>(false, Jov::ConfigurationPolicyFields::detail);
    if (!detail) {
        EvDebug::Error(kTag, "ConfigurationPolicyDetail came NULL for policy id [%lu]", ciPolicyId);
        return nullptr;
    }
    auto* file =
        detail->getObjectAccessor<Jov::FilePolicyDetail>(false, Jov::ConfigurationPolicyDetailFields::filePolicy);
    if (!file) {
        EvDebug::Error(kTag, "FilePolicyDetail came NULL for policy id [%lu]", ciPolicyId);
        return nullptr;
    }
    auto* ci = file->getObjectAccessor<Jov::ContentIndexingPolicy>(false, Jov::FilePolicyDetailFields::contentIndexing);
    if (!ci) EvDebug::Error(kTag, "ContentIndexingPolicy came NULL for policy id [%lu]", ciPolicyId);
    return ci;
}

bool modifyIndexServer(int64_t indexServerId, int subclientId, DBtran* tran) {
    const std::string input = modifyRequest(indexServerId, subclientId);
    if (input.empty()) {
        EvDebug::Error(kTag, "Could not serialize ModifyIndexServerForCIReq [%s]", input.c_str());
        return false;
    }
    EvDebug::DebugLvl(kTag, 3, "Calling AppModifyIndexServerForCIProc with XML input [%s].", input.c_str());
    SprocWrapper<AppModifyIndexServerForCI, AppModifyIndexServerForCI_t> procedure(kTag, tran);
    procedure.getCursor()->setValues(input.c_str());
    std::string output;
    if (procedure.getXMLFromCursor(output, nullptr, false, true) != 0) {
        EvDebug::Error(kTag, "Failed to modify index server for CI with error [%s]",
                       procedure.getErrorString().c_str());
        return false;
    }
    return true;
}

}  // namespace

bool ModifyIndexServerForCI(unsigned long ciPolicyId, DBtran* tran, int subclientId) {
    const std::string request = policyRequest(ciPolicyId);
    if (request.empty()) {
        EvDebug::Error(kTag, "Unable to serialize request XML [%s] ", request.c_str());
        return false;
    }
    EvDebug::DebugLvl(kTag, 3, "APP_ExecuteSP request XML [%s]", request.c_str());
    std::string responseText;
    if (int rc = App_ExecuteSP::executeStoredProcedure(Jov::GetConfigurationPolicyReq().getTagID(), request,
                                                       responseText, tran)) {
        EvDebug::Error(kTag, "GetConfigurationPolicyReq failed with error [%d]", rc);
        return false;
    }
    Jov::GetConfigurationPolicyResp response;
    if (response.unserialize(responseText) != 0) {
        EvDebug::Error(kTag, "Unable to serialize response XML [%s] ", responseText.c_str());
        return false;
    }
    EvDebug::DebugLvl(kTag, 3, "Response XML [%s]", responseText.c_str());
    auto* policies =
        response.getlistobject<Jov::ConfigurationPolicy>(Jov::GetConfigurationPolicyRespFields::policies, false);
    if (!policies) {
        EvDebug::Error(kTag, "GetConfigurationPolicyResp came NULL for policy id [%lu]", ciPolicyId);
        return false;
    }
    if (policies->empty()) {
        EvDebug::Error(kTag, "No policy found with policy id [%lu]", ciPolicyId);
        return false;
    }
    for (Jov::ConfigurationPolicy& policy : *policies) {
        Jov::ContentIndexingPolicy* ci = contentIndexingPolicy(policy, ciPolicyId);
        if (!ci) return false;
        const int64_t indexServerId = ci->getint64(Jov::ContentIndexingPolicyFields::indexServerId);
        if (indexServerId == 0) continue;
        if (!modifyIndexServer(indexServerId, subclientId, tran)) return false;
    }
    return true;
}
